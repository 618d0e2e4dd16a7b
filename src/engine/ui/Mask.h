#pragma once
// A stencil mask: children of its object are drawn only where the graphic on the same object
// covers (by its texture's alpha), and take pointer input only inside its rect. The mask graphic
// itself is drawn too unless showMaskGraphic is off. Without an enabled graphic it masks nothing.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Mask : public MonoBehaviour, public ICanvasRaycastFilter {
  public:
    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool showMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool on) { m_ShowMaskGraphic = on; }
    Graphic* graphic() const;
    RectTransform* rectTransform() const;
    // Enabled, on an active object, with an enabled graphic beside it.
    bool MaskEnabled() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;

    // Bumped whenever any mask is switched; maskable graphics count their depth again after it.
    static int64_t generation();
    static void BumpGeneration();

  private:
    bool m_ShowMaskGraphic = true;
};

}  // namespace Engine

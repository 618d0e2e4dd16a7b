#pragma once
// Base of mesh modifiers: a component beside a graphic that reworks the graphic's mesh on every
// rebuild. Switching the effect on or off rebuilds the graphic.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

class BaseMeshEffect : public MonoBehaviour, public IMeshModifier {
  public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The graphic on the same object (nullptr when there is none).
    Graphic* graphic() const;
    // Enabled and on an active object.
    bool IsActive() const { return isActiveAndEnabled(); }
    void ModifyMesh(VertexHelper& vh) override = 0;

  protected:
    void SetGraphicDirty() const;
};

}  // namespace Engine

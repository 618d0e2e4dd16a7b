#pragma once
// Sizes its own rect to its minimum or preferred layout size (its layout group's needs, or a
// text's), per axis, keeping the anchors.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class ContentSizeFitter : public MonoBehaviour, public ILayoutSelfController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ~ContentSizeFitter() override;
    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    FitMode horizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode m);
    FitMode verticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    RectTransform* rectTransform() const;
    void SetDirty();

    uint64_t LayoutSignature() const;
    uint64_t lastSignature = 0;

  private:
    void HandleSelfFitting(int axis);
    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace Engine

#pragma once
#include "engine/ui/TextAnchor.h"
// Base of layout groups: padding, child alignment and the children it lays out (active children
// with a rect transform and no ILayoutIgnorer asking out). It is also a layout element: its sizes
// are what its children need.
#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public MonoBehaviour, public ILayoutElement, public ILayoutGroup {
  public:
    ~LayoutGroup() override;
    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;

    RectOffset padding() const { return m_Padding; }
    void SetPadding(RectOffset p);
    TextAnchor childAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor a);

    void CalculateLayoutInputHorizontal() override;  // collects the children
    float minWidth() const override { return m_TotalMin[0]; }
    float preferredWidth() const override { return m_TotalPreferred[0]; }
    float flexibleWidth() const override { return m_TotalFlexible[0]; }
    float minHeight() const override { return m_TotalMin[1]; }
    float preferredHeight() const override { return m_TotalPreferred[1]; }
    float flexibleHeight() const override { return m_TotalFlexible[1]; }
    int layoutPriority() const override { return 0; }

    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return m_RectChildren; }
    void SetDirty();

    // Internal: the canvas update compares this with the last pass to notice outside changes.
    uint64_t LayoutSignature() const;
    uint64_t lastSignature = 0;

  protected:
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return m_TotalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_TotalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_TotalFlexible[axis]; }
    // Where a block of `requiredSpaceWithoutPadding` starts on the axis, given the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1 from the child alignment.
    float GetAlignmentOnAxis(int axis) const;
    // Places a child at `pos` from the left (axis 0) or top (axis 1) edge; with a size it also
    // sets the size. `scale` is the child's scale on that axis when sizes are scaled.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scale = 1.0f) const;
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scale) const;
    void CollectChildren();

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_RectChildren;

  private:
    float m_TotalMin[2] = {0, 0}, m_TotalPreferred[2] = {0, 0}, m_TotalFlexible[2] = {0, 0};
};

}  // namespace Engine

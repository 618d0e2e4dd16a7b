#pragma once
// Children in a row or a column with spacing. With control child size the group sets the
// children's sizes from their layout sizes (min, then preferred, then flexible share of what is
// left); force expand gives every child a flexible share of at least 1.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    void Reflect(FieldVisitor& v) override;

    float spacing() const { return m_Spacing; }
    void SetSpacing(float s);
    bool childForceExpandWidth() const { return m_ForceExpand[0]; }
    void SetChildForceExpandWidth(bool on);
    bool childForceExpandHeight() const { return m_ForceExpand[1]; }
    void SetChildForceExpandHeight(bool on);
    bool childControlWidth() const { return m_ControlSize[0]; }
    void SetChildControlWidth(bool on);
    bool childControlHeight() const { return m_ControlSize[1]; }
    void SetChildControlHeight(bool on);
    bool childScaleWidth() const { return m_UseScale[0]; }
    void SetChildScaleWidth(bool on);
    bool childScaleHeight() const { return m_UseScale[1]; }
    void SetChildScaleHeight(bool on);
    bool reverseArrangement() const { return m_Reverse; }
    void SetReverseArrangement(bool on);

  protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float m_Spacing = 0;
    bool m_ForceExpand[2] = {true, true};
    bool m_ControlSize[2] = {true, true};
    bool m_UseScale[2] = {false, false};
    bool m_Reverse = false;

  private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Engine

/*
 * Holds fixed numbers and hands them out through the ILayoutElement and ILayoutIgnorer getters.
 * Nothing is computed during a layout pass, so the values change only through the setters or
 * Reflect, and both report the change through SetDirty.
 */
#pragma once
// Overrides the layout sizes of its object (values below 0 leave the decision to others), or takes
// the object out of its parent's layout group.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class RectTransform;

class LayoutElement : public MonoBehaviour, public ILayoutElement, public ILayoutIgnorer {
  public:
    // No per-frame work is needed, as changes are reported when they are made.
    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool ignoreLayout() const override { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool on);
    void SetMinWidth(float v);
    void SetMinHeight(float v);
    void SetPreferredWidth(float v);
    void SetPreferredHeight(float v);
    void SetFlexibleWidth(float v);
    void SetFlexibleHeight(float v);
    void SetLayoutPriority(int p);

    // Both calculation steps are empty because the getters return stored values that depend on no
    // children.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return m_MinWidth; }
    float preferredWidth() const override { return m_PreferredWidth; }
    float flexibleWidth() const override { return m_FlexibleWidth; }
    float minHeight() const override { return m_MinHeight; }
    float preferredHeight() const override { return m_PreferredHeight; }
    float flexibleHeight() const override { return m_FlexibleHeight; }
    int layoutPriority() const override { return m_LayoutPriority; }

  private:
    void SetDirty();
    bool m_IgnoreLayout = false;
    // Starting at -1, a newly added element overrides no size until a value of 0 or more is set; 0
    // is a real override.
    float m_MinWidth = -1, m_MinHeight = -1, m_PreferredWidth = -1, m_PreferredHeight = -1;
    float m_FlexibleWidth = -1, m_FlexibleHeight = -1;
    int m_LayoutPriority = 1;
};

}  // namespace Engine

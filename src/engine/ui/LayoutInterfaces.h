#pragma once
// The layout contract. Elements report sizes (min, preferred, flexible; -1 means "no opinion");
// controllers set the sizes and positions of rect transforms. A layout pass calculates sizes
// bottom-up and sets them top-down, first across (horizontal) then down (vertical), so heights
// may depend on widths (wrapped text).
namespace Engine {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up before the corresponding sizes are read.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // Among several elements on one object the highest priority that has an opinion wins.
    virtual int layoutPriority() const = 0;
};

// An element whose only say is its preferred size: no minimum, no flexing, the lowest priority.
class PreferredSizeElement : public ILayoutElement {
  public:
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }
};

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Controls its children.
class ILayoutGroup : public ILayoutController {};
// Controls its own rect.
class ILayoutSelfController : public ILayoutController {};

// Left out of its parent's layout group when ignoreLayout is true.
class ILayoutIgnorer {
  public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace Engine

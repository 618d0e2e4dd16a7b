#pragma once
// A rect transform's layout sizes, read from the enabled ILayoutElements on its object.
#include "engine/core/RectTransform.h"

namespace Engine {

class ILayoutElement;

class LayoutUtility {
  public:
    static float GetMinWidth(RectTransform* rect);
    static float GetPreferredWidth(RectTransform* rect);  // at least the min width
    static float GetFlexibleWidth(RectTransform* rect);
    static float GetMinHeight(RectTransform* rect);
    static float GetPreferredHeight(RectTransform* rect);
    static float GetFlexibleHeight(RectTransform* rect);
    // axis 0 horizontal, 1 vertical.
    static float GetMinSize(RectTransform* rect, int axis);
    static float GetPreferredSize(RectTransform* rect, int axis);
    static float GetFlexibleSize(RectTransform* rect, int axis);

    // The winning value of `property` among the elements: highest priority first, then the largest;
    // negative values are ignored; `defaultValue` without any.
    using Property = float (*)(const ILayoutElement&);
    static float GetLayoutProperty(RectTransform* rect, Property property, float defaultValue,
                                   ILayoutElement** source = nullptr);
};

}  // namespace Engine

/*
 * Settles one layout size for a rect when several components on its object report one. The named
 * getters hand GetLayoutProperty a small lambda that picks the property, and it finds the winner
 * in a single scan. Preferred sizes take a second scan for the minimum, which acts as their floor.
 * Nothing is cached, so each call reads the elements' current values.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

float LayoutUtility::GetLayoutProperty(RectTransform* rect, Property property, float defaultValue,
                                       ILayoutElement** source) {
    // Cleared first, so the caller gets null both for a dead rect and when no element has an
    // opinion.
    if (source) *source = nullptr;
    // A null or dead rect gives 0, not defaultValue.
    if (!(rect && rect->IsAlive())) return 0;
    float value = defaultValue;
    int best = INT_MIN;
    for (auto& c : rect->gameObject()->components()) {
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e) continue;
        int priority = e->layoutPriority();
        // best rises only once a value is accepted, so a high priority element answering -1 does
        // not hide lower ones. Priority 1 with -1, then priority 0 with 30 and 50, gives 50; a
        // further element of priority 2 with 20 would replace that with 20, although it is
        // smaller.
        if (priority < best) continue;
        float v = property(*e);
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
            if (source) *source = e;
        } else if (v > value) {
            value = v;
            if (source) *source = e;
        }
    }
    return value;
}

float LayoutUtility::GetMinWidth(RectTransform* r) {
    return GetLayoutProperty(
        r, [](const ILayoutElement& e) { return e.minWidth(); }, 0);
}
float LayoutUtility::GetPreferredWidth(RectTransform* r) {
    // A minimum of 80 with a preferred width of 50 gives 80.
    return std::max(GetMinWidth(r), GetLayoutProperty(
                                        r, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0));
}
float LayoutUtility::GetFlexibleWidth(RectTransform* r) {
    return GetLayoutProperty(
        r, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0);
}
float LayoutUtility::GetMinHeight(RectTransform* r) {
    return GetLayoutProperty(
        r, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}
float LayoutUtility::GetPreferredHeight(RectTransform* r) {
    return std::max(GetMinHeight(r), GetLayoutProperty(
                                         r, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0));
}
float LayoutUtility::GetFlexibleHeight(RectTransform* r) {
    return GetLayoutProperty(
        r, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}
float LayoutUtility::GetMinSize(RectTransform* r, int axis) {
    // Any axis other than 0 is read as vertical.
    return axis == 0 ? GetMinWidth(r) : GetMinHeight(r);
}
float LayoutUtility::GetPreferredSize(RectTransform* r, int axis) {
    return axis == 0 ? GetPreferredWidth(r) : GetPreferredHeight(r);
}
float LayoutUtility::GetFlexibleSize(RectTransform* r, int axis) {
    return axis == 0 ? GetFlexibleWidth(r) : GetFlexibleHeight(r);
}

}  // namespace Engine

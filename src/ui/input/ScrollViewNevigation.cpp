/*
 * Turns the gap between an item and the viewport into a normalized scroll position. Target
 * measures both anchor points in this object's space and shifts the present position by the gap;
 * NevigateImmediate applies the result at once and Nevigate tweens to it. Init has to run first
 * unless the three references are set from outside, since the other methods do not look them up.
 */
#include "ui/input/ScrollViewNevigation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"

namespace DrelkGame {

namespace {

// The anchor point of a rectangle in world space.
Engine::Vector3 AnchorPoint(Engine::RectTransform* target, bool isCenter, float offsetY) {
    Engine::Vector3 p = target->localPosition();
    const Engine::Rect r = target->rect();
    if (isCenter) {
        // localPosition is where the pivot sits, so this steps from the pivot to the middle: pivot
        // (0, 1) in a 200 x 100 rectangle adds 100 to x and takes 50 from y.
        p.x += (0.5f - target->pivot().x) * r.width;
        p.y += (0.5f - target->pivot().y) * r.height;
    } else {
        // Half of sizeDelta reaches the top edge when the pivot is in the middle and the anchors
        // do not stretch.
        p.y += target->sizeDelta().y * 0.5f;
    }
    p.y += offsetY;
    Engine::Transform* parent = target->parent();
    return parent ? parent->TransformPoint(p) : p;
}

float Step(float difference, float contentSize, float viewSize) {
    const float travel = contentSize - viewSize;
    // A content no larger than its view has nowhere to scroll.
    return travel > 0 ? difference / travel : 0.0f;
}

}  // namespace

void ScrollViewNevigation::Init() {
    if (!scrollRect) scrollRect = GetComponent<Engine::ScrollRect>();
    if (!viewport)
        if (Engine::Transform* t = transform()->Find("Viewport")) viewport = t->gameObject()->rectTransform();
    if (!content)
        if (Engine::Transform* t = transform()->Find("Viewport/Content"))
            content = t->gameObject()->rectTransform();
}

Engine::Vector2 ScrollViewNevigation::Target(Engine::RectTransform* item, bool isCenter,
                                             float offestY) const {
    if (!scrollRect || !viewport || !content || !item) return {};
    const Engine::Vector3 itemPoint = transform()->InverseTransformPoint(AnchorPoint(item, isCenter, 0));
    const Engine::Vector3 viewPoint =
        transform()->InverseTransformPoint(AnchorPoint(viewport, isCenter, offestY));
    // Content 1000 wide in a view 400 wide travels 600. An item 150 right of the view's point
    // gives -150 / 600 = -0.25, and subtracting that moves the scroll from 0.2 to 0.45. The clamp
    // below stops items near an end short of the anchor point.
    const float dx = Step(viewPoint.x - itemPoint.x, content->rect().width, viewport->rect().width);
    const float dy = Step(viewPoint.y - itemPoint.y, content->rect().height, viewport->rect().height);
    const Engine::Vector2 now = scrollRect->normalizedPosition();
    return {std::clamp(now.x - dx, 0.0f, 1.0f), std::clamp(now.y - dy, 0.0f, 1.0f)};
}

void ScrollViewNevigation::NevigateImmediate(Engine::RectTransform* item, bool isCenter, float offestY) {
    if (!scrollRect) return;
    scrollRect->SetNormalizedPosition(Target(item, isCenter, offestY));
}

void ScrollViewNevigation::Nevigate(Engine::RectTransform* item, bool isCenter, float offestY, float duration,
                                    std::function<void()> doneCallback) {
    if (!scrollRect) {
        // The callback still runs, so a caller waiting for it can go on.
        if (doneCallback) doneCallback();
        return;
    }
    const Engine::Vector2 target = Target(item, isCenter, offestY);
    // Already at the bottom and asked for the bottom: a short settle, not the whole duration.
    if (target.y <= 0 && scrollRect->verticalNormalizedPosition() <= 0.01f) duration = 0.1f;
    // The tween may outlive the scroll view, so both lambdas test this Ref on each step.
    Engine::Ref<Engine::ScrollRect> view(scrollRect);
    Engine::Tween::To([view] { return view ? view->normalizedPosition() : Engine::Vector2(); },
                      [view](Engine::Vector2 p) {
                          if (view) view->SetNormalizedPosition(p);
                      },
                      target, duration)
        .SetTarget(scrollRect)
        .OnComplete([doneCallback] {
            if (doneCallback) doneCallback();
        });
}

}  // namespace DrelkGame

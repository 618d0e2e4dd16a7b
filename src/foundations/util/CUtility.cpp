/*
 * Supplies the non-template parts of CUtility: guarded destruction, the key comparison behind the
 * sorts, and the offset that brings a UI element back into an area.
 */
#include "foundations/util/CUtility.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/RectTransformUtility.h"

namespace DrelkGame {

void CUtility::Mono::Destroy(Engine::GameObject* obj) {
    if (obj && obj->IsAlive()) Engine::Object::Destroy(obj);
}

float CUtility::Mono::Coordinate(const Engine::Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

bool CUtility::Mono::KeyBefore(float a, float b, bool ascending) {
    // NaN goes last in both directions and two NaNs compare equal, which keeps the strict weak
    // ordering std::sort requires.
    if (std::isnan(b)) return !std::isnan(a);
    if (std::isnan(a)) return false;
    return ascending ? a < b : a > b;
}

void CUtility::Mono::SortVector3(std::vector<Engine::Vector3>& list, int axis, bool ascending) {
    SortByKey(list, axis, ascending, [](const Engine::Vector3& e, Engine::Vector3& out) {
        out = e;
        return true;
    });
}

bool CUtility::UGUITools::UIInScreen(Engine::RectTransform* target, Engine::Rect area,
                                     Engine::Transform* root, Engine::Vector2& offset) {
    offset = Engine::Vector2::zero();
    if (!(target && target->IsAlive()) || !(root && root->IsAlive())) {
        Engine::Log::Error("UIInScreen: the target or the root is missing");
        return false;
    }
    Engine::Rect bounds = Engine::RectTransformUtility::CalculateRelativeRectTransformBounds(root, target);
    // The right limit is half the width, as for an area centred on the root: with x -960 and width
    // 1920, a left edge at -1000 gives +40 and a right edge at 1000 gives -40. An element
    // overflowing both sides is aligned to the left.
    if (bounds.xMin() < area.x)
        offset.x = area.x - bounds.xMin();
    else if (bounds.xMax() > area.width / 2)
        offset.x = -(bounds.xMax() - area.width / 2);
    if (bounds.yMin() < area.y)
        offset.y = area.y - bounds.yMin();
    else if (bounds.yMax() > area.height / 2)
        offset.y = -(bounds.yMax() - area.height / 2);
    return offset.sqrMagnitude() < 1e-10f;
}

}  // namespace DrelkGame

#include "foundations/util/TransformUtility.h"

#include "engine/ui/RectTransformUtility.h"

namespace DrelkGame {

Engine::Vector2 TransformUtility::WorldToScreenPoint(Engine::Vector3 worldPoint) {
    return WorldToScreenPoint(ScenceCamera(), worldPoint);
}

Engine::Vector2 TransformUtility::WorldToScreenPoint(Engine::Camera* camera, Engine::Vector3 worldPoint) {
    return Engine::RectTransformUtility::WorldToScreenPoint((camera && camera->IsAlive()) ? camera : nullptr,
                                                            worldPoint);
}

bool TransformUtility::ScreenPointToWorldPointInRectangle(Engine::RectTransform* rect,
                                                          Engine::Vector2 screenPoint,
                                                          Engine::Vector3& worldPoint) {
    return ScreenPointToWorldPointInRectangle(rect, screenPoint, UGUICamera(), worldPoint);
}

bool TransformUtility::ScreenPointToWorldPointInRectangle(Engine::RectTransform* rect,
                                                          Engine::Vector2 screenPoint, Engine::Camera* camera,
                                                          Engine::Vector3& worldPoint) {
    worldPoint = Engine::Vector3::zero();
    if (!(rect && rect->IsAlive())) return false;
    return Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
        rect, screenPoint, (camera && camera->IsAlive()) ? camera : nullptr, worldPoint);
}

bool TransformUtility::ScreenPointToLocalPointInRectangle(Engine::RectTransform* rect,
                                                          Engine::Vector2 screenPoint,
                                                          Engine::Vector2& localPoint) {
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, UGUICamera(), localPoint);
}

bool TransformUtility::ScreenPointToLocalPointInRectangle(Engine::RectTransform* rect,
                                                          Engine::Vector2 screenPoint, Engine::Camera* camera,
                                                          Engine::Vector2& localPoint) {
    localPoint = Engine::Vector2::zero();
    if (!(rect && rect->IsAlive())) return false;
    return Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rect, screenPoint, (camera && camera->IsAlive()) ? camera : nullptr, localPoint);
}

}  // namespace DrelkGame

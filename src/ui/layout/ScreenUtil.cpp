/*
 * Reads a rectangle's world corners and, on request, replaces each with its screen point. Every
 * early return hands back the array as filled so far, so the result alone does not tell a caller
 * whether the conversion took place.
 */
#include "ui/layout/ScreenUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace DrelkGame {

std::array<Engine::Vector3, 4> ScreenUtil::GetCorners(const Engine::RectTransform* rectTransform,
                                                      bool isScreenSpaceCamera) {
    std::array<Engine::Vector3, 4> corners{};
    // A null rectangle yields four zero vectors, since the array is value-initialised.
    if (!rectTransform) return corners;
    rectTransform->GetWorldCorners(corners.data());
    if (!isScreenSpaceCamera) return corners;
    auto* canvas = rectTransform->gameObject()->GetComponentInParent<Engine::Canvas>(true);
    if (canvas) canvas = canvas->rootCanvas();  // nested canvases draw the root's way
    // Tested before the camera is looked up, so an overlay canvas returns without the warning
    // below.
    if (canvas && canvas->renderMode() == Engine::RenderMode::ScreenSpaceOverlay) return corners;
    Engine::Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    if (!camera) {
        Engine::Log::Warning(Engine::Str("ScreenUtil: '", rectTransform->gameObject()->name(),
                                         "' has no canvas camera; its corners stay in world space"));
        return corners;
    }
    for (Engine::Vector3& c : corners) {
        const Engine::Vector2 p = Engine::RectTransformUtility::WorldToScreenPoint(camera, c);
        c = {p.x, p.y, 0};
    }
    return corners;
}

}  // namespace DrelkGame

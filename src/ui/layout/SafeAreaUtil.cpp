/*
 * Converts the pixels above the device's safe area into canvas units through their share of the
 * screen height.
 */
#include "ui/layout/SafeAreaUtil.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/Screen.h"

namespace DrelkGame {

float SafeAreaUtil::GetScreenMarginTop(float canvasHeight) {
    const Engine::Rect safe = Engine::Screen::safeArea();
    const float width = static_cast<float>(Engine::Screen::width()),
                height = static_cast<float>(Engine::Screen::height());
    Engine::Log::Debug("======== GetScreenMarginTop " + std::to_string(safe.x) + " " +
                       std::to_string(safe.y) + " " + std::to_string(safe.width) + " " +
                       std::to_string(safe.height) + " " + std::to_string(width) + " " +
                       std::to_string(height));
    if (height <= 0) return 0;
    // On a 2400-pixel screen with a safe area at y 60 and 2220 high, 120 pixels remain above: 0.05
    // of the height, or 50 units of a 1000-unit canvas.
    return (height - safe.height - safe.y) / height * canvasHeight;
}

}  // namespace DrelkGame

#pragma once
// Screen measures of the canvas a story view sits on.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace DrelkGame {

struct StoryCanvas {
    // Pixel size of the root canvas and its scale factor; (0, 0) and 1 without a canvas.
    static Engine::Vector2 PixelSize(const Engine::Component* c);
    static float ScaleFactor(const Engine::Component* c);
    // The canvas size in canvas units.
    static Engine::Vector2 Units(const Engine::Component* c) {
        float s = ScaleFactor(c);
        Engine::Vector2 p = PixelSize(c);
        return {p.x / s, p.y / s};
    }
    // The reference resolution of the root canvas's scaler ((375, 812) without one).
    static Engine::Vector2 Reference(const Engine::Component* c);
};

}  // namespace DrelkGame

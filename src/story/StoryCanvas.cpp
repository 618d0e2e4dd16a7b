#include "story/StoryCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace DrelkGame {

namespace {
Engine::Canvas* Root(const Engine::Component* c) {
    Engine::Canvas* canvas = c ? c->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    return canvas ? canvas->rootCanvas() : nullptr;
}
}  // namespace

Engine::Vector2 StoryCanvas::PixelSize(const Engine::Component* c) {
    Engine::Canvas* canvas = Root(c);
    if (!canvas) return {0, 0};
    Engine::Rect r = canvas->pixelRect();
    return {r.width, r.height};
}

float StoryCanvas::ScaleFactor(const Engine::Component* c) {
    Engine::Canvas* canvas = Root(c);
    float s = canvas ? canvas->scaleFactor() : 1.0f;
    return s > 0 ? s : 1.0f;
}

Engine::Vector2 StoryCanvas::Reference(const Engine::Component* c) {
    Engine::Canvas* canvas = Root(c);
    auto* scaler = canvas ? canvas->GetComponent<Engine::CanvasScaler>() : nullptr;
    return scaler ? scaler->referenceResolution() : Engine::Vector2{375, 812};
}

}  // namespace DrelkGame

#include "home/frame/TopbarScale.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"

namespace DrelkGame {

float TopbarScale::ScaleFor(float base, int width, int height) {
    if (width <= 0 || height <= 0) return base;
    const float factor = std::min(static_cast<float>(height) / static_cast<float>(width) * 0.5f, 1.0f);
    return base / factor;
}

// The laid-out scale, taken once before the first scaling: taken after it, each new enable would
// scale the bar again.
void TopbarScale::TakeBase() {
    if (m_HasBase) return;
    baseScale = transform()->localScale().x;
    m_HasBase = true;
}

void TopbarScale::Start() {
    TakeBase();
}

void TopbarScale::OnEnable() {
    TakeBase();
    const int w = Engine::Screen::width(), h = Engine::Screen::height();
    Engine::Log::Info(std::to_string(w) + " : " + std::to_string(h));
    const float s = ScaleFor(baseScale, w, h);
    transform()->SetLocalScale({s, s, s});
}

}  // namespace DrelkGame

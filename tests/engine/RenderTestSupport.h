#pragma once
// Small builders shared by the renderer's tests: quads in screen pixels and a log catcher.
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "support/LogCapture.h"

namespace rendertest {

inline Engine::DrawCommand Quad(float x0, float y0, float x1, float y1, Engine::Color32 color,
                                std::shared_ptr<Engine::Texture2D> tex = nullptr,
                                Engine::Vector4 uv = {0, 0, 1, 1}) {
    Engine::DrawCommand c;
    const float xs[4] = {x0, x0, x1, x1}, ys[4] = {y0, y1, y1, y0};
    const float us[4] = {uv.x, uv.x, uv.z, uv.z}, vs[4] = {uv.y, uv.w, uv.w, uv.y};
    for (int i = 0; i < 4; ++i) {
        Engine::UIVertex v;
        v.position = {xs[i], ys[i], 0};
        v.color = color;
        v.uv0 = {us[i], vs[i], 0, 0};
        c.vertices.push_back(v);
    }
    c.indices = {0, 1, 2, 2, 3, 0};
    c.texture = std::move(tex);
    return c;
}

// Collects every log line while alive.
using LogCatcher = TestSupport::LogCapture;

}  // namespace rendertest

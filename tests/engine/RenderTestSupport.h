#pragma once
// Small builders shared by the renderer's tests: quads in screen pixels and a log catcher.
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"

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

// Collects log lines while alive.
class LogCatcher {
  public:
    LogCatcher() {
        m_Handle =
            Engine::Log::AddSink([this](Engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogCatcher() { Engine::Log::RemoveSink(m_Handle); }
    int Count(const std::string& part) const {
        int n = 0;
        for (auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;

  private:
    int m_Handle;
};

}  // namespace rendertest

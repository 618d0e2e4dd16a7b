/*
 * Measures the cost of a frame by collecting and rendering the current picture repeatedly into a
 * target of its own, apart from the one on display.
 */
#include "app/driver/FrameTimeCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>

#include "engine/render/Display.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSources.h"
#include "engine/render/Renderer.h"

namespace DrelkGame::FrameTimeCommand {

bool Handle(const std::string& command, std::string& reply) {
    std::istringstream words(command);
    std::string name;
    int frames = 0, threads = 0;
    words >> name;
    if (name != "frame-time") return false;
    // Counts left out stay 0, so a bare "frame-time" draws one frame, and 5000 is cut to 1000.
    words >> frames >> threads;
    frames = std::clamp(frames, 1, 1000);
    threads = std::clamp(threads, 0, 64);
    const Engine::OffscreenTarget& shown = Engine::Display::Frame();
    const int width = shown.width(), height = shown.height();
    // Still returns true, because the command was recognised; false would pass it on to the next
    // handler.
    if (width <= 0 || height <= 0) {
        reply = "no frame";
        return true;
    }
    Engine::Renderer renderer;
    renderer.SetMaxThreads(threads);
    Engine::OffscreenTarget target(width, height);
    Engine::DrawList list;
    // The steady clock measures real time even when the game runs on a manual clock. Building the
    // renderer and target stays outside the measurement.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        list.Clear();
        Engine::RenderSources::Collect(list, width, height);
        renderer.Render(list, target, Engine::Color32(0, 0, 0, 255));
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", ms);
    reply = text;
    return true;
}

}  // namespace DrelkGame::FrameTimeCommand

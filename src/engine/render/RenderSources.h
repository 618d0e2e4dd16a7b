#pragma once
// Producers of draw commands. The 2D world's cameras and the UI canvases register here (once, when
// their first object wakes); the renderer collects from them in order every frame it draws.
#include <functional>
#include <string>

#include "engine/render/DrawList.h"

namespace Engine {

class RenderSources {
  public:
    // `order`: lower draws first (world cameras use 0..999, canvases 1000 and up).
    using Producer = std::function<void(DrawList& out, int screenWidth, int screenHeight)>;
    static void Register(const std::string& key, int order, Producer producer);
    static void Unregister(const std::string& key);
    static void Collect(DrawList& out, int screenWidth, int screenHeight);
    // One producer alone (a camera drawing into its own render texture); false when none has `key`.
    static bool CollectOne(const std::string& key, DrawList& out, int screenWidth, int screenHeight);
    static bool Has(const std::string& key);
};

}  // namespace Engine

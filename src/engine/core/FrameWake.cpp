#include "engine/core/FrameWake.h"

namespace Engine::FrameWake {
namespace {
bool g_Wished = false;  // main thread only
}  // namespace

void WantNextFrame() {
    g_Wished = true;
}

bool TakeWish() {
    const bool w = g_Wished;
    g_Wished = false;
    return w;
}

}  // namespace Engine::FrameWake

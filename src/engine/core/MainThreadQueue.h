#pragma once
// Work posted from any thread, run on the main thread during the frame's queue step.
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class MainThreadQueue {
  public:
    static void Post(std::function<void()> action);
    // Runs everything posted before this call; actions posted while running wait for the next frame.
    static void Drain();
    static size_t Pending();
    static void Clear();
};

}  // namespace Engine

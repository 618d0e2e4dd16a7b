#pragma once
// Launch and diagnostic events (string path: they wait until the shell has started the services).
#include <cstdint>
#include <string>

namespace DrelkGame {

class LaunchEvents {
  public:
    static void TrackDeviceActive();
    static void TrackLoadingPageEnter();
    // `time`: 1 before the user agreement was accepted, 2 after. Then sets the purchase marker to 1.
    static void TrackLoadingPageShow(int32_t time);
    static void TrackIapPayFinish();
    // Nothing is sent when the condition holds "[EGL]".
    static void TrackLogError(const std::string& condition, const std::string& stackTrace);
    static void TrackLogException(const std::string& condition, const std::string& stackTrace);
};

}  // namespace DrelkGame

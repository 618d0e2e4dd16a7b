#pragma once
// One place that starts SDL's parts, each once and in a safe order (core before video, audio or
// fonts), so the window, the mixer and the font loader can each ask for what they need.
namespace Engine {

class SdlInit {
  public:
    // SDL with no subsystem (timers, RWops, surfaces): always available.
    static bool EnsureCore();
    // False (with one log line) when there is no display to open a window on.
    static bool EnsureVideo();
    static bool EnsureAudio();
    // The font library; false (with one log line) when it fails.
    static bool EnsureTtf();
    // Stops whatever was started here (tests and shutdown).
    static void Shutdown();
};

}  // namespace Engine

#pragma once
// Cuts the engine's start-up logo screen short: run while the app loads, before the logo shows,
// it starts one background task that tells the engine to stop the logo at once, without fading.
#include <functional>

namespace DrelkGame {

class SplashLogoSkipper {
  public:
    // The engine's stop call; the default stops nothing (this engine shows no logo screen).
    using StopLogo = std::function<void()>;

    static void BeforeSplashScreen(StopLogo stop = {});
};

}  // namespace DrelkGame

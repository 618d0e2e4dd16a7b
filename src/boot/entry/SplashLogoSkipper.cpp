#include "boot/entry/SplashLogoSkipper.h"

#include <thread>
#include <utility>

namespace DrelkGame {

void SplashLogoSkipper::BeforeSplashScreen(StopLogo stop) {
    // The task touches no game state; it is joined so the caller knows the logo is stopped.
    std::thread task([stop = std::move(stop)] {
        if (stop) stop();
    });
    task.join();
}

}  // namespace DrelkGame

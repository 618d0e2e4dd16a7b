#pragma once
// The open data of the loading overlay, made new for every opening.
#include <functional>
#include <limits>

namespace DrelkGame {

struct LoadingDialogData {
    // Seconds of game time after which the overlay closes by itself; the default never comes.
    float duration = std::numeric_limits<float>::max();
    // Run after the overlay has closed by itself.
    std::function<void()> timeOutBlock;
    // True: the dog picture; false: the circle.
    bool dog = false;
};

}  // namespace DrelkGame

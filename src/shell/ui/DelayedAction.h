#pragma once
// One step of a list run in turn by FormDelay: wait `frames` frames after the previous step, then
// run `action`.
#include <functional>

namespace DrelkGame {

struct DelayedAction {
    int frames = 0;
    std::function<void()> action;
};

}  // namespace DrelkGame

#pragma once
// The open data of the input mutex form: what to run when the phase begins and when it ends.
#include <functional>

namespace DrelkGame {

struct MutexPhaseData {
    std::function<void()> openAction;
    std::function<void()> endAction;
};

}  // namespace DrelkGame

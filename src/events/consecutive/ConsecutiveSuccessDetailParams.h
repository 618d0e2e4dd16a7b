#pragma once
// The open data of the consecutive-success detail dialog (10065): what its two buttons run.
#include <functional>

namespace DrelkGame {

struct ConsecutiveSuccessDetailParams {
    std::function<void()> closeAction;  // design name
    std::function<void()> playAction;   // design name
};

}  // namespace DrelkGame

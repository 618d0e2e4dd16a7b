#pragma once
// The open data of the new player gift dialog (form 10034): who opened it.
#include <cstdint>

namespace DrelkGame {

struct NewPlayerGiftParams {
    static constexpr int32_t FromEntrance = 1;
    static constexpr int32_t Automatic = 2;
    int32_t source = Automatic;
};

}  // namespace DrelkGame

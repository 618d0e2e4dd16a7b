#pragma once
// Why a guide step closed, the argument of NewUserGuideStatusChanged (501): the game's own flow
// (None) or the player's tap on the overlay (Click). Open is what a screen passes to its own check
// when it shows; it shares Click's value.
#include <cstdint>

namespace DrelkGame {

class GuideStaticFlags {
  public:
    static constexpr int32_t GuideReasonNone = 0;
    static constexpr int32_t GuideReasonClick = 1;
    static constexpr int32_t GuideReasonOpen = 1;
};

}  // namespace DrelkGame

#pragma once
// The shop's free diamonds: 100 diamonds up to 10 times a day with a 600 s pause between claims;
// the first claim of a day needs no ad, the others a rewarded ad. The claim and its diamonds are
// written in one save, so the reward dialog only shows what is already the player's.
#include <cstdint>

namespace DrelkGame {

class ShopFreeDiamonds {
  public:
    static constexpr int DailyAdCount = 10;     // design name
    static constexpr int FreeAdCooldown = 600;  // design name
    static constexpr int32_t kDiamonds = 100;

    enum class State { Ready, Waiting, DoneForToday };

    // Applies the day rollover, then says whether a claim is possible now.
    static State Refresh(int64_t now);
    static bool NeedsAd();
    // Seconds until the pause ends (0 when it has).
    static int64_t SecondsLeft(int64_t now);
    // Pays one claim when the count and the pause allow it; false (nothing changed) otherwise.
    // `fromAd` is whether a rewarded ad paid for it; a claim that needs one refuses without.
    static bool Claim(int64_t now, bool fromAd);
};

}  // namespace DrelkGame

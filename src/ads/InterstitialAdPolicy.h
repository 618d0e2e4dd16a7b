#pragma once
// When an interstitial ad may be preloaded. Until the server's strategy arrives the default one
// holds: chapter -1, active day -1, level 30. This form only logs the decision; the ad code does
// the preloading.
#include <cstdint>
#include <functional>

#include "engine/log/Log.h"

namespace DrelkGame {

class InterstitialAdPolicy {
  public:
    static constexpr int32_t kStrategyLevel = 30;
    static constexpr int32_t kStrategyChapter = -1;
    // Whether a subscription turns interstitials off (the VIP club tells; unset: none does).
    static inline std::function<bool()> noInterstitials;

    // Offers an interstitial at a level end when the policy allows one. The ads code shows it; until
    // then the decision is only logged.
    static bool CheckShowInterAd(int32_t level, int32_t chapter, const char* placement) {
        if (noInterstitials && noInterstitials()) {
            Engine::Log::Info(
                Engine::Str("InterstitialAdPolicy: ", placement, ": none while the VIP tier runs"));
            return false;
        }
        bool due = level >= kStrategyLevel && chapter >= kStrategyChapter;
        Engine::Log::Info(Engine::Str("InterstitialAdPolicy: ", placement, " at level ", level, ": ",
                                      due ? "due" : "not yet"));
        return due;
    }

    // Whether the strategy lets an ad preload at this level and chapter.
    static bool TryPreloadInterAd(int32_t level, int32_t chapter) {
        bool due = level >= kStrategyLevel - 1 && chapter >= kStrategyChapter;
        Engine::Log::Info(Engine::Str("InterstitialAdPolicy: level ", level, " (needs ", kStrategyLevel,
                                      "), chapter ", chapter, " (needs ", kStrategyChapter,
                                      "): ", due ? "preload" : "not yet"));
        return due;
    }
};

}  // namespace DrelkGame

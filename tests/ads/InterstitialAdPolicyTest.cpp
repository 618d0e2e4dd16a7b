#include <gtest/gtest.h>

#include "ads/InterstitialAdPolicy.h"

using DrelkGame::InterstitialAdPolicy;

TEST(InterstitialAdPolicyTest, NoInterstitialWhileASubscriptionTurnsThemOff) {
    EXPECT_FALSE(InterstitialAdPolicy::CheckShowInterAd(29, 0, "test"));
    EXPECT_TRUE(InterstitialAdPolicy::CheckShowInterAd(30, 0, "test"));
    bool vip = true;
    InterstitialAdPolicy::noInterstitials = [&] { return vip; };
    EXPECT_FALSE(InterstitialAdPolicy::CheckShowInterAd(30, 0, "test"));
    vip = false;
    EXPECT_TRUE(InterstitialAdPolicy::CheckShowInterAd(30, 0, "test"));
    InterstitialAdPolicy::noInterstitials = nullptr;
}

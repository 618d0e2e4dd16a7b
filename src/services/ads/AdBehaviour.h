#pragma once
// How the local mediation service behaves for one ad kind, read from the "ads" section of the
// service settings: top-level keys for every kind, "rewarded", "interstitial" and "banner" objects
// for one kind.
#include <string>
#include <vector>

#include "services/ads/AdTypes.h"

namespace Services {

struct AdBehaviour {
    double loadLatency = 1.0;        // seconds from a load to its answer
    double fillRate = 1.0;           // chance that a load fills
    double showLatency = 0.3;        // seconds from a show to displayed (or display failed)
    double displayFailRate = 0.0;    // chance that a ready ad fails to display
    double clickRate = 0.0;          // chance that the viewer taps a shown ad
    double watchSeconds = 15.0;      // displayed to reward (rewarded) or to close (interstitial)
    double closeSeconds = 0.5;       // reward to close
    bool closeBeforeReward = false;  // the viewer closes a rewarded ad early: no reward
    double earlyCloseSeconds = 3.0;  // displayed to that early close
    double revenue = 0.01;           // dollars per impression
    double refreshSeconds = 30.0;    // banner auto-refresh interval
    std::string rewardLabel = "coins";
    int rewardAmount = 1;
    std::vector<std::string> networks;

    static AdBehaviour For(AdKind kind);
    static double InitLatency();
    static unsigned Seed();
};

}  // namespace Services

/*
 * Gathers the numbers that drive a simulated ad of one kind. For starts from built-in values,
 * adjusts them by kind, then reads each setting from that kind's subsection of "ads" with the
 * built-in value as fallback. Start-up latency and the seed belong to the whole section and are
 * read without a subsection.
 */
#include "services/ads/AdBehaviour.h"

#include <algorithm>

#include "services/core/SectionSettings.h"

namespace Services {
namespace {
constexpr const char* kSection = "ads";

const char* SubsectionOf(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::Interstitial:
            return "interstitial";
        default:
            return "banner";
    }
}
}  // namespace

// These texts are separate from the settings subsection names: an interstitial is "INTER" here but
// "interstitial" there.
const char* AdFormatText(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded:
            return "REWARDED";
        case AdKind::Interstitial:
            return "INTER";
        default:
            return "BANNER";
    }
}

AdBehaviour AdBehaviour::For(AdKind kind) {
    AdBehaviour d;  // built-in values, differing by kind where real ads differ
    if (kind == AdKind::Interstitial) {
        d.watchSeconds = 5.0;
        d.revenue = 0.006;
    } else if (kind == AdKind::Banner) {
        d.revenue = 0.0004;
    } else {
        d.revenue = 0.012;
    }
    SectionSettings s(kSection, SubsectionOf(kind));
    AdBehaviour b;
    // Each read falls back to d: with no watchSeconds set, an interstitial gets 5.0.
    b.loadLatency = s.Seconds("loadLatency", d.loadLatency);
    b.fillRate = s.Chance("fillRate", d.fillRate);
    b.showLatency = s.Seconds("showLatency", d.showLatency);
    b.displayFailRate = s.Chance("displayFailRate", d.displayFailRate);
    b.clickRate = s.Chance("clickRate", d.clickRate);
    b.watchSeconds = s.Seconds("watchSeconds", d.watchSeconds);
    b.closeSeconds = s.Seconds("closeSeconds", d.closeSeconds);
    b.closeBeforeReward = s.Flag("closeBeforeReward", d.closeBeforeReward);
    b.earlyCloseSeconds = s.Seconds("earlyCloseSeconds", d.earlyCloseSeconds);
    // A negative revenue becomes 0, and a refresh period below one second, such as 0.2, becomes
    // 1.0.
    b.revenue = std::max(0.0, s.Number("revenue", d.revenue));
    b.refreshSeconds = std::max(1.0, s.Number("refreshSeconds", d.refreshSeconds));
    b.rewardLabel = s.Text("rewardLabel", d.rewardLabel);
    b.rewardAmount = static_cast<int>(s.Integer("rewardAmount", d.rewardAmount));
    auto networks = s.Value("networks");
    // Entries that are not strings or are empty are skipped: ["A", "", 3] leaves just "A".
    if (networks.is_array())
        for (auto& n : networks)
            if (n.is_string() && !n.get<std::string>().empty()) b.networks.push_back(n.get<std::string>());
    // Guarantees at least one network, so code that picks from the list has something to pick.
    if (b.networks.empty()) b.networks = {"LocalNetworkA", "LocalNetworkB"};
    return b;
}

double AdBehaviour::InitLatency() {
    return SectionSettings(kSection).Seconds("initLatency", 0.5);
}

// Defaults to the fixed value 1, not to something that varies between runs.
unsigned AdBehaviour::Seed() {
    return static_cast<unsigned>(SectionSettings(kSection).Integer("seed", 1));
}

}  // namespace Services

/*
 * Simulates ads by changing state at once and answering through delayed deliveries that fire the
 * events. A full-screen ad goes from Load into a slot per unit, from Show into m_Show, then
 * through Display to Hide. Both full-screen kinds share the single m_Show, so one such ad can be
 * on at a time. Banners live in m_Banners with their own cycle of load, impression and refresh.
 * Loads and shows are refused until the delivery scheduled by Initialize has run, and a banner
 * must be created before it can load.
 */
#include "services/ads/LocalAdMediation.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "services/core/Secrets.h"

namespace Services {
namespace {

// Display also asks for the text of kDisplayFailed, which has no case of its own and takes the
// default.
std::string RefusalText(int code) {
    switch (code) {
        case AdErrorCodes::kNotInitialized:
            return "The service has not started";
        case AdErrorCodes::kUnknownAdUnit:
            return "Unknown ad unit";
        case AdErrorCodes::kAlreadyShowing:
            return "Another ad is showing";
        case AdErrorCodes::kNotReady:
            return "No ad is ready";
        default:
            return "The ad could not be shown";
    }
}

}  // namespace

// Fills, display failures, clicks and winning networks all draw from this one generator, so an
// added or reordered draw changes later outcomes for the same seed.
LocalAdMediation::LocalAdMediation() : m_Random(AdBehaviour::Seed()) {}

// Scheduled callbacks capture this or references to its event members, so they must be dropped
// before those members go.
LocalAdMediation::~LocalAdMediation() {
    Deliveries::CancelOwner(this);
}

// Passing this as the owner is what lets the destructor cancel the delivery; work scheduled
// without it could outlive the object.
Deliveries::Id LocalAdMediation::Later(double seconds, std::function<void()> action) {
    return Deliveries::After(seconds, std::move(action), this);
}

// A chance of 0.25 is true when the draw from 0 up to 1 lands below 0.25. The certain cases return
// without a draw and leave the generator where it was.
bool LocalAdMediation::Roll(double chance) {
    if (chance <= 0) return false;
    if (chance >= 1) return true;
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_Random) < chance;
}

void LocalAdMediation::Initialize() {
    if (m_SdkKey.empty()) {
        Engine::Log::Error("ad mediation: no SDK key set; the service does not start");
        return;
    }
    // A restart keeps loaded ads and subscribed handlers; loads wait for the new start.
    if (m_Starting) Deliveries::Cancel(m_Starting);
    // Until the delivery runs, Refusal turns loads and shows away and IsReady says false, even for
    // slots that still hold an ad.
    m_Initialized = false;
    m_Starting = Later(AdBehaviour::InitLatency(), [this] {
        m_Starting = 0;
        // Set before the event, so that a handler of initialized can load ads right away.
        m_Initialized = true;
        Engine::Log::Info(Engine::Str("ad mediation: started with key ", Secrets::Mask(m_SdkKey)));
        initialized();
    });
}

// Holds the checks that loads and shows share; a missing start is reported ahead of an empty unit.
// Show and LoadBanner add their own checks after it.
int LocalAdMediation::Refusal(const std::string& unit) const {
    if (!m_Initialized) return AdErrorCodes::kNotInitialized;
    if (unit.empty()) return AdErrorCodes::kUnknownAdUnit;
    return 0;
}

// Lists the networks in their configured order, with the winner drawn at random. For networks A,
// B, C and winner 1, A failed with kNoFill, B loaded and C was not attempted. Without a fill the
// winner is -1 and all three failed. A fill needs at least one network to draw from.
std::vector<NetworkResponse> LocalAdMediation::Waterfall(const AdBehaviour& b, const std::string& unit,
                                                         bool fill, int& winner) {
    const int n = static_cast<int>(b.networks.size());
    winner = fill ? std::uniform_int_distribution<int>(0, n - 1)(m_Random) : -1;
    std::vector<NetworkResponse> out;
    for (int i = 0; i < n; ++i) {
        NetworkResponse r;
        r.networkName = b.networks[i];
        r.credentials["placement_id"] = b.networks[i] + "_" + unit;
        // The load latency is shared out evenly: 1.0 second over 4 networks gives 250 ms each.
        r.latencyMillis = static_cast<int64_t>(b.loadLatency * 1000.0 / n);
        if (i == winner) {
            r.loadState = NetworkLoadState::Loaded;
        } else if (!fill || i < winner) {
            r.loadState = NetworkLoadState::FailedToLoad;
            r.errorCode = AdErrorCodes::kNoFill;
            r.errorMessage = "No fill";
        }
        out.push_back(std::move(r));
    }
    return out;
}

// The network must carry "placement_id", as those from Waterfall do, because at() throws without
// it. The game's placement stays empty here and is filled in by Show. Counting up m_Creatives
// gives each ad of this object its own creative id.
AdInfo LocalAdMediation::MakeAd(AdKind kind, const std::string& unit, const AdBehaviour& b,
                                const NetworkResponse& network) {
    AdInfo ad;
    ad.adUnitId = unit;
    ad.format = AdFormatText(kind);
    ad.networkName = network.networkName;
    ad.networkPlacement = network.credentials.at("placement_id");
    ad.creativeId = "creative-" + std::to_string(++m_Creatives);
    ad.revenue = b.revenue;
    return ad;
}

void LocalAdMediation::Load(AdKind kind, const std::string& unit) {
    FullscreenAdEvents& events = EventsOf(kind);
    if (int code = Refusal(unit)) {
        AdError error{code, RefusalText(code), {}};
        // The error is captured by value because the handler receives a pointer to it, long after
        // Load has returned.
        Later(0, [&events, unit, error] { events.loadFailed(unit, &error); });
        return;
    }
    Slot& slot = SlotsOf(kind)[unit];
    if (slot.loading) return;  // the load in flight answers for both
    // An ad that is still unused is announced again instead of being replaced.
    if (slot.ready) {
        AdInfo ad = slot.ad;
        Later(0, [&events, unit, ad] { events.loaded(unit, &ad); });
        return;
    }
    slot.loading = true;
    // Behaviour and outcome are fixed at the request, so a settings change during the latency
    // counts from the next load on.
    AdBehaviour b = AdBehaviour::For(kind);
    bool fill = Roll(b.fillRate);
    Later(b.loadLatency, [this, kind, unit, fill, b] {
        Slot& s = SlotsOf(kind)[unit];
        // Cleared before the events fire; otherwise a handler that loads again after a failure
        // would be taken for a duplicate and get no answer.
        s.loading = false;
        int winner = -1;
        auto waterfall = Waterfall(b, unit, fill, winner);
        FullscreenAdEvents& ev = EventsOf(kind);
        if (fill) {
            s.ready = true;
            s.ad = MakeAd(kind, unit, b, waterfall[winner]);
            // Handlers get a copy, so what they do to the slot, such as showing the ad, does not
            // change the info they are reading.
            AdInfo ad = s.ad;
            ev.loaded(unit, &ad);
        } else {
            AdError error{AdErrorCodes::kNoFill, "No fill", std::move(waterfall)};
            ev.loadFailed(unit, &error);
        }
    });
}

// Uses find, so asking about a unit that was never loaded adds no slot.
bool LocalAdMediation::IsReady(AdKind kind, const std::string& unit) const {
    const auto& slots = kind == AdKind::Rewarded ? m_Rewarded : m_Interstitial;
    auto it = slots.find(unit);
    return m_Initialized && it != slots.end() && it->second.ready;
}

void LocalAdMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                      const std::string&) {
    Show(AdKind::Rewarded, adUnitId, placement);
}

// The first check that applies decides the error: a second ready ad asked for during a show gets
// kAlreadyShowing. m_Show is active from here on, so this also holds during the show latency,
// before anything is displayed.
void LocalAdMediation::Show(AdKind kind, const std::string& unit, const std::string& placement) {
    FullscreenAdEvents& events = EventsOf(kind);
    int code = Refusal(unit);
    if (!code && m_Show.active) code = AdErrorCodes::kAlreadyShowing;
    if (!code && !IsReady(kind, unit)) code = AdErrorCodes::kNotReady;
    if (code) {
        AdError error{code, RefusalText(code), {}};
        AdInfo info;
        info.adUnitId = unit;
        info.format = AdFormatText(kind);
        info.placement = placement;
        Later(0, [&events, unit, error, info] { events.displayFailed(unit, &error, &info); });
        return;
    }
    Slot& slot = SlotsOf(kind)[unit];
    slot.ready = false;  // a shown ad is used up, whatever happens next
    m_Show = ShowState{};
    m_Show.active = true;
    m_Show.kind = kind;
    m_Show.unit = unit;
    // Copied out of the slot, because the same unit may be loaded again during the show and
    // overwrite slot.ad.
    m_Show.ad = slot.ad;
    m_Show.ad.placement = placement;
    AdBehaviour b = AdBehaviour::For(kind);
    bool fails = Roll(b.displayFailRate);
    m_Show.pending.push_back(Later(b.showLatency, [this, fails, b] { Display(fails, b); }));
}

// Runs after the show latency and lays out the rest of the show. With the default times a rewarded
// ad pays at 15.0 seconds and hides at 15.5, one closed early hides at 3.0 without a reward, and
// an interstitial hides at 15.0.
void LocalAdMediation::Display(bool fails, AdBehaviour b) {
    FullscreenAdEvents& events = EventsOf(m_Show.kind);
    const std::string unit = m_Show.unit;
    AdInfo ad = m_Show.ad;
    if (fails) {
        // The state is reset before the event, so a handler may show another ad at once; unit and
        // ad were copied out above for that reason.
        m_Show = ShowState{};
        AdError error{AdErrorCodes::kDisplayFailed, RefusalText(AdErrorCodes::kDisplayFailed), {}};
        events.displayFailed(unit, &error, &ad);
        return;
    }
    // CloseShowingAd and ClickShowingAd refuse until this is set.
    m_Show.displayed = true;
    // What follows is scheduled before the handlers run, so a handler may still close the ad.
    if (Roll(b.clickRate))
        m_Show.pending.push_back(Later(std::min(1.0, b.watchSeconds / 2), [this] { ClickShowingAd(); }));
    if (m_Show.kind == AdKind::Rewarded && !b.closeBeforeReward) {
        AdReward reward{b.rewardLabel, b.rewardAmount};
        m_Show.pending.push_back(Later(b.watchSeconds, [this, reward] {
            AdInfo shown = m_Show.ad;
            rewarded.receivedReward(m_Show.unit, reward, &shown);
        }));
        // With m_ViewerCloses set no closing is scheduled, and further shows are refused until
        // CloseShowingAd is called.
        if (!m_ViewerCloses)
            m_Show.pending.push_back(Later(b.watchSeconds + b.closeSeconds, [this] { Hide(); }));
    } else {
        // These two cases close by themselves whatever m_ViewerCloses says.
        double close = m_Show.kind == AdKind::Rewarded ? b.earlyCloseSeconds : b.watchSeconds;
        m_Show.pending.push_back(Later(close, [this] { Hide(); }));
    }
    events.displayed(unit, &ad);
    events.revenuePaid(unit, &ad);
}

// Ends a displayed ad. The reset comes before the hidden event, so its handler can start the next
// show.
void LocalAdMediation::Hide() {
    if (!m_Show.active) return;
    FullscreenAdEvents& events = EventsOf(m_Show.kind);
    const std::string unit = m_Show.unit;
    AdInfo ad = m_Show.ad;
    // Leftover deliveries act on whatever m_Show holds when they run, so a surviving one could
    // click, reward or close the next ad.
    for (auto id : m_Show.pending) Deliveries::Cancel(id);
    m_Show = ShowState{};
    events.hidden(unit, &ad);
}

// True means the close was accepted; the ad stays active until the scheduled Hide runs. Closing a
// 15 second rewarded ad at 5 seconds cancels the reward still pending.
bool LocalAdMediation::CloseShowingAd() {
    if (!m_Show.active || !m_Show.displayed) return false;
    for (auto id : m_Show.pending) Deliveries::Cancel(id);
    m_Show.pending.clear();
    m_Show.pending.push_back(Later(0, [this] { Hide(); }));
    return true;
}

bool LocalAdMediation::ClickShowingAd() {
    if (!m_Show.active || !m_Show.displayed) return false;
    AdKind kind = m_Show.kind;
    std::string unit = m_Show.unit;
    AdInfo ad = m_Show.ad;
    // Kept out of m_Show.pending and given its own copies, so a close right after the tap does not
    // swallow the click.
    Later(0, [this, kind, unit, ad] { EventsOf(kind).clicked(unit, &ad); });
    return true;
}

// Banners ---------------------------------------------------------------------------------------

void LocalAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position,
                                    Engine::Color background) {
    if (adUnitId.empty()) {
        Engine::Log::Warning("ad mediation: a banner needs an ad unit id");
        return;
    }
    // Creating a banner again finds the same slot: position and background change, while its ad,
    // visibility and refresh timer stay.
    BannerStatus& s = m_Banners[adUnitId].status;
    s.created = true;
    s.position = position;
    s.background = background;
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color background) {
    auto it = m_Banners.find(adUnitId);
    if (it != m_Banners.end()) it->second.status.background = background;
}

void LocalAdMediation::LoadBanner(const std::string& adUnitId) {
    int code = Refusal(adUnitId);
    // Unlike a full-screen unit, which gets its slot on the first load, a banner has to exist
    // already.
    if (!code && !m_Banners.count(adUnitId)) code = AdErrorCodes::kUnknownAdUnit;
    if (code) {
        AdError error{code, RefusalText(code), {}};
        Later(0, [this, adUnitId, error] { banner.loadFailed(adUnitId, &error); });
        return;
    }
    BannerSlot& slot = m_Banners[adUnitId];
    if (slot.loading) return;
    slot.loading = true;
    AdBehaviour b = AdBehaviour::For(AdKind::Banner);
    bool fill = Roll(b.fillRate);
    Later(b.loadLatency, [this, adUnitId, fill, b] {
        // Looked up again because the banner may have been destroyed during the latency; the load
        // then ends without an event.
        auto it = m_Banners.find(adUnitId);
        if (it == m_Banners.end()) return;
        it->second.loading = false;
        int winner = -1;
        auto waterfall = Waterfall(b, adUnitId, fill, winner);
        if (!fill) {
            // A failed refresh leaves the previous ad on screen.
            AdError error{AdErrorCodes::kNoFill, "No fill", std::move(waterfall)};
            banner.loadFailed(adUnitId, &error);
            return;
        }
        it->second.status.loaded = true;
        it->second.ad = MakeAd(AdKind::Banner, adUnitId, b, waterfall[winner]);
        AdInfo ad = it->second.ad;
        // Read before the handlers run. If a loaded handler shows a hidden banner, ShowBanner
        // schedules the impression itself, and testing the new value here would count it twice.
        bool visible = it->second.status.visible;
        banner.loaded(adUnitId, &ad);
        if (visible) BannerImpression(adUnitId);
    });
}

// Checks the state again, since the banner may have been hidden or destroyed between the
// scheduling and this call.
void LocalAdMediation::BannerImpression(const std::string& unit) {
    auto it = m_Banners.find(unit);
    if (it == m_Banners.end() || !it->second.status.visible || !it->second.status.loaded) return;
    it->second.status.impressions++;
    AdInfo ad = it->second.ad;
    banner.revenuePaid(unit, &ad);
}

void LocalAdMediation::ShowBanner(const std::string& adUnitId) {
    auto it = m_Banners.find(adUnitId);
    if (it == m_Banners.end()) {
        Engine::Log::Warning(Engine::Str("ad mediation: no banner was created for ", adUnitId));
        return;
    }
    BannerStatus& s = it->second.status;
    // Showing a visible banner again must not count another impression.
    if (s.visible) return;
    s.visible = true;
    // A banner without an ad gets its first impression from the load that fills it.
    if (s.loaded) Later(0, [this, adUnitId] { BannerImpression(adUnitId); });
    if (s.autoRefresh) ScheduleRefresh(adUnitId);
}

void LocalAdMediation::HideBanner(const std::string& adUnitId) {
    auto it = m_Banners.find(adUnitId);
    if (it == m_Banners.end()) return;
    // The loaded ad and the autoRefresh flag are kept, so the next ShowBanner resumes refreshing
    // with a full interval.
    it->second.status.visible = false;
    Deliveries::Cancel(it->second.refresh);
    it->second.refresh = 0;
}

void LocalAdMediation::StartBannerAutoRefresh(const std::string& adUnitId) {
    auto it = m_Banners.find(adUnitId);
    if (it == m_Banners.end()) return;
    it->second.status.autoRefresh = true;
    // For a hidden banner only the flag is set, and ShowBanner starts the timer.
    if (it->second.status.visible) ScheduleRefresh(adUnitId);
}

void LocalAdMediation::StopBannerAutoRefresh(const std::string& adUnitId) {
    auto it = m_Banners.find(adUnitId);
    if (it == m_Banners.end()) return;
    it->second.status.autoRefresh = false;
    Deliveries::Cancel(it->second.refresh);
    it->second.refresh = 0;
}

// Keeps at most one timer per banner, a nonzero refresh meaning that one is pending. Callers make
// sure the banner exists, as the lookup here would otherwise create it.
void LocalAdMediation::ScheduleRefresh(const std::string& unit) {
    BannerSlot& slot = m_Banners[unit];
    if (slot.refresh) return;
    slot.refresh = Later(AdBehaviour::For(AdKind::Banner).refreshSeconds, [this, unit] {
        auto it = m_Banners.find(unit);
        if (it == m_Banners.end()) return;
        // Must be cleared first, or the ScheduleRefresh below would see a pending timer and the
        // refreshing would stop.
        it->second.refresh = 0;
        if (!it->second.status.visible || !it->second.status.autoRefresh) return;
        LoadBanner(unit);
        // The next interval runs from here and not from the load's answer: at 30 seconds, loads
        // start at about 30, 60 and 90.
        ScheduleRefresh(unit);
    });
}

void LocalAdMediation::DestroyBanner(const std::string& adUnitId) {
    auto it = m_Banners.find(adUnitId);
    if (it == m_Banners.end()) return;
    Deliveries::Cancel(it->second.refresh);
    m_Banners.erase(it);
}

bool LocalAdMediation::ClickBanner(const std::string& adUnitId) {
    auto it = m_Banners.find(adUnitId);
    if (it == m_Banners.end() || !it->second.status.visible || !it->second.status.loaded) return false;
    AdInfo ad = it->second.ad;
    // The ad is captured by value, so both deliveries report the ad that was tapped even if a
    // refresh replaces it or the banner is destroyed.
    Later(0, [this, adUnitId, ad] {
        banner.clicked(adUnitId, &ad);
        banner.expanded(adUnitId, &ad);
    });
    Later(1.0, [this, adUnitId, ad] { banner.collapsed(adUnitId, &ad); });
    return true;
}

// Returns a snapshot; for an unknown unit it holds the defaults, with created false.
LocalAdMediation::BannerStatus LocalAdMediation::Banner(const std::string& adUnitId) const {
    auto it = m_Banners.find(adUnitId);
    return it == m_Banners.end() ? BannerStatus{} : it->second.status;
}

void LocalAdMediation::ShowDebugger() {
    m_Debugger = true;
    Engine::Log::Info(Engine::Str("ad mediation debugger: started=", m_Initialized ? "yes" : "no"));
    for (auto* slots : {&m_Rewarded, &m_Interstitial})
        for (auto& [unit, slot] : *slots)
            Engine::Log::Info(Engine::Str("  ", slots == &m_Rewarded ? "rewarded " : "interstitial ", unit,
                                          " ready=", slot.ready, " loading=", slot.loading));
    for (auto& [unit, slot] : m_Banners)
        Engine::Log::Info(Engine::Str("  banner ", unit, " loaded=", slot.status.loaded, " visible=",
                                      slot.status.visible, " impressions=", slot.status.impressions));
}

}  // namespace Services

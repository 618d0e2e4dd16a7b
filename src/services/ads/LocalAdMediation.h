#pragma once
// The mediation service as it behaves on a phone, without the network: loads fill or fail after
// their latency, a shown ad displays, pays its revenue, rewards and closes on the engine's clock,
// and the banner refreshes while shown. Fill rates, latencies, rewards and revenue come from the
// "ads" section of the service settings.
#include <map>
#include <random>
#include <string>
#include <vector>

#include "services/ads/AdBehaviour.h"
#include "services/ads/AdMediation.h"
#include "services/core/Deliveries.h"

namespace Services {

class LocalAdMediation final : public AdMediation {
  public:
    struct BannerStatus {
        bool created = false, loaded = false, visible = false, autoRefresh = false;
        BannerPosition position = BannerPosition::BottomCenter;
        Engine::Color background = Engine::Color::clear();
        int impressions = 0;
    };

    LocalAdMediation();
    ~LocalAdMediation() override;

    void SetSdkKey(const std::string& key) override { m_SdkKey = key; }
    void Initialize() override;
    bool IsInitialized() const override { return m_Initialized; }

    void LoadRewardedAd(const std::string& adUnitId) override { Load(AdKind::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override {
        return IsReady(AdKind::Rewarded, adUnitId);
    }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData = "") override;

    void LoadInterstitial(const std::string& adUnitId) override { Load(AdKind::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override {
        return IsReady(AdKind::Interstitial, adUnitId);
    }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override {
        Show(AdKind::Interstitial, adUnitId, placement);
    }

    void CreateBanner(const std::string& adUnitId, BannerPosition position,
                      Engine::Color background) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color background) override;
    void LoadBanner(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void StartBannerAutoRefresh(const std::string& adUnitId) override;
    void StopBannerAutoRefresh(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

    void ShowDebugger() override;

    // The viewer's side, for tests and the debug tools. Closing before the reward means no reward.
    bool CloseShowingAd();
    bool ClickShowingAd();
    bool ClickBanner(const std::string& adUnitId);
    bool IsShowingFullscreenAd() const { return m_Show.active; }
    // With a viewer on screen (the game's ad screen), a rewarded ad that has paid stays until the
    // viewer closes it, as a phone's does; without one it closes by itself shortly after.
    void SetViewerClosesRewarded(bool on) { m_ViewerCloses = on; }
    BannerStatus Banner(const std::string& adUnitId) const;
    bool IsDebuggerShowing() const { return m_Debugger; }

  private:
    struct Slot {
        bool loading = false;
        bool ready = false;
        AdInfo ad;
    };
    struct ShowState {
        bool active = false;
        bool displayed = false;
        AdKind kind = AdKind::Rewarded;
        std::string unit;
        AdInfo ad;
        std::vector<Deliveries::Id> pending;
    };
    struct BannerSlot {
        BannerStatus status;
        bool loading = false;
        AdInfo ad;
        Deliveries::Id refresh = 0;
    };

    void Load(AdKind kind, const std::string& unit);
    bool IsReady(AdKind kind, const std::string& unit) const;
    void Show(AdKind kind, const std::string& unit, const std::string& placement);
    void Display(bool fails, AdBehaviour behaviour);
    void Hide();
    void ScheduleRefresh(const std::string& unit);
    void BannerImpression(const std::string& unit);
    // Why a load or show cannot even start (0 when it can).
    int Refusal(const std::string& unit) const;
    bool Roll(double chance);
    std::vector<NetworkResponse> Waterfall(const AdBehaviour& b, const std::string& unit, bool fill,
                                           int& winner);
    AdInfo MakeAd(AdKind kind, const std::string& unit, const AdBehaviour& b, const NetworkResponse& network);
    Deliveries::Id Later(double seconds, std::function<void()> action);
    FullscreenAdEvents& EventsOf(AdKind kind) { return kind == AdKind::Rewarded ? rewarded : interstitial; }
    std::map<std::string, Slot>& SlotsOf(AdKind kind) {
        return kind == AdKind::Rewarded ? m_Rewarded : m_Interstitial;
    }

    std::string m_SdkKey;
    bool m_Initialized = false;
    bool m_Debugger = false;
    bool m_ViewerCloses = false;
    Deliveries::Id m_Starting = 0;
    std::map<std::string, Slot> m_Rewarded, m_Interstitial;
    std::map<std::string, BannerSlot> m_Banners;
    ShowState m_Show;
    std::mt19937 m_Random;
    int m_Creatives = 0;
};

}  // namespace Services

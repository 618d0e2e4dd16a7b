#include "ads/AdManager.h"

#include <utility>

#include "engine/log/Log.h"
#include "services/ServiceLocator.h"
#include "services/ads/AdMediation.h"
#include "services/core/ServiceSettings.h"

namespace DrelkGame {

void AdManager::Init() {
    IRewardedAds::Install(this);
    Services::AdMediation& ads = Services::ServiceLocator::Ads();
    // Hooked once per service object (the services can be replaced, in tests).
    if (m_HookedTo == &ads) return;
    m_HookedTo = &ads;
    // Nothing of a replaced service's ad is on its way any more.
    m_Showing = false;
    m_WaitingForLoad = false;
    if (!ads.IsInitialized()) {
        // The key is a setting, never built in; without one the service stays off and says so.
        const std::string key = Services::ServiceSettings::Get<std::string>("ads", "mediationSdkKey", "");
        if (key.empty())
            Engine::Log::Warning("AdManager: no \"mediationSdkKey\" in the ad settings; ads stay off");
        else
            ads.SetSdkKey(key);
        ads.Initialize();
    }
    auto& events = ads.rewarded;
    m_Loaded = events.loaded.Add([this, alive = m_Alive](const std::string& unit, const Services::AdInfo*) {
        if (!*alive || unit != kRewardedAdUnit || !m_WaitingForLoad) return;
        m_WaitingForLoad = false;
        // The ad on screen pays the waiting reward: a second show would only fail.
        if (!m_Showing) Show();
    });
    m_LoadFailed =
        events.loadFailed.Add([this, alive = m_Alive](const std::string& unit, const Services::AdError*) {
            if (!*alive || unit != kRewardedAdUnit || !m_WaitingForLoad) return;
            m_WaitingForLoad = false;
            Engine::Log::Warning(
                Engine::Str("AdManager: no rewarded ad for \"", m_Placement, "\"; nothing is paid"));
            m_OnReward = nullptr;
        });
    m_Reward = events.receivedReward.Add(
        [this, alive = m_Alive](const std::string& unit, const Services::AdReward&, const Services::AdInfo*) {
            if (!*alive || unit != kRewardedAdUnit || !m_OnReward) return;
            auto reward = std::exchange(m_OnReward, nullptr);
            reward();
        });
    // Closed or failed without a reward: the reward goes with the ad.
    m_Hidden = events.hidden.Add([this, alive = m_Alive](const std::string& unit, const Services::AdInfo*) {
        if (!*alive || unit != kRewardedAdUnit) return;
        m_Showing = false;
        m_OnReward = nullptr;
    });
    m_DisplayFailed = events.displayFailed.Add([this, alive = m_Alive](const std::string& unit,
                                                                       const Services::AdError* error,
                                                                       const Services::AdInfo*) {
        if (!*alive || unit != kRewardedAdUnit) return;
        // Refused because an ad is on screen: that ad still pays.
        if (error && error->code == Services::AdErrorCodes::kAlreadyShowing) return;
        m_Showing = false;
        m_OnReward = nullptr;
    });
}

AdManager::~AdManager() {
    // The service may outlive the manager: its handlers see the flag and do nothing from now on.
    *m_Alive = false;
    if (IRewardedAds::Current() == this) IRewardedAds::Install(nullptr);
}

void AdManager::ShowRewardedAD(const std::string& placement, std::function<void()> onReward,
                               bool retryWhenNotCached) {
    if (rewardedAdPlayer) {
        m_Pending[placement] = std::move(onReward);
        rewardedAdPlayer(placement);
        return;
    }
    if (m_HookedTo != &Services::ServiceLocator::Ads()) Init();
    m_Placement = placement;
    m_OnReward = std::move(onReward);
    // A request while an ad is on its way or on screen waits for that ad's reward: a load or a
    // show now would fail and drop it.
    if (m_Showing) return;
    Services::AdMediation& ads = Services::ServiceLocator::Ads();
    if (ads.IsRewardedAdReady(kRewardedAdUnit)) {
        Show();
        return;
    }
    if (!retryWhenNotCached) {
        Engine::Log::Warning(Engine::Str("AdManager: the rewarded ad for \"", placement, "\" is not ready"));
        m_OnReward = nullptr;
        return;
    }
    m_WaitingForLoad = true;
    ads.LoadRewardedAd(kRewardedAdUnit);
}

bool AdManager::HasCachedRewardedAd() const {
    return rewardedAdPlayer || Services::ServiceLocator::Ads().IsRewardedAdReady(kRewardedAdUnit);
}

void AdManager::DeliverReward(const std::string& placement) {
    auto it = m_Pending.find(placement);
    if (it == m_Pending.end()) return;
    auto reward = std::move(it->second);
    m_Pending.erase(it);
    if (reward) reward();
}

void AdManager::ClearRewardCallback(const std::string& placement) {
    m_Pending.erase(placement);
    if (placement == m_Placement) m_OnReward = nullptr;
}

bool AdManager::HasRewardCallback(const std::string& placement) const {
    return m_Pending.count(placement) > 0 || (placement == m_Placement && m_OnReward);
}

void AdManager::Show() {
    m_Showing = true;
    Services::ServiceLocator::Ads().ShowRewardedAd(kRewardedAdUnit, m_Placement);
}

}  // namespace DrelkGame

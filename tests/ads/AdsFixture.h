/*
 * SetUp puts settings, components and hooks in place before the base class builds the world, and
 * AfterStart then installs a new mediation service and the form table. A test calls StartAds,
 * makes a Request, advances time, and reads the counters in Calls or the two stored records.
 * Settings, hooks and the ad manager are shared by the whole process, so TearDown has to reset
 * them or they would leak into the next test.
 */
#pragma once
// The ads area against the local mediation stand-in, in a player's world with its UI: the unit ids
// and the key as settings, the loading overlay and the toast as forms, a level the test sets, and a
// fresh ad manager for every run (a restart makes a new one, as a new run of the game does).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdHelper.h"
#include "ads/AdManager.h"
#include "ads/AdUnitConfig.h"
#include "ads/AdsComponents.h"
#include "ads/AdsGameState.h"
#include "ads/InterstitialAdPolicy.h"
#include "engine/io/Preferences.h"
#include "player/proxy/InterAdProxy.h"
#include "services/ServiceLocator.h"
#include "services/ads/LocalAdMediation.h"
#include "services/core/Deliveries.h"
#include "services/core/ServiceSettings.h"
#include "support/PlayerUiFixture.h"
#include "tracking/ILevelProgress.h"

namespace adstest {

// The three unit ids have 16 lower-case hex digits each. AdManagerTest shows that an upper-case id
// or one of 15 digits keeps ads off.
inline constexpr const char* kRewarded = "3f9a1c07d2b84e65";
inline constexpr const char* kInter = "8e21b6d4a07f3c59";
inline constexpr const char* kBanner = "c5d70e93f18a2b46";
// Comes to 86 characters, 22 of prefix and 64 of filling; AdManagerTest shows that the key "short"
// keeps ads off.
inline const std::string kKey = "drelk_local_mediation_" + std::string(64, 'a');

// A test changes the level field directly, and the next CurrentLevel call returns the new value;
// the chapter is fixed at 1.
struct Level : DrelkGame::ILevelProgress {
    int level = 31;
    int CurrentLevel() const override { return level; }
    int32_t CurrentChapter() const override { return 1; }
};

}  // namespace adstest

class AdsTest : public PlayerUiTest {
  public:
    static constexpr int kToast = 10009, kLoading = 10013, kGuide = 10170, kOffer = 10171,
                         kInterGuide = 10063;

    // The base SetUp comes last, so what it starts already finds the settings and hooks. The hooks
    // read vip, removeAds and vipNoAds on each call, so a test can flip them at any time.
    void SetUp() override {
        Services::ServiceSettings::Reset();
        Services::ServiceSettings::SetSection("ads", AdSettings());
        DrelkGame::RegisterAdsComponents();
        DrelkGame::ILevelProgress::Register(&level);
        DrelkGame::AdsGameState::Get() = {};
        DrelkGame::AdsGameState::Get().vipEnabled = [this] { return vip; };
        DrelkGame::AdsGameState::Get().removeAdsBought = [this] { return removeAds; };
        DrelkGame::AdsGameState::Get().vipNoAds = [this] { return vipNoAds; };
        PlayerUiTest::SetUp();
    }
    // The manager and the policy go before the world they were used in is torn down. The hooks and
    // the level registration point into this object and must be dropped before it dies.
    void TearDown() override {
        DrelkGame::AdManager::DestroyInstance();
        DrelkGame::InterstitialAdPolicy::Reset();
        PlayerUiTest::TearDown();
        DrelkGame::AdsGameState::Get() = {};
        DrelkGame::ILevelProgress::Register(nullptr);
        DrelkGame::AdManager::addebug = false;
        Services::ServiceSettings::Reset();
    }
    // Builds a new object on each call, so a test that has changed single values with Set can put
    // the whole section back.
    static nlohmann::json AdSettings() {
        return {{"mediationSdkKey", adstest::kKey},
                {"rewardedAdUnitId", adstest::kRewarded},
                {"interstitialAdUnitId", adstest::kInter},
                {"bannerAdUnitId", adstest::kBanner},
                {"initLatency", 0.5},
                {"loadLatency", 1.0},
                {"showLatency", 0.3},
                {"networks", {"LocalNetworkA"}},
                {"rewarded", {{"watchSeconds", 15.0}}},
                {"interstitial", {{"watchSeconds", 5.0}}}};
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        // The old manager goes before the new service is installed, so the manager that Ads() next
        // returns meets the new service.
        DrelkGame::AdManager::DestroyInstance();
        DrelkGame::InterstitialAdPolicy::Reset();
        Services::ServiceLocator::InstallAds(std::make_shared<Services::LocalAdMediation>());
        // Removes the form table already present, so that the rows below take its place.
        Framework::Components::Get<Framework::DataTableComponent>()
            ->Manager()
            .DestroyDataTable<DrelkGame::DRUIForm>();
        TestSupport::LoadUIFormRows(
            "|10000|MainPageUI|Default|0|false|false|false\n"
            "|10014|RefillLiveDialog|Dialog|0|false|false|false\n"
            "|10154|ShopDialog|Dialog|0|false|false|true\n"
            "|10009|GlobalToast|Dialog|0|true|false|false\n"
            "|10013|LoadingUI|Dialog|0|false|false|false\n"
            "|10170|FirstInterAdGuideDialog|Dialog|0|false|false|true\n"
            "|10171|RemoveADSOfferDialog|Dialog|0|false|false|true\n"
            "|10063|InterAdGuideDialog|Dialog|0|false|false|true\n"
            "|10173|TileThemeDialog|Dialog|0|false|false|true\n"
            "|10174|TileThemePreviewDialog|Dialog|0|false|false|true\n"
            "|10175|TileThemeRewardDialog|Dialog|0|false|false|true\n");
        // The ids here must match the rows above: the row describes the form, and this entry names
        // what is loaded for it.
        provider->Add(kToast, "test", "10009");
        provider->Add(kLoading, "ui", "LoadingUI");
        provider->Add(kGuide, "ui", "FirstInterAdGuideDialog");
        provider->Add(kOffer, "ui", "RemoveADSOfferDialog");
        provider->Add(kInterGuide, "ui", "InterAdGuideDialog");
        provider->Add(10173, "test", "10173");
        provider->Add(10174, "test", "10174");
        provider->Add(10175, "test", "10175");
    }

    DrelkGame::AdManager& Ads() { return DrelkGame::AdManager::Instance(); }
    Services::LocalAdMediation& Service() {
        // A cast to a reference throws std::bad_cast if some other service is installed, so a
        // wrong setup fails here and not later.
        return dynamic_cast<Services::LocalAdMediation&>(Services::ServiceLocator::Ads());
    }
    DrelkGame::InterAdProxy& Inter() { return *DrelkGame::ProxyManager::InterAdProxy(); }
    // Starts the service and waits for the rewarded ad of the preload.
    void StartAds() {
        Ads().Init();
        // Starting takes 0.5 s and the load 1.0 s, so the ad is ready after about 1.5 s; tests
        // that lengthen either must wait longer themselves.
        Seconds(2);
    }
    // The toasts shown since the last call; the one on screen goes, so that the next can show.
    std::vector<std::string> Toasts() {
        Frames(2);  // a queued toast opens in the next frame
        std::vector<std::string> toasts;
        auto& opened = playerui::Opened();
        // m_ToastsSeen is a position in the log of opened forms, so each call looks just at the
        // entries added since the last one.
        for (size_t i = m_ToastsSeen; i < opened.size(); ++i)
            if (opened[i].first == kToast) toasts.push_back(std::any_cast<std::string>(opened[i].second));
        m_ToastsSeen = opened.size();
        if (Form(kToast)) {
            DrelkGame::UIExtension::CloseUIForm(ui, kToast);
            Frames(1);
            // Moves the position past whatever opened during the closing frame, so the next call
            // does not return it.
            m_ToastsSeen = playerui::Opened().size();
        }
        return toasts;
    }
    size_t m_ToastsSeen = 0;
    // A rewarded request with every callback recorded.
    struct Calls {
        int shown = 0, clicked = 0, closed = 0, rewarded = 0, tooSoon = 0;
        // Keeps the codes in order of arrival, so a test can check both the code and that it came
        // once.
        std::vector<int> failed;
    };
    // The callbacks hold a reference to c, so c must outlive every event of the show, late ones
    // included.
    void Request(Calls& c, bool retry = true, bool checkTime = true, const std::string& pm = "KZ_fill_live") {
        Ads().ShowRewardedAD(
            pm, [&c](const std::string&) { ++c.shown; }, [&c](const std::string&) { ++c.clicked; },
            [&c](const std::string&) { ++c.closed; },
            [&c](const std::string&, const Services::AdReward&) { ++c.rewarded; },
            [&c](const std::string&, int code) { c.failed.push_back(code); }, [&c] { ++c.tooSoon; }, retry,
            checkTime, false);
    }
    // Read from storage on each call, so it also works after a restart. The reward ends this
    // record, while CloseRecord stays open until the ad closes.
    DrelkGame::AdHelper::AdPersistenceInfo ShowRecord() {
        return DrelkGame::AdHelper::Read(DrelkGame::AdHelper::kAdPersistenceInfo);
    }
    DrelkGame::AdHelper::AdPersistenceInfo CloseRecord() {
        return DrelkGame::AdHelper::Read(DrelkGame::AdHelper::kAdPersistenceCloseInfo);
    }

    adstest::Level level;
    bool vip = false, removeAds = false, vipNoAds = false;
};

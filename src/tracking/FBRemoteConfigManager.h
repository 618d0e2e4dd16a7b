#pragma once
// Remote configuration, crash reporting and push messaging. Once the platform services pass their
// dependency check it registers five defaults, fetches once a run and reads seven keys: the rating
// prompt and new-version texts, the chapter-update and region models, and the interstitial and
// banner settings, which go to the ads (through the hooks below, set at start-up: the ads sit
// above this folder). The push token lives in the setting store and never in a log.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "foundations/singleton/MonoSingleton.h"
#include "services/core/PlatformDependencies.h"
#include "services/push/PushMessaging.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "tracking/RemoteConfigModels.h"

namespace DrelkGame {

class FBRemoteConfigManager : public MonoSingleton<FBRemoteConfigManager> {
  public:
    // design names
    static constexpr const char* kPurchaseGuideLimit = "kPurchaseGuideLimit";
    static constexpr const char* kStoreGuideShouldShow = "KScoreGuideShouldShow";
    static constexpr const char* kNewVersionDialogShouldShow = "kNewVersionDialogShouldShow";
    static constexpr const char* kNewChapterStoryHasUpdate = "kNewChapterStoryHasUpdate";
    static constexpr const char* KRecordRegionFiltering = "KRecordRegionFiltering";
    static constexpr const char* KInterAdConfig = "KInterAdConfig";
    static constexpr const char* KBannerAdConfig = "KBannerAdConfig";

    static constexpr const char* DefaultScoreGuide =
        R"({"ios":{"version":0,"should_show":false},"android":{"version":0,"should_show":false}})";
    static constexpr const char* DefaultNewVersionModel =
        R"({"iOS":{"checkUpdate":0,"latestVersion":136},"Android":{"checkUpdate":0,"latestVersion":136}})";
    static constexpr const char* DefaultChapterUpdate =
        R"({"iOS":{"checkUpdate":1,"latestChapter":20},"Android":{"checkUpdate":1,"latestChapter": 20}})";
    static constexpr const char* DefaultRegionFiltering =
        R"({"iOS":{"regions":[]},"Android":{"regions":[]}})";
    static constexpr const char* FCMtokenKey = "FCMtoken";

    // Where the fetched ad settings go, and the story line's last chapter: set at start-up.
    // The interstitial text is parsed, kept and applied to the proxy there (false: a bad value).
    static inline std::function<bool(const std::string& text)> ApplyInterAdConfig;
    static inline std::function<bool(const std::string& text)> ApplyBannerAdConfig;
    // The last chapter of the player's story line; none when the line is empty.
    static inline std::function<std::optional<int32_t>()> LastChapterId;

    // design names
    bool configReady = false;
    Services::DependencyStatus dependencyStatus = Services::DependencyStatus::UnavailableOther;
    std::vector<std::pair<std::string, nlohmann::json>> defaultValues;
    std::string evaluationShouldShow;
    std::string newVersionDialogShouldShow = DefaultNewVersionModel;
    std::string newChapterStoryHasUpdate;
    std::string recordRegionFiltering;
    int32_t PurchaseGuideLimit = 1;
    ChapterNewUpdateModel ChapterUpdateModel;
    std::optional<RecordRegionFilter> RegionFilterModel;
    // The last fetched interstitial text that read; the ads keep its parse.
    std::string AdInterConfigModel;

    bool WantsUpdates() const override { return false; }
    void Start() override;
    void OnDestroy() override;
    void Init() {}

    std::string GetStringValue(const std::string& key) const;
    int64_t GetLongValue(const std::string& key) const;
    void FetchDataAsync();
    bool RegionCanRecord(const std::string& region) const;
    bool NewChapterHasUpadated() const;  // design name

    static std::string FCMtoken();
    static void SetFCMtoken(const std::string& token);

    void OnDependencyCheckDone(Services::DependencyStatus status);
    void OnFetchComplete(Services::FetchResult result);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& from);

  private:
    void InitializeRemoteConfig();
    void InitializeCrashReporting();
    void InitializeMessaging();
    // Parses a fetched text into a model; a text that does not read is logged and changes nothing.
    template <class Apply>
    void ReadModel(const char* key, const std::string& text, Apply apply);

    Engine::Action<const std::string&>::Handle m_TokenHandle = 0;
    Engine::Action<const Services::PushMessage&>::Handle m_MessageHandle = 0;
    bool m_Subscribed = false;
};

}  // namespace DrelkGame

// The remote configuration manager on the local services: defaults, one fetch, the seven keys,
// the ads hand-off, the chapter and region answers and the push token.
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "services/ServiceLocator.h"
#include "services/crash/CrashReporting.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "tracking/FBRemoteConfigManager.h"
#include "tracking/TrackingFixture.h"

using DrelkGame::FBRemoteConfigManager;

class RemoteConfigTest : public TrackingTest {
  protected:
    // With the delays at zero, the dependency check, the fetch and the token all finish within the
    // few frames that Run gives them. The hooks are set before Init, because fetched ad texts are
    // handed to them.
    void SetUp() override {
        TrackingTest::SetUp();
        Services::ServiceSettings::Set("dependencies", "checkSeconds", 0.0);
        Services::ServiceSettings::Set("remoteConfig", "fetchSeconds", 0.0);
        Services::ServiceSettings::Set("push", "tokenSeconds", 0.0);
        // Answers false for the one text that the bad-value test sends, playing an ad module that
        // refuses its configuration.
        FBRemoteConfigManager::ApplyInterAdConfig = [this](const std::string& text) {
            inter.push_back(text);
            return text.find("not json") == std::string::npos;
        };
        FBRemoteConfigManager::ApplyBannerAdConfig = [this](const std::string& text) {
            banner.push_back(text);
            return true;
        };
        // Read at each question, so a test can change lastChapter without running the manager
        // again.
        FBRemoteConfigManager::LastChapterId = [this] { return lastChapter; };
    }
    // The hooks are static and capture this fixture. They are cleared only after the manager is
    // destroyed and one more frame has run, and before the fixture goes away.
    void TearDown() override {
        FBRemoteConfigManager::DestoryInstance();
        Frames(1);
        FBRemoteConfigManager::ApplyInterAdConfig = nullptr;
        FBRemoteConfigManager::ApplyBannerAdConfig = nullptr;
        FBRemoteConfigManager::LastChapterId = nullptr;
        TrackingTest::TearDown();
    }
    // The values and the result must be set before Init, which starts the only fetch of the run.
    // The ten frames then let it complete before the caller looks at the fields.
    FBRemoteConfigManager& Run(const nlohmann::json& values, const char* result = "success") {
        Services::ServiceSettings::Set("remoteConfig", "values", values);
        Services::ServiceSettings::Set("remoteConfig", "fetchResult", result);
        FBRemoteConfigManager* manager = FBRemoteConfigManager::Instance();
        manager->Init();
        Frames(10);
        return *manager;
    }
    static std::string Setting(const char* key) {
        // The marker tells a key that was never stored from one stored as an empty text.
        return Framework::Components::Get<Framework::SettingComponent>()->GetString(key, "<none>");
    }

    std::vector<std::string> inter, banner;
    std::optional<int32_t> lastChapter = 5;
};

TEST_F(RemoteConfigTest, OfflineTheDefaultsHoldAndNoChapterIsAnnounced) {
    FBRemoteConfigManager& m = Run(nlohmann::json::object(), "error");
    // Ready means that the attempt is over, not that it brought values: a failed fetch also sets
    // it.
    EXPECT_TRUE(m.configReady);
    EXPECT_EQ(m.PurchaseGuideLimit, 1);
    EXPECT_EQ(m.evaluationShouldShow, FBRemoteConfigManager::DefaultScoreGuide);
    EXPECT_EQ(m.newVersionDialogShouldShow, FBRemoteConfigManager::DefaultNewVersionModel);
    EXPECT_TRUE(logs.Has("Fetch failed for unknown reason"));
    // The ads have no default here, so their hooks hear nothing unless a value was fetched.
    EXPECT_TRUE(inter.empty() && banner.empty());
    // The five defaults, byte for byte, as the service hands them back.
    auto& config = Services::ServiceLocator::RemoteConfig();
    EXPECT_EQ(config.GetLong("kPurchaseGuideLimit"), 1);
    EXPECT_EQ(
        config.GetString("kNewChapterStoryHasUpdate"),
        R"({"iOS":{"checkUpdate":1,"latestChapter":20},"Android":{"checkUpdate":1,"latestChapter": 20}})");
    EXPECT_EQ(config.GetString("KRecordRegionFiltering"),
              R"({"iOS":{"regions":[]},"Android":{"regions":[]}})");
    EXPECT_EQ(config.GetString("KScoreGuideShouldShow"), FBRemoteConfigManager::DefaultScoreGuide);
    EXPECT_TRUE(Services::ServiceLocator::Crash().ReportsUncaughtExceptionsAsFatal());

    // Chapters 1 and 19 are below the default text's latestChapter of 20 and still announce
    // nothing. Only a fetched value may do so, or an offline player would be promised chapters.
    const struct {
        std::optional<int32_t> last;
        bool updated;
    } cases[] = {{1, false}, {19, false}, {20, false}, {std::nullopt, false}};
    for (const auto& c : cases) {
        lastChapter = c.last;
        EXPECT_EQ(m.NewChapterHasUpadated(), c.updated) << (c.last ? *c.last : -1);
    }
    // The default region list is empty, and an empty list lets every region record.
    EXPECT_TRUE(m.RegionCanRecord("us"));
}

TEST_F(RemoteConfigTest, AFetchedLatestChapterAboveTheStoryLinesAnnouncesNewChapters) {
    FBRemoteConfigManager& m =
        Run({{"kNewChapterStoryHasUpdate", R"({"Android":{"checkUpdate":1,"latestChapter":6}})"}});
    lastChapter = 5;
    EXPECT_TRUE(m.NewChapterHasUpadated());
    // The comparison is strict: latest chapter 6 is news after chapter 5 but not after chapter 6.
    lastChapter = 6;
    EXPECT_FALSE(m.NewChapterHasUpadated());
}

TEST_F(RemoteConfigTest, UnavailableDependenciesFetchNothing) {
    Services::ServiceSettings::Set("dependencies", "status", 3);
    // A value of 7 is ready to be fetched, so a PurchaseGuideLimit that stays at 1 shows that no
    // fetch took place.
    FBRemoteConfigManager& m = Run({{"kPurchaseGuideLimit", 7}});
    EXPECT_FALSE(m.configReady);
    EXPECT_EQ(static_cast<int>(m.dependencyStatus), 3);
    EXPECT_EQ(m.PurchaseGuideLimit, 1);
    // Not even the defaults reach the service when the dependencies are unavailable.
    EXPECT_TRUE(Services::ServiceLocator::RemoteConfig().Keys().empty());
    EXPECT_EQ(Setting("FCMtoken"), "<none>");
    lastChapter = 3;
    EXPECT_FALSE(m.NewChapterHasUpadated()) << "nothing fetched announces nothing";
}

TEST_F(RemoteConfigTest, FetchedValuesReachTheirFieldsAndTheAds) {
    const nlohmann::json values = {
        {"kPurchaseGuideLimit", 4294967301LL},  // 2^32 + 5: the low 32 bits
        {"KScoreGuideShouldShow", R"({"android":{"version":3,"should_show":true}})"},
        {"kNewChapterStoryHasUpdate", R"({"Android":{"checkUpdate":0,"latestChapter":99}})"},
        {"KRecordRegionFiltering", R"({"Android":{"regions":["US","GB"]}})"},
        {"KInterAdConfig", R"({"Android":{"cd":120}})"},
        {"KBannerAdConfig", R"({"Android":{"ads":0}})"},
    };
    FBRemoteConfigManager& m = Run(values);
    EXPECT_EQ(m.PurchaseGuideLimit, 5);
    // This value is kept as the raw text; the manager does not reduce it to its fields.
    EXPECT_EQ(m.evaluationShouldShow, values["KScoreGuideShouldShow"]);
    // Far below the fetched 99, so only the checkUpdate of 0 can hold the answer back.
    lastChapter = 1;
    EXPECT_FALSE(m.NewChapterHasUpadated()) << "checkUpdate 0";
    EXPECT_TRUE(m.RegionCanRecord("US"));
    EXPECT_TRUE(m.RegionCanRecord("GB"));
    // Once a list is there, regions are matched with their case. Under the empty default the same
    // us was let through.
    EXPECT_FALSE(m.RegionCanRecord("us"));
    EXPECT_EQ(inter, std::vector<std::string>{R"({"Android":{"cd":120}})"});
    // The model takes the text because the hook accepted it; the bad-value test shows it staying
    // empty after a refusal.
    EXPECT_EQ(m.AdInterConfigModel, R"({"Android":{"cd":120}})");
    EXPECT_EQ(banner, std::vector<std::string>{R"({"Android":{"ads":0}})"});
    EXPECT_TRUE(logs.Has("Fetch completed successfully!"));
    EXPECT_TRUE(logs.Has("KBannerAdConfig == {\"Android\":{\"ads\":0}}"));

    // One fetch a run: nothing asks again.
    Services::ServiceSettings::Set("remoteConfig", "values", {{"kPurchaseGuideLimit", 9}});
    // The service now offers 9. Sixty more frames would give a repeated fetch time to bring it in.
    Frames(60);
    EXPECT_EQ(m.PurchaseGuideLimit, 5);
}

TEST_F(RemoteConfigTest, ABadValueKeepsThePreviousModelAndTheNextKeysStillRead) {
    // Each value fails in its own way: broken JSON, a text where a list belongs, and a text that
    // the hook refuses. The last one has no Android part but is still handed over, since judging
    // it is left to the banner hook.
    const nlohmann::json values = {
        {"kNewChapterStoryHasUpdate", "{not json"},
        {"KRecordRegionFiltering", R"({"Android":{"regions":"US"}})"},
        {"KInterAdConfig", "not json"},
        {"KBannerAdConfig", R"({"IOS":{"ads":0}})"},
    };
    FBRemoteConfigManager& m = Run(values);
    lastChapter = 19;
    EXPECT_FALSE(m.NewChapterHasUpadated()) << "the previous model (nothing announced) stays";
    EXPECT_EQ(m.newChapterStoryHasUpdate, FBRemoteConfigManager::DefaultChapterUpdate);
    EXPECT_TRUE(m.RegionCanRecord("FR")) << "no region model was taken";
    // The hook answered false, so the refused text is not kept as the model.
    EXPECT_TRUE(m.AdInterConfigModel.empty());
    EXPECT_EQ(banner.size(), 1u) << "read after the bad values";
    // One error for each of the first three keys and none for the banner.
    EXPECT_EQ(logs.Count("does not read", Engine::LogLevel::Error), 3);
}

TEST_F(RemoteConfigTest, ThePushTokenGoesToTheSettingStoreAndNeverToTheLog) {
    Services::ServiceSettings::Set("push", "token", "tok-secret-4711");
    FBRemoteConfigManager& m = Run(nlohmann::json::object());
    EXPECT_EQ(Setting("FCMtoken"), "tok-secret-4711");
    EXPECT_EQ(FBRemoteConfigManager::FCMtoken(), "tok-secret-4711");
    EXPECT_TRUE(logs.Has("Received Registration Token: "));
    // Called directly, as a token issued anew during the run would arrive. It replaces the stored
    // one.
    m.OnTokenReceived("tok-second-0815");
    EXPECT_EQ(Setting("FCMtoken"), "tok-second-0815") << "the last token wins";
    // The log may say that a token came, as the line checked above does, but no line may carry its
    // value. Part of each token is enough to search for, so a shortened one is caught as well.
    for (const std::string& line : logs.lines) {
        EXPECT_EQ(line.find("tok-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("tok-second"), std::string::npos) << line;
    }
}

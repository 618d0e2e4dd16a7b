/*
 * Exercises the local remote config through its fetch, wait and activate sequence. Fetch answers
 * through a callback after a simulated delay and holds new values aside; Activate puts them in
 * force at once. Reads fall through layers: activated remote values, the game's SetDefaults, the
 * defaults from the settings, then an empty static value.
 */
#include <optional>
#include <string>

#include "LocalServiceFixture.h"
#include "engine/time/WallClock.h"
#include "services/remoteconfig/LocalRemoteConfig.h"

using namespace Services;
using nlohmann::json;

namespace {

class RemoteConfigTest : public LocalServiceFixture {
  protected:
    void SetUp() override {
        LocalServiceFixture::SetUp();
        config.SetDefaults(
            {{"kPurchaseGuideLimit", 1},
             {"kNewChapterStoryHasUpdate", R"({"Android":{"checkUpdate":1,"latestChapter": 20}})"},
             {"flag", true}});
    }
    LocalRemoteConfig config;
};

TEST_F(RemoteConfigTest, ALateFetchLeavesTheDefaultsUntilActivation) {
    Set("remoteConfig", "fetchSeconds", 10.0);
    Set("remoteConfig", "values",
        {{"kPurchaseGuideLimit", 3}, {"KBannerAdConfig", {{"Android", {{"ads", 0}}}}}, {"flag", "no"}});

    std::optional<FetchResult> result;
    int64_t answeredAt = 0;
    config.Fetch(0, [&](FetchResult r) {
        result = r;
        // Taken inside the callback, so it can be compared exactly with the fetch time the service
        // stores.
        answeredAt = Engine::WallClock::UtcNowMillis();
    });
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Pending);
    // The fetch takes 10 seconds: at 9.5 nothing has changed, and 9.5 + 0.6 = 10.1 is past it.
    Seconds(9.5);
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(config.GetLong("kPurchaseGuideLimit"), 1);
    EXPECT_TRUE(config.GetBool("flag"));
    EXPECT_EQ(config.GetString("KBannerAdConfig"), "");

    Seconds(0.6);
    ASSERT_EQ(result, FetchResult::Completed);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.Info().fetchTimeMillis, answeredAt);
    EXPECT_EQ(config.GetLong("kPurchaseGuideLimit"), 1) << "fetched values wait for activation";

    std::optional<bool> changed;
    config.Activate([&](bool c) { changed = c; });
    EXPECT_EQ(config.GetLong("kPurchaseGuideLimit"), 3) << "activation applies at once";
    EXPECT_EQ(config.GetValue("kPurchaseGuideLimit").Source(), ConfigValueSource::Remote);
    EXPECT_EQ(json::parse(config.GetString("KBannerAdConfig")), (json{{"Android", {{"ads", 0}}}}));
    EXPECT_FALSE(config.GetBool("flag"));
    EXPECT_EQ(config.GetValue("kNewChapterStoryHasUpdate").Source(), ConfigValueSource::Default);
    // The values switched inside Activate; a frame is still run before its callback's answer is
    // read.
    Frames(1);
    EXPECT_EQ(changed, true);
}

TEST_F(RemoteConfigTest, FailedFetchesChangeNoValue) {
    struct Case {
        const char* result;
        FetchResult outcome;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    const Case cases[] = {
        {"error", FetchResult::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
        {"throttled", FetchResult::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled},
        {"cancelled", FetchResult::Cancelled, LastFetchStatus::NoFetchYet, FetchFailureReason::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // A new object for each case keeps the status and throttle of one case out of the next.
        LocalRemoteConfig fresh;
        fresh.SetDefaults({{"kPurchaseGuideLimit", 1}});
        Set("remoteConfig", "fetchResult", c.result);
        Set("remoteConfig", "values", {{"kPurchaseGuideLimit", 7}});
        std::optional<FetchResult> result;
        fresh.Fetch(0, [&](FetchResult r) { result = r; });
        Seconds(1);
        EXPECT_EQ(result, c.outcome);
        EXPECT_EQ(fresh.Info().lastFetchStatus, c.status);
        EXPECT_EQ(fresh.Info().lastFetchFailureReason, c.reason);
        // Activating shows that a failed fetch set nothing aside: otherwise the 7 would replace
        // the default 1 here.
        fresh.Activate();
        EXPECT_EQ(fresh.GetLong("kPurchaseGuideLimit"), 1);
    }
}

TEST_F(RemoteConfigTest, AThrottledServiceRefusesAtOnceUntilTheThrottleEnds) {
    Set("remoteConfig", "fetchResult", "throttled");
    Set("remoteConfig", "throttleSeconds", 60.0);
    config.Fetch(0, [](FetchResult) {});
    Seconds(1);
    int64_t end = config.Info().throttledEndTimeMillis;
    // The throttle counts from the moment of refusal. One second has passed since the call and
    // about 59.5 of the 60 remain, so the refusal came about 0.5 seconds after the call.
    EXPECT_NEAR(static_cast<double>(end - Engine::WallClock::UtcNowMillis()), 59500.0, 100.0);

    Set("remoteConfig", "fetchResult", "success");
    std::optional<FetchResult> result;
    config.Fetch(0, [&](FetchResult r) { result = r; });
    // The service would succeed now, yet one frame is enough for the answer Faulted: during the
    // throttle the fetch delay is not waited out.
    Frames(1);
    EXPECT_EQ(result, FetchResult::Faulted);
    Seconds(60);
    result.reset();
    config.Fetch(0, [&](FetchResult r) { result = r; });
    Seconds(1);
    EXPECT_EQ(result, FetchResult::Completed);
}

TEST_F(RemoteConfigTest, TypedReadsOfTexts) {
    struct Case {
        const char* text;
        bool b;
        int64_t l;
        double d;
    };
    // For a boolean, 42 is false while 1 is true, so being non-zero is not enough. Numbers ignore
    // blanks around them and accept exponents, so " 1e3 " is 1000; a long drops the fraction, so
    // 3.9 is 3. Text that is no number reads as 0, and StringValue keeps the text as given, blanks
    // included.
    const Case cases[] = {
        {"true", true, 0, 0},  {"1", true, 1, 1},      {"no", false, 0, 0},          {"42", false, 42, 42},
        {"-7", false, -7, -7}, {"3.9", false, 3, 3.9}, {" 1e3 ", false, 1000, 1000}, {"{}", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ConfigValue v(c.text, ConfigValueSource::Remote);
        EXPECT_EQ(v.BooleanValue(), c.b);
        EXPECT_EQ(v.LongValue(), c.l);
        EXPECT_DOUBLE_EQ(v.DoubleValue(), c.d);
        EXPECT_EQ(v.StringValue(), c.text);
    }
}

TEST_F(RemoteConfigTest, ShippedDefaultsSitUnderTheGamesDefaults) {
    Set("remoteConfig", "defaults", {{"flag", false}, {"shipped", "from the file"}});
    EXPECT_TRUE(config.GetBool("flag"));
    EXPECT_EQ(config.GetString("shipped"), "from the file");
    EXPECT_EQ(config.GetValue("missing").Source(), ConfigValueSource::Static);
    EXPECT_EQ(config.GetString("missing"), "");
    // Keys of both default layers are merged, flag once although both hold it, and sorted. Having
    // read missing above does not add it.
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"flag", "kNewChapterStoryHasUpdate",
                                                       "kPurchaseGuideLimit", "shipped"}));
}

}  // namespace

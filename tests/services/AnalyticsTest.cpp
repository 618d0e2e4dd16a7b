/*
 * Feeds events to three local collectors and checks the JSON lines they leave on disk. Analytics
 * and attribution hold events tracked before Start, so a start record comes first in the file and
 * the waiting events follow it. The revenue collector has no start step, and its file is read
 * without a flush. Masking is checked from both sides: the field must hold the masked form, and
 * the raw text must not contain the secret.
 */
#include <memory>
#include <string>

#include "LocalServiceFixture.h"
#include "engine/time/WallClock.h"
#include "services/analytics/LocalAnalyticsCollector.h"
#include "services/analytics/LocalAttribution.h"
#include "services/analytics/LocalRevenueAnalytics.h"
#include "services/core/Secrets.h"
#include "services/core/ServiceState.h"

using namespace Services;
using nlohmann::json;

namespace {

// Both values are searched for in the raw file text, so they have to be strings that no other
// field could contain.
const std::string kAppId = "0123456789abcdef0123456789abcdef";
const std::string kServer = "https://collector.example.invalid/sync";

using AnalyticsTest = LocalServiceFixture;

TEST_F(AnalyticsTest, EventsAreAppendedAsLinesAndSecretsAreMasked) {
    LocalAnalyticsCollector collector;
    collector.Track("device_active");  // before the start: waits for it
    EXPECT_EQ(collector.Buffered(), 1u);
    // FilePath answers before Start, while the file itself must not exist until there is something
    // to write.
    EXPECT_FALSE(std::filesystem::exists(collector.FilePath()));

    collector.Start(kAppId, kServer);
    // The fixture's clock is manual and no frame runs between this read and Track, so the event's
    // time can be compared for equality.
    int64_t now = Engine::WallClock::UtcNowMillis();
    collector.Track("level_start", {{"user_level", 12},
                                    {"ratio", 0.5},
                                    {"source", "home"},
                                    {"password", "hunter2"},
                                    {"nested", {{"authToken", "abc123"}}}});

    collector.Flush();
    auto lines = ReadLines(collector.FilePath());
    // The start record, the event that waited, then the one tracked after the start.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["type"], "start");
    EXPECT_EQ(lines[0]["appId"], Secrets::Mask(kAppId));
    EXPECT_EQ(lines[0]["serverUrl"], Secrets::Mask(kServer));
    EXPECT_EQ(lines[1]["event"], "device_active");
    EXPECT_EQ(lines[2]["event"], "level_start");
    EXPECT_EQ(lines[2]["time"], now);
    const json& p = lines[2]["properties"];
    EXPECT_EQ(p["user_level"], 12);
    EXPECT_EQ(p["ratio"], 0.5);
    EXPECT_EQ(p["source"], "home");
    // Masking goes by the key and reaches into nested objects; plain keys such as source keep
    // their value.
    EXPECT_EQ(p["password"], Secrets::Mask("hunter2"));
    EXPECT_EQ(p["nested"]["authToken"], Secrets::Mask("abc123"));

    // The field checks would miss a secret that leaked into some other field, so the whole text is
    // searched as well.
    std::string text = ReadText(collector.FilePath());
    for (const std::string& secret : {kAppId, kServer, std::string("hunter2"), std::string("abc123")})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

TEST_F(AnalyticsTest, AutomaticEventsFollowInstallStartAndBackground) {
    {
        // The scope ends the first run before the second begins. Nothing flushes this collector by
        // hand, yet its last app_start must still come before the next run's events.
        LocalAnalyticsCollector collector;
        collector.Start(kAppId, kServer);
        collector.EnableAutoEvents(AutoEvents::kAppStart | AutoEvents::kAppEnd | AutoEvents::kAppInstall);
        Frames(1);
        Engine::Application::NotifyPause(true);
        Frames(1);
        Engine::Application::NotifyPause(false);
        Frames(1);
    }
    // Stands for a process restart: the second collector has to learn from the stored state that
    // the install was already reported.
    ServiceState::Reload();
    LocalAnalyticsCollector nextRun;
    nextRun.Start(kAppId, kServer);
    nextRun.EnableAutoEvents(AutoEvents::kAppStart | AutoEvents::kAppInstall);

    nextRun.Flush();
    std::vector<std::string> names;
    // Both runs append to the same file, so start records lie between the events and are skipped.
    for (auto& l : ReadLines(nextRun.FilePath()))
        if (l["type"] == "event") names.push_back(l["event"]);
    // The first run gives app_install and app_start, the pause app_end, and the resume another
    // app_start. The second run adds only app_start, since an install counts once.
    EXPECT_EQ(names,
              (std::vector<std::string>{"app_install", "app_start", "app_end", "app_start", "app_start"}));
}

TEST_F(AnalyticsTest, RevenueCollectorWritesImpressionsAndPurchases) {
    LocalRevenueAnalytics revenue;
    revenue.LogEvent("ad_impression", {{"ad_platform", "local"}, {"value", 0.012}, {"currency", "USD"}});
    revenue.LogPurchase({"order-1", "EUR", 4.99, "com.drelk.coins.small"});
    revenue.LogPurchase({"order-2", "", 1.0, "broken"});  // no currency: dropped

    auto lines = ReadLines(revenue.FilePath());
    // Three calls but two lines, because the purchase without a currency leaves none.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "ad_impression");
    EXPECT_EQ(lines[0]["properties"]["value"], 0.012);
    EXPECT_EQ(lines[1]["type"], "purchase");
    // Comparing the whole object also fails on an extra or renamed field, and pins which purchase
    // value goes under which key.
    EXPECT_EQ(lines[1]["properties"], (json{{"transaction_id", "order-1"},
                                            {"currency", "EUR"},
                                            {"value", 4.99},
                                            {"item_id", "com.drelk.coins.small"}}));
}

TEST_F(AnalyticsTest, AttributionMasksItsTokenAndAttachesGlobalParameters) {
    LocalAttribution attribution;
    attribution.TrackEvent(AttributionEvent("k9tqmb"));  // before the start: waits
    attribution.TrackEvent(AttributionEvent(""));        // no token: dropped

    AttributionConfig config;
    config.appToken = "abcdef123456";
    config.accountId = "1234567890123456";
    config.logLevel = AttributionLogLevel::Suppress;
    attribution.Start(config);
    // Added after Start, yet expected on the k9tqmb event tracked before it. Start therefore must
    // not write the waiting events at once; they have to stay open to new globals until a later
    // step.
    attribution.AddGlobalCallbackParameter("ta_distinct_id", "device-1");
    AttributionEvent paid("p4ymnt");
    paid.SetRevenue(4.99, "USD");
    paid.transactionId = "order-1";
    paid.AddCallbackParameter("productId", "coins.small");
    attribution.TrackEvent(paid);
    Frames(1);
    attribution.Flush();

    auto lines = ReadLines(attribution.FilePath());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["appToken"], Secrets::Mask(config.appToken));
    EXPECT_EQ(lines[0]["accountId"], Secrets::Mask(config.accountId));
    // The config never sets an environment, so this pins the default.
    EXPECT_EQ(lines[0]["environment"], "production");
    EXPECT_EQ(lines[0]["logLevel"], "suppress");
    EXPECT_EQ(lines[1]["token"], "k9tqmb");
    EXPECT_EQ(lines[1]["callbackParameters"]["ta_distinct_id"], "device-1")
        << "globals added right after the start count";
    EXPECT_EQ(lines[2]["token"], "p4ymnt");
    EXPECT_EQ(lines[2]["revenue"], 4.99);
    EXPECT_EQ(lines[2]["transactionId"], "order-1");
    // The event's own parameter and the global one end up in a single object.
    EXPECT_EQ(lines[2]["callbackParameters"],
              (json{{"productId", "coins.small"}, {"ta_distinct_id", "device-1"}}));
    std::string text = ReadText(attribution.FilePath());
    EXPECT_EQ(text.find(config.appToken), std::string::npos);
    EXPECT_EQ(text.find(config.accountId), std::string::npos);
}

TEST_F(AnalyticsTest, SwitchedOffCollectorsWriteNothing) {
    // The settings are changed before any collector is built. The analytics switch covers the
    // revenue collector too, while attribution has its own.
    Set("analytics", "enabled", false);
    Set("attribution", "enabled", false);
    LocalAnalyticsCollector collector;
    collector.Start(kAppId, kServer);
    collector.Track("level_start");
    LocalRevenueAnalytics revenue;
    revenue.LogEvent("ad_impression");
    LocalAttribution attribution;
    attribution.Start({"abcdef123456", AttributionEnvironment::Production, AttributionLogLevel::Info, ""});
    attribution.TrackEvent(AttributionEvent("k9tqmb"));
    // A frame and the flushes still run, so that a delayed write would show up as a file.
    Frames(1);
    collector.Flush();
    attribution.Flush();
    EXPECT_FALSE(std::filesystem::exists(collector.FilePath()));
    EXPECT_FALSE(std::filesystem::exists(revenue.FilePath()));
    EXPECT_FALSE(std::filesystem::exists(attribution.FilePath()));
}

}  // namespace

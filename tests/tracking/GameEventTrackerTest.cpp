/*
 * Checks which events leave the tracker, when, and with which properties. Events with text
 * properties wait in PendingEvents until IsInitialized is set and FlushPending runs, while events
 * with object properties go out at once and get the common properties added. A region and language
 * rule then decides whether the collector hears an event; attribution tokens pass regardless of
 * it. The flag and the queue are static, so tests that need the queue clear the flag first.
 * Results are read back through Events() and Tokens().
 */
#include <string>
#include <vector>

#include "TrackingFixture.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"

using namespace DrelkGame;

namespace {

using GameEventTrackerTest = TrackingTest;

// Texts wait for the shell's start-up and then leave once, in the order raised; object-path
// events go at once.
TEST_F(GameEventTrackerTest, StringEventsWaitAndLeaveOnceInOrderObjectEventsGoAtOnce) {
    GameEventTracker::IsInitialized = false;
    GameEventTracker::TrackDeviceActive();
    GameEventTracker::TrackLoadingPageEnter();
    GameEventTracker::TrackLoadingPageShow(1);
    GameEventTracker::TrackChapterComingSoon();
    std::vector<TrackedEvent> sent = Events();
    // Raised last, yet the only one to arrive, because it takes the object path.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "chapter_comingsoon");
    EXPECT_TRUE(Tokens().empty()) << "queued tokens wait with their events";

    GameEventTracker::IsInitialized = true;
    GameEventTracker::FlushPending();
    // The second flush must find an empty queue; otherwise the three waiting names would appear
    // twice below.
    GameEventTracker::FlushPending();
    std::vector<std::string> names;
    for (const TrackedEvent& e : Events()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"chapter_comingsoon", "device_active", "loading_page_enter",
                                               "loading_page_show"}));
    EXPECT_EQ(Events("loading_page_show")[0].properties, (nlohmann::json{{"time", "1"}}))
        << "the string path adds no common properties";
    // Four events but two tokens: not every event has one, and those that do keep the order in
    // which they were raised.
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"k9tqmb", "z2npfu"}));
    EXPECT_TRUE(GameEventTracker::PendingEvents.empty());
}

// Consent may never come: the queue keeps the newest 500 and says once that it drops.
TEST_F(GameEventTrackerTest, TheQueueKeepsTheNewestFiveHundred) {
    GameEventTracker::IsInitialized = false;
    for (int i = 0; i < 520; ++i) GameEventTracker::TrackStrings("e" + std::to_string(i));
    ASSERT_EQ(GameEventTracker::PendingEvents.size(), GameEventTracker::kMaxPending);
    // 520 events into 500 places: e0 to e19 are dropped from the front, which leaves e20 to e519.
    EXPECT_EQ(GameEventTracker::PendingEvents.front().path, "e20");
    EXPECT_EQ(GameEventTracker::PendingEvents.back().path, "e519");
    // Twenty events are dropped but only the first drop is logged, so a long wait does not flood
    // the log.
    EXPECT_EQ(logs.Count("the pending queue is full"), 1);
}

struct RegionCase {
    const char* region;
    Framework::Language language;
    bool collected;
};

TEST_F(GameEventTrackerTest, TheCollectorHearsOnlyTheUsRegionOrEnglish) {
    // Either condition is enough: US with French passes, and so does DE with English. The last row
    // shows that the region is compared with its case, since us does not count as US.
    const RegionCase cases[] = {{"US", Framework::Language::French, true},
                                {"DE", Framework::Language::English, true},
                                {"DE", Framework::Language::German, false},
                                {"us", Framework::Language::German, false}};
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    ASSERT_NE(localization, nullptr);
    size_t collected = 0, tokens = 0;
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(std::string(c.region) + " " + std::to_string(static_cast<int>(c.language)));
        Services::ServiceSettings::Set("device", "regionCode", c.region);
        localization->SetLanguage(c.language);
        GameEventTracker::TrackMainPageEnter();
        GameEventTracker::TrackStrings("plain");
        // Running totals, as nothing is cleared between rows: the events stand at 2, 4, 4, 4 while
        // the tokens go 1, 2, 3, 4.
        collected += c.collected ? 2 : 0;
        EXPECT_EQ(Events().size(), collected);
        EXPECT_EQ(Tokens().size(), ++tokens) << "a token reaches the attribution service whatever the rule";
    }
}

// "user_level" and "chapter" join every object-path event unless the caller set them; without a
// player there is no "chapter".
TEST_F(GameEventTrackerTest, CommonPropertiesNeverOverwriteTheCallers) {
    GameEventTracker::Track("bare");
    EXPECT_EQ(Events("bare")[0].properties, (nlohmann::json{{"user_level", 1}}));

    TrackerGameState::Get().storyLineHistoryCount = [] { return std::optional<int32_t>(3); };
    // The caller's level is text where the common one is a number, and it still wins: the key
    // alone decides, not the type.
    GameEventTracker::Track("own", TrackObjectMap{{"user_level", "mine"}, {"chapter", 9}});
    GameEventTracker::Track("common");
    EXPECT_TRUE(SameForms({{"user_level", "mine"}, {"chapter", 9}}, Events("own")[0].properties));
    EXPECT_TRUE(SameForms({{"user_level", 1}, {"chapter", 3}}, Events("common")[0].properties));
}

TEST_F(GameEventTrackerTest, AdCountersStartFromNothing) {
    GameEventTracker::CountAdShow();
    // A counter that was never stored counts as 0, so the first show gives 1. Shows and clicks
    // have separate keys.
    EXPECT_EQ(Engine::Preferences::GetInt("kAdTotalShowCountKey"), 1);
    GameEventTracker::CountAdClick();
    GameEventTracker::CountAdClick();
    EXPECT_EQ(Engine::Preferences::GetInt("kAdTotalClickCountKey"), 2);
    EXPECT_TRUE(Events().empty());
}

}  // namespace

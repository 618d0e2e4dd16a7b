#include <set>
#include <string>

#include "TrackingFixture.h"
#include "support/TextFile.h"
#include "tracking/revenue/Decimal.h"

using namespace DrelkGame;

namespace {

class RevenueMilestonesTest : public TrackingTest {
  protected:
    void AfterStart() override {
        TrackerGameState::Get().lifetimeDay = [this] { return day; };
        GameEventTracker::EventConfig = &config;
    }
    static Decimal D(const char* text) { return *Decimal::Parse(text); }
    UserArpManager& Arp() { return UserArpManager::Instance(); }

    UserAjustEventConfig config;
    int32_t day = 1;
};

TEST(DecimalTest, AddsExactlyAndKeepsItsNotation) {
    EXPECT_EQ((Decimal::FromDouble(0.1) + Decimal::FromDouble(0.2)).ToString(), "0.3");
    EXPECT_EQ(Decimal::FromDouble(0.3f, 7).ToString(), "0.3") << "the float nearest 0.3 read to 7 digits";
    EXPECT_EQ(Decimal::FromDouble(4.99).ToString(), "4.99");
    EXPECT_EQ(Decimal::FromDouble(1234567.0).ToString(), "1234567");
    EXPECT_EQ((*Decimal::Parse("-1.50") + *Decimal::Parse("0.25")).ToString(), "-1.25");
    EXPECT_EQ(Decimal::Parse("0.0000000000000000000000000001")->ToString(), "0.0000000000000000000000000001");
    EXPECT_TRUE(*Decimal::Parse("0.30") == *Decimal::Parse("0.3"));
    EXPECT_TRUE(*Decimal::Parse("0.35") < *Decimal::Parse("0.351"));
    for (const char* bad : {"", "-", ".", "1.", "1e5", "1,5", " 1", "0x1", "1.2.3"})
        EXPECT_FALSE(Decimal::Parse(bad)) << bad;
}

// Ad 0.2 and purchase 0.15 reach a target of 0.35 counting both kinds, not counting ads alone; the
// sums are stored exactly.
TEST_F(RevenueMilestonesTest, KindsSelectWhichSumsCount) {
    config.arpEvents = {{"ads_only", "adonly", "", 0.35f, 1},
                        {"both", "both35", "", 0.35f, 3},
                        {"none_at_zero", "none00", "", 0.0f, 0}};
    Arp().RecordArp(ArpType::AD, D("0.2"));
    Arp().RecordArp(ArpType::IAP, Decimal::FromDouble(0.15));
    Arp().RecordArp(ArpType::NONE, D("9"));
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"none00", "both35"}));
    EXPECT_EQ(Engine::Preferences::GetString("user_arp_AD"), "0.2");
    EXPECT_EQ(Engine::Preferences::GetString("user_arp_IAP"), "0.15");
    EXPECT_FALSE(Engine::Preferences::HasKey("user_arp_NONE"));
    EXPECT_EQ(Engine::Preferences::GetInt("adjust_recorded_both35"), 1);
    EXPECT_TRUE(Events().empty()) << "milestones never reach the analytics collector";

    Arp().RecordArp(ArpType::AD, D("0.1"));
    EXPECT_EQ(Engine::Preferences::GetString("user_arp_AD"), "0.3");
    EXPECT_EQ(Tokens().size(), 2u) << "a reported token is not sent again";
}

// The mark belongs to the token: two milestones sharing one report once, under the first reached.
TEST_F(RevenueMilestonesTest, ATokenSharedByTwoMilestonesIsReportedOnce) {
    config.arpEvents = {
        {"first", "shared", "", 1.0f, 3}, {"second", "shared", "", 2.0f, 3}, {"untokened", " ", "", 0.5f, 3}};
    Arp().RecordArp(ArpType::IAP, D("2"));
    EXPECT_EQ(Tokens(), std::vector<std::string>{"shared"});
    EXPECT_EQ(logs.Count("desc=first"), 1);
    EXPECT_EQ(logs.Count("desc=second"), 0);
    EXPECT_EQ(logs.Count("UserArpManager#RecordArp name=untokened"), 1)
        << "logged when reached, nothing sent";
}

// The first-day lists count on lifetime day 1 only; an ad count equal to its target is reached.
TEST_F(RevenueMilestonesTest, FirstDayListsCountOnlyOnDayOne) {
    config.arpEventsDay0 = {{"day0", "day0rv", "", 0.3f, 1}};
    config.adIpuEvents = {{"five", "ads005", "", 5}};
    config.adIpuEventsDay0 = {{"day0ads", "ads0d1", "", 1}};
    day = 2;
    Arp().RecordArp(ArpType::AD, D("0.3"));
    Arp().OnAdCountChanged(4);
    EXPECT_TRUE(Tokens().empty());
    Arp().OnAdCountChanged(5);
    EXPECT_EQ(Tokens(), std::vector<std::string>{"ads005"});
    day = 1;
    Arp().OnAdCountChanged(5);
    Arp().RecordArp(ArpType::AD, D("0"));
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"ads005", "ads0d1", "day0rv"}));
}

// Without a test config the shipped asset is loaded through the resources (its first-day target
// of 0.3 counts both kinds); a stored sum that does not read counts as 0.
TEST_F(RevenueMilestonesTest, TheShippedAssetLoadsAndABadSumCountsAsNothing) {
    GameEventTracker::EventConfig = nullptr;
    Engine::Preferences::SetString("user_arp_IAP", "1e3");
    Arp().RecordArp(ArpType::IAP, D("0.5"));
    EXPECT_EQ(Engine::Preferences::GetString("user_arp_IAP"), "0.5");
    ASSERT_NE(GameEventTracker::EventConfig, nullptr);
    EXPECT_EQ(Tokens(), std::vector<std::string>{"d0rev3"});
}

// The shipped milestones: revenue of kinds 1, 2 and 3 (two sharing a token), one for the first day
// and two rewarded-ad counts.
TEST(UserAjustEventConfigTest, TheShippedConfigReads) {
    std::string error;
    auto config = UserAjustEventConfig::Parse(
        TestSupport::ReadText(std::string(DRELK_DATA) + "/" + UserAjustEventConfig::kShortPath), &error);
    ASSERT_TRUE(config) << error;
    std::set<int32_t> kinds;
    std::set<std::string> tokens;
    for (const UserArpEvent& e : config->arpEvents) {
        kinds.insert(e.arpType);
        tokens.insert(e.adjustEventAndroid);
    }
    EXPECT_EQ(kinds, (std::set<int32_t>{1, 2, 3}));
    EXPECT_EQ(tokens.size() + 1, config->arpEvents.size()) << "two share a token";
    EXPECT_EQ(config->arpEventsDay0.size(), 1u);
    EXPECT_EQ(config->adIpuEvents.size(), 2u);
    EXPECT_FALSE(UserAjustEventConfig::Parse("{\"arpEvents\": 3}"));
    EXPECT_FALSE(UserAjustEventConfig::Parse("{\"adIpuEvents\": [{\"targetCount\": \"five\"}]}"));
}

}  // namespace

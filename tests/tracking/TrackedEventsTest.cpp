/*
 * Calls the operations of GameEventTracker and compares the events, tokens, preferences and
 * command log entries they leave with what is expected. Values an operation does not receive as
 * arguments come from the preferences and from the TrackerGameState hooks that AfterStart() fills
 * with fixed numbers, so an expected property can be traced to its source. The collector's file is
 * read back as JSON, which is why a number and the same number as text count as different results.
 */
#include <functional>
#include <string>

#include "TrackingFixture.h"
#include "foundations/io/CommandMessageLog.h"

using namespace DrelkGame;
using nlohmann::json;

namespace {

class TrackedEventsTest : public TrackingTest {
  protected:
    // Must run on every start, because ending a process replaces TrackerGameState with an empty
    // one; without it the operations after a Restart() would have no shop rows or story position.
    void AfterStart() override {
        // The source of the 8 seen below as current_level and user_level. The cash gain reports
        // the level just won, so it sends 8 - 1 = 7.
        Engine::Preferences::SetInt("next_level", 8);
        TrackerGameState& state = TrackerGameState::Get();
        // Becomes the common "chapter" property, 4 in the coin use case.
        state.storyLineHistoryCount = [] { return std::optional<int32_t>(4); };
        // In the chapter step these come out as chapter 2, scene 3, talk 5 and order 17; the 1002
        // is the chapter id that a cash use sends. Chapter 2 here differs from the common 4, so a
        // mix-up of the two sources would show.
        state.storyPosition = [] { return TrackedStoryPosition{2, 1002, 3, 5, 17}; };
        // Gives the row id, the price and the type number. Type 7 is reported as "vip" and type 1
        // as "other"; for an unknown id the empty result makes the tracker leave out the
        // properties taken from the row.
        state.shopRowByPurchaseId = [](const std::string& id) -> std::optional<TrackedShopRow> {
            if (id == "vip.week") return TrackedShopRow{701, 4.99, 7};
            if (id == "coins.small") return TrackedShopRow{101, 0.99, 1};
            return std::nullopt;
        };
    }
};

// One row of the table: an operation to call and the event it must send. The call is stored and
// not made while the table is built, so that the loop can count the events before it.
struct FormCase {
    const char* what;
    std::function<void()> call;
    const char* event;
    // Compared with SameForms(), so 30 and "30" are not interchangeable, and properties not listed
    // here are allowed.
    json properties;                  // each with its form
    // Needed because SameForms() does not object to extra properties; a key that must not be sent
    // has to be named here.
    std::vector<const char*> absent;  // left out
};

// Each operation's event with every property in its form (int, int text, double, decimal, text),
// the texts marked "if set" left out when empty, and the common properties never replacing the
// operation's own.
TEST_F(TrackedEventsTest, EachOperationSendsItsPropertiesInTheirForms) {
    // The form belongs to the operation and not to the property name: num_int is the integer 30
    // for a coin gain but the text "50" for a cash gain. An empty text is mostly left out, as with
    // click_record, yet a diamond gain sends its empty source_type. In the first task_finished row
    // the caller's chapter 2 stands although the common value is 4, and its diamond cost of 0 is
    // left out, while a level record does send a cost of 0.
    const FormCase cases[] = {
        {"coin gain, the level and chapter from the caller",
         [] { GameEventTracker::TrackCoinGain("level_success", 30, 7, 2, "free_get", "normal_level"); },
         "coin_gain",
         {{"source_type", "level_success"}, {"num_int", 30}, {"current_level", 7}, {"current_chapter", 2}},
         {"gain_type", "level_type"}},
        {"coin use without a source",
         [] { GameEventTracker::TrackCoinUse("", 12); },
         "coin_use",
         {{"current_level", 8}, {"num_int", 12}, {"user_level", 8}, {"chapter", 4}},
         {"source_type"}},
        {"diamond gain keeps an empty source",
         [] { GameEventTracker::TrackDiamondGain("", 5, 0, 0); },
         "diamond_gain",
         {{"source_type", ""}, {"num_int", 5}},
         {}},
        {"silver gain",
         [] { GameEventTracker::TrackSilverGain("first", 40); },
         "sliver_gain",
         {{"source_type", "first"}, {"num_int", 40}, {"current_level", 8}},
         {}},
        {"crystal use",
         [] { GameEventTracker::TrackCrystalUse("gold_vip", 20); },
         "crystal_use",
         {{"source_type", "gold_vip"}, {"num_int", 20}},
         {}},
        {"cash gain reports the level just won",
         [] { GameEventTracker::TrackCashGain(50); },
         "cash_gain",
         {{"num_int", "50"}, {"current_level", "7"}},
         {}},
        {"cash use, the story position's chapter id",
         [] { GameEventTracker::TrackCashUse(60, 3, 33); },
         "cash_use",
         {{"num_int", "60"},
          {"current_level", "8"},
          {"current_chapter", "1002"},
          {"character_id", "3"},
          {"item_id", "33"}},
         {}},
        {"level success without a click",
         [] { GameEventTracker::TrackLevelSuccess(1, 7, "show"); },
         "level_success",
         {{"current_level", 7}, {"action", "show"}, {"type", "1"}},
         {"click_record"}},
        {"bonus level success",
         [] { GameEventTracker::TrackBonusLevelSuccess(2, "", 1, 40); },
         "bonus_level_success",
         {{"order", "1"}, {"type", "2"}, {"coin_number", "40"}},
         {"previous_level"}},
        {"level record, status 2 a loss",
         [] { GameEventTracker::TrackLevelRecord(9, 2, 3, 0); },
         "level_record",
         {{"current_level", 9}, {"status", "fail"}, {"fail_times_int", 3}, {"diamond_cost_int", 0}},
         {}},
        {"game entrance sends only the source",
         [] { GameEventTracker::TrackGameEntrance("goal", "show", "8", "t"); },
         "game_entrance",
         {{"source_type", "goal"}},
         {"action", "current_level", "task_id"}},
        {"booster use",
         [] { GameEventTracker::TrackBoosterUse(2, 8, "normal_level", "self_gain", 1); },
         "booster_use",
         {{"type", 2},
          {"current_level", 8},
          {"level_type", "normal_level"},
          {"get_type", "self_gain"},
          {"num_int", 1}},
         {}},
        {"task finished without diamonds keeps its own chapter",
         [] { GameEventTracker::TrackTaskFinished(1, 300, "free", "", 0, 0, "n", 2, 5, 0); },
         "task_finished",
         {{"coin_cost_int", 300}, {"chapter", 2}, {"chapter_order", 5}},
         {"diamond_cost_int", "task_type"}},
        {"task finished with diamonds",
         [] { GameEventTracker::TrackTaskFinished(1, 0, "", "", 5, 0, "", 2, 5, 0); },
         "task_finished",
         {{"diamond_cost_int", 5}},
         {}},
        {"chapter step from the story position",
         [] { GameEventTracker::TrackChapterStep(); },
         "chapter_step",
         {{"chapter", 2}, {"scene", 3}, {"talk", 5}, {"order", 17}, {"user_level", 8}},
         {}},
        {"todo list click",
         [] { GameEventTracker::TrackTodoListClick("home", "12", ""); },
         "todo_list_click",
         {{"source_type", "home"}, {"task_id", "12"}},
         {"click_record"}},
        {"wardrobe show",
         [] { GameEventTracker::TrackWardrobeShow(3); },
         "wardrobe_show",
         {{"source_type", "3"}},
         {}},
        {"language setting without the language before",
         [] { GameEventTracker::TrackLanguageSetting("show"); },
         "language_setting",
         {{"action", "show"}},
         {"before_lan"}},
        {"rate show",
         [] { GameEventTracker::TrackRateShow(2, std::string("submit"), std::string("5")); },
         "rate_show",
         {{"record", "2"}, {"action", "submit"}, {"star", "5"}},
         {}},
        {"notification status",
         [] { GameEventTracker::TrackNotificationStatus("normal", "3", "click"); },
         "noti_status",
         {{"source", "normal"}, {"type", "3"}, {"action", "click"}},
         {}},
        {"store reward of an unknown product",
         [] { GameEventTracker::TrackStoreReward("fail", "gone.product"); },
         "store_reward",
         {{"reward_status", "fail"}, {"fail_purchase_id", "gone.product"}},
         {"order_id", "type", "product_ID"}},
        {"store reward of a vip product",
         [] { GameEventTracker::TrackStoreReward("success", "vip.week", std::string("o-1")); },
         "store_reward",
         {{"reward_status", "success"}, {"order_id", "o-1"}, {"type", "vip"}, {"product_ID", "701"}},
         {"fail_purchase_id"}},
        {"an error",
         [] { GameEventTracker::TrackLogError("boom [egl]", "at x"); },
         "unity_error",
         {{"condition", "boom [egl]"}, {"stack_trace", "at x"}},
         {"user_level"}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Several rows share an event name, such as task_finished and store_reward, so the check
        // is for one more than before and then looks at the last.
        const size_t before = Events(c.event).size();
        c.call();
        std::vector<TrackedEvent> sent = Events(c.event);
        // Has to be an ASSERT: with nothing sent, the back() below would read from an empty
        // vector.
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_TRUE(SameForms(c.properties, sent.back().properties));
        for (const char* key : c.absent) EXPECT_FALSE(sent.back().properties.contains(key)) << key;
    }
    // The filter is case-sensitive: "boom [egl]" in the last row was sent, and this one leaves the
    // count at 1.
    GameEventTracker::TrackLogError("lost [EGL] context", "at y");
    EXPECT_EQ(Events("unity_error").size(), 1u) << "an error holding \"[EGL]\" is not sent";
    // Goes to the attribution service as a token. It is the only token after the whole table, so
    // none of the rows above sent one.
    GameEventTracker::TrackMainPageEnter();
    EXPECT_EQ(Tokens(), std::vector<std::string>{"b5rkya"});
}

// A payment status and the text it is reported as. 3 has no text of its own and reads "fail", like
// 1.
struct PaymentCase {
    int status;
    const char* text;
};

// Every outcome of a purchase, with the shop row's price, type and id, and the purchase marker
// telling whether the result came in the run that started the purchase.
TEST_F(TrackedEventsTest, StorePaymentReportsStatusShopRowAndErrorPath) {
    const PaymentCase cases[] = {{0, "cancel"}, {1, "fail"}, {2, "success"}, {3, "fail"}};
    // Sets the purchase marker to 0, so the results that arrive in this same run carry error_path
    // "0".
    GameEventTracker::TrackPurchaseStart("vip.week", 3);
    for (const PaymentCase& c : cases) {
        SCOPED_TRACE(c.status);
        // Two prices are involved: num_int is the shop row's 4.99, while local_price_int is the
        // 4.49 passed here with its currency. The reason is passed for every status except
        // success.
        GameEventTracker::TrackStorePayment("vip.week", c.status, 3, "EUR", *Decimal::Parse("4.49"),
                                            c.status == 2 ? std::nullopt : std::optional<std::string>("why"),
                                            std::string("order-7"));
        // Each pass adds one more store_payment event, so the last one belongs to the current
        // case.
        const json p = Events("store_payment").back().properties;
        EXPECT_TRUE(SameForms({{"purchase_id", "vip.week"},
                               {"num_int", 4.99},
                               {"type", "vip"},
                               {"product_ID", "701"},
                               {"payment_status", c.text},
                               {"source_type", "3"},
                               {"local_currency", "EUR"},
                               {"local_price_int", 4.49},
                               {"order_id", "order-7"},
                               {"error_path", "0"}},
                              p));
        // On success the key is still sent, holding JSON null, unlike the optional properties
        // elsewhere that are left out. It has to exist, because reading a missing key from a const
        // json object is undefined.
        EXPECT_EQ(p["purchase_fail"], c.status == 2 ? json() : json("why"));
    }
    // The command log keeps the raw status: the last case is written as payment_status=3 although
    // its event says "fail".
    EXPECT_NE(Engine::Preferences::GetString(CommandMessageLog::kKey)
                  .find("store_payment, error_path=0, order_id=order-7, payment_status=3"),
              std::string::npos);

    // Started, then the game was killed and launched again, then completed.
    Restart();
    // The marker is kept in the preferences, which survive the restart. Once the new run has shown
    // its loading page, a result for the earlier purchase reports error_path "1".
    GameEventTracker::TrackLoadingPageShow(2);
    GameEventTracker::TrackStorePayment("coins.small", 2, 1, "USD", Decimal::FromDouble(0.99), std::nullopt,
                                        std::string("order-8"));
    // No shop row matches, so num_int, type and product_ID are missing from the event. The payment
    // is still sent and still written to the command log, where order-9 can be found.
    GameEventTracker::TrackStorePayment("unknown", 1, 1, "null", Decimal(),
                                        std::string("ProductDictNotFound"), std::string("order-9"));
    std::vector<TrackedEvent> after = Events("store_payment");
    // The four payments made before the restart are not counted, since Events() starts at the
    // latest start line.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(
        SameForms({{"type", "other"}, {"product_ID", "101"}, {"error_path", "1"}}, after[0].properties));
    for (const char* key : {"num_int", "type", "product_ID"}) EXPECT_FALSE(after[1].properties.contains(key));
    EXPECT_NE(Engine::Preferences::GetString(CommandMessageLog::kKey).find("order_id=order-9"),
              std::string::npos);
}

// Hooks send nothing; the few with a side effect leave it.
TEST_F(TrackedEventsTest, HooksSendNothingAndLeaveTheirMark) {
    // Switched off during the calls so that an event from one of them could be held back; turning
    // it on again and flushing at the end brings any such event to light.
    GameEventTracker::IsInitialized = false;
    TrackerGameState::Get().lifetimeDay = [] { return 3; };
    TrackerGameState::Get().currentProcedureName = [] { return std::string("ProcedureMain"); };
    GameEventTracker::TrackItemGain("chest", 1, 8, 2);
    GameEventTracker::TrackLoginStep("SaveLoginData_Before", "{}");
    GameEventTracker::TrackPropPurchasePopup(TrackerIds::AddStepPopup, "click", 3, 8, "normal_level", "1");
    GameEventTracker::TrackFpsPart(1, 0, 2.5f, 1002);
    GameEventTracker::TrackFormClose(nullptr);
    GameEventTracker::TrackAdShowCountBucket(4);
    // One of the hooks above filled the cache with day 3. Changing the source to 9 and calling
    // another hook must leave it there.
    EXPECT_EQ(GameEventTracker::CachedLifetimeDay, 3);
    TrackerGameState::Get().lifetimeDay = [] { return 9; };
    GameEventTracker::TrackDayOneAdCount(5);
    EXPECT_EQ(GameEventTracker::CachedLifetimeDay, 3) << "filled once";
    GameEventTracker::TrackAttResult("allow");
    GameEventTracker::MarkAttGuideShown();
    // Set to 1 by hand so that the entry written next shows error_path=1. The order matters:
    // TrackPurchaseStart() puts the marker back to 0, and run first it would change that entry.
    Engine::Preferences::SetInt("store_error_path", 1);
    GameEventTracker::TrackStoreRewardError("vip.week", "order-3", 1);
    GameEventTracker::TrackPurchaseStart("vip.week", 2);
    EXPECT_EQ(Engine::Preferences::GetInt("store_error_path", -1), 0);
    GameEventTracker::TrackCharmClick(4);
    // This hook's only mark is a log line; it adds nothing to the command log entries counted
    // below.
    EXPECT_EQ(logs.Count("Character_charm_click, current_charm_level=4"), 1);

    const std::vector<std::string> entries = CommandMessageLog::ReadEntries();
    // The fixture starts with empty preferences, so the three entries are exactly those of the two
    // tracking permission calls and the reward error, oldest first.
    ASSERT_EQ(entries.size(), 3u);
    // Searched for and not compared whole, because the entry has a part before "]:" that the test
    // leaves open.
    EXPECT_NE(entries[0].find("]:执行了[ad_tracking_action_allow]指令"), std::string::npos);
    EXPECT_NE(entries[1].find("]:执行了[ad_tracking_guide_imp]指令"), std::string::npos);
    EXPECT_NE(
        entries[2].find("]:store_reward, error_path=1, order_id=order-3, scene=ProcedureMain, reward_type=1"),
        std::string::npos);
    EXPECT_EQ(TrackerIds::AddStepPopup, 5);
    // With sending allowed again, anything the hooks had queued would go out in this flush; the
    // empty lists below show that nothing was waiting.
    GameEventTracker::IsInitialized = true;
    GameEventTracker::FlushPending();
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Tokens().empty());
}

// The page's event is outside input: only an identifier with a JSON object of texts goes out.
TEST_F(TrackedEventsTest, AWebPageEventNeedsANameAndTextProperties) {
    // An event name and its properties as the page passes them, and whether they are accepted.
    // sent is checked twice: against the return value and against the number of events written.
    struct Case {
        const char* path;
        const char* dic;
        bool sent;
    };
    // Empty properties are fine, as page_close shows, but an empty name is not. A name with a
    // space, or with a line break and quotes, is refused even with a valid object. The last three
    // rows have good names and fail on their properties: a value that is a number, an array in
    // place of an object, and text that is not JSON.
    const Case cases[] = {{"page_open", R"({"from":"faq","step":"2"})", true},
                          {"page_close", "", true},
                          {"", "{}", false},
                          {"two words", "{}", false},
                          {"x\n\"event\":\"forged", "{}", false},
                          {"page_number", R"({"n":2})", false},
                          {"page_list", R"(["a"])", false},
                          {"page_bad", "{not json", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(GameEventTracker::RecordWebPageEvent(c.path, c.dic), c.sent);
        EXPECT_EQ(Events(c.path).size(), c.sent ? 1u : 0u);
    }
    // Compared for equality and not with SameForms(), so no property may be added to what the page
    // sent, and the step stays the text "2".
    EXPECT_EQ(Events("page_open")[0].properties, (json{{"from", "faq"}, {"step", "2"}}));
    // Of the eight rows two were accepted. Counting without a name also catches a refused event
    // that went out under a different one.
    EXPECT_EQ(Events().size(), 2u);
}

}  // namespace

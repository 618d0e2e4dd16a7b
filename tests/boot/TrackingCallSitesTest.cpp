// Who calls each tracked event and hook, read back from the collector's JSON lines. A row drives
// the caller where it runs without a screen; the screens' rows call the operation with the
// arguments their caller passes (the end-to-end session and the screens' own tests play them); a
// caller not built yet is a pending row that calls the operation, for its issue to flip.
#include <functional>
#include <string>
#include <vector>

#include "ads/ATTManager.h"
#include "ads/AdManager.h"
#include "boot/TrackerLines.h"
#include "boot/entry/AreaHooks.h"
#include "foundations/io/CommandMessageLog.h"
#include "guides/rating/ScoreGuideHelper.h"
#include "makeover/tasks/DressUpManager.h"
#include "match/board/TileBoardHooks.h"
#include "player/item/BoosterStore.h"
#include "player/item/ItemManager.h"
#include "services/core/ServiceSettings.h"
#include "services/notifications/NotificationService.h"
#include "settings/NotificationManager.h"
#include "shell/constant/Constant.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/ShopFixture.h"
#include "tracking/GameEventTracker.h"
#include "tracking/TrackerGameState.h"
#include "tracking/reports/LevelSessionTracker.h"

using namespace DrelkGame;
using nlohmann::json;

namespace {

// How far a row goes towards its real caller. The loop runs and checks the three kinds alike;
// Pending only adds a mark to the failure trace, so changing a row's kind without changing its
// call proves nothing new.
enum class Drive { Caller, Screen, Pending };

// One row of the table, filled by position, so the order of the members matters. The last two have
// defaults and may be left off, but a row that sets othersToo has to give a side effect first, if
// only an empty one.
struct CallSite {
    const char* operation;
    const char* caller;
    Drive drive;
    std::function<void()> call;
    const char* event;  // nullptr: a hook, which sends nothing
    // Only the listed properties are compared, and extra ones in the event are ignored. An empty
    // object therefore checks the event's name and count alone.
    json properties;    // each with its form
    // An additional check run after the events have been counted, for what a call leaves in the
    // preferences, the command log or the tracker. An empty function is skipped.
    std::function<bool()> sideEffect = {};
    bool othersToo = false;  // the caller sends other events beside this one (a purchase)
};

constexpr const char* kGemsXs = "com.drelk.tiles.gems_xs";

class TrackingCallSitesTest : public ShopTest {
  protected:
    // Prepares what the rows need before the first one runs. The list instance is dropped first so
    // that no tables loaded by an earlier test are used.
    void AfterStart() override {
        // The shop list reads this run's tables afresh.
        IAPShopListDataManager::DestroyInstance();
        // Lines() casts the installed analytics service to the local collector and would throw on
        // another kind, so the collector has to be started before any row is counted.
        trackerlines::StartCollector();
        // The level record row fires onLevelWon through the board hooks, so the hooks are
        // connected here, ahead of the table.
        RegisterAreaHooks();
    }
    // The hooks, the game state and the managers are reached through statics and outlive one test.
    // They are reset while the shop fixture still stands, and its own teardown comes last.
    void TearDown() override {
        TileBoardHooks::Get() = {};
        TrackerGameState::Get() = {};
        IAPShopListDataManager::DestroyInstance();
        ATTManager::DestroyInstance();
        NotificationManager::DestoryInstance();
        ShopTest::TearDown();
    }
    // A purchase through the shop's flow, to its grant (it reaches the store 1.5 s after the tap).
    void Buy() {
        // A failed assertion leaves only this method, not the test: the row that called Buy still
        // goes on to its own checks.
        ASSERT_TRUE(Iap().BuyProductID(kGemsXs, {}, 100, {}, {}, true, {}));
        // Two seconds cover the 1.5 s before the store is reached and leave 0.5 s for the grant.
        // With a wait under 1.5 s the row would count its events before the store had been asked.
        Seconds(2.0);
    }
    // Searches the whole log and not just its end, because a purchase may write further entries
    // after the one looked for.
    bool CommandLogHas(const std::string& text) {
        for (const std::string& entry : CommandMessageLog::ReadEntries())
            if (entry.find(text) != std::string::npos) return true;
        return false;
    }
    // Each call flushes the collector and reads its file again from the start, so the result
    // covers the whole run and grows from row to row. A row has to compare against its own
    // starting size.
    static std::vector<std::pair<std::string, json>> Lines() { return trackerlines::Lines(); }
};

using trackerlines::SameForms;

// Runs the table in one session, from top to bottom. Preferences, the command log and the event
// file carry over between rows, so a new row that shows an ad, clicks one or changes the level can
// upset the exact values that others expect.
TEST_F(TrackingCallSitesTest, EveryCallerReachesItsEventOrHook) {
    // Set before the shop starts, and the source of the level numbers below: coin gain expects
    // current_level and user_level as the number 8, while cash gain, which is passed no level,
    // expects the text "7".
    Engine::Preferences::SetInt("next_level", 8);
    StartShop();
    const CallSite rows[] = {
        {"TrackCoinGain",
         "item rewards",
         Drive::Caller,
         [] { ItemManager::Instance().GetReward(RewardItem(Constant::Item::Coin, "", 30), "chest", false); },
         "coin_gain",
         {{"source_type", "chest"}, {"num_int", 30}, {"current_level", 8}, {"user_level", 8}}},
        {"TrackDiamondGain",
         "item rewards",
         Drive::Caller,
         [] {
             // The reward's count and the source string come back in the event: 5 as num_int and
             // "chest" as source_type. The same holds for the coin row above with 30.
             ItemManager::Instance().GetReward(RewardItem(Constant::Item::Diamond, "", 5), "chest", false);
         },
         "diamond_gain",
         {{"source_type", "chest"}, {"num_int", 5}, {"current_level", 8}}},
        {"TrackSilverGain",
         "item rewards",
         Drive::Caller,
         [] {
             // The event name is compared letter for letter, so it has to stay spelled as the
             // tracker sends it.
             ItemManager::Instance().GetReward(RewardItem(Constant::Item::SliverCoin, "", 2), "AD", false);
         },
         "sliver_gain",
         {{"source_type", "AD"}, {"num_int", 2}, {"current_level", 8}}},
        {"TrackItemGain",
         "item rewards of reward id 200",
         Drive::Caller,
         [] {
             // With no event and no side effect given, this row proves one thing: granting the
             // gift adds no line to the collector's file.
             ItemManager::Instance().GetReward(RewardItem(Constant::Item::BlitzmaraGift, "", 1), "chest",
                                               false);
         },
         nullptr,
         {}},
        {"TrackBoosterGain",
         "the booster store",
         Drive::Caller,
         [] { BoosterStore::AddBoosterCount(BoosterType::Magnet, 2, "shop", false, 90); },
         "booster_gain",
         {{"current_level", 8}, {"source", "shop"}, {"num_int", 2}, {"diamond_cost_int", 90}}},
        {"TrackLevelRecord",
         "the level tracker at a win",
         Drive::Caller,
         [] {
             // The level has to be started before it is won, with the same number. The win follows
             // at once, with no failure and no spending in between, hence the expected zeros for
             // fail_times_int and diamond_cost_int.
             LevelSessionTracker::StartLevel(8);
             TileBoardHooks::Get().onLevelWon(8);
         },
         "level_record",
         {{"current_level", 8}, {"status", "success"}, {"fail_times_int", 0}, {"diamond_cost_int", 0}}},
        {"TrackStorePayment",
         "the purchase flow, a cancelled purchase",
         Drive::Caller,
         [] { IAPManager::Instance().OnPurchaseFailed("coins.small", 4); },
         "store_payment",
         {{"purchase_id", "coins.small"}, {"payment_status", "cancel"}, {"local_currency", "null"}}},
        {"ad_record",
         "the ad manager, a rewarded ad shown",
         Drive::Caller,
         [] { AdManager::Instance().RecordAdShown("3f9a1c07d2b84e65", "hp_ad", nullptr); },
         "ad_record",
         {{"ad_tag", "hp_ad"}, {"ad_state", "shown"}},
         [] { return Engine::Preferences::GetInt("kAdTotalShowCountKey") == 1; }},
        {"CountAdClick, TrackDayOneAdCount",
         "the ad manager, a click",
         Drive::Caller,
         [] { AdManager::Instance().RecordAdClick("3f9a1c07d2b84e65", "hp_ad", nullptr); },
         nullptr,
         {},
         [] {
             // The click total must be exactly 1, so this has to stay the only row that records an
             // ad click. The lifetime day only has a lower bound, which shows that it was worked
             // out without tying the test to one day.
             return Engine::Preferences::GetInt("kAdTotalClickCountKey") == 1 &&
                    GameEventTracker::CachedLifetimeDay >= 1;
         }},
        {"TrackCoinUse",
         "a paid story choice",
         Drive::Screen,
         [] { GameEventTracker::TrackCoinUse("talk_choice", 10); },
         "coin_use",
         {{"source_type", "talk_choice"}, {"num_int", 10}, {"current_level", 8}}},
        {"TrackDiamondUse",
         "a lives refill",
         Drive::Screen,
         [] { GameEventTracker::TrackDiamondUse("free_lives_gain", 60); },
         "diamond_use",
         {{"source_type", "free_lives_gain"}, {"num_int", 60}}},
        {"TrackSilverUse",
         "the VIP club panel",
         Drive::Screen,
         [] { GameEventTracker::TrackSilverUse("sliver_vip", 100); },
         "sliver_use",
         {{"source_type", "sliver_vip"}, {"num_int", 100}}},
        {"TrackCrystalGain",
         "the gold benefits guide",
         Drive::Screen,
         [] { GameEventTracker::TrackCrystalGain("first", 1); },
         "crystal_gain",
         {{"source_type", "first"}, {"num_int", 1}}},
        {"TrackCashGain",
         "the success dialog's money flight",
         Drive::Screen,
         [] { GameEventTracker::TrackCashGain(80); },
         "cash_gain",
         {{"num_int", "80"}, {"current_level", "7"}}},
        {"TrackCashUse",
         "a wardrobe item",
         Drive::Screen,
         [] { GameEventTracker::TrackCashUse(60, 3, 31); },
         "cash_use",
         {{"num_int", "60"}, {"character_id", "3"}, {"item_id", "31"}}},
        {"TrackLevelEntrance",
         "the home page's play button",
         Drive::Screen,
         [] { GameEventTracker::TrackLevelEntrance(); },
         "level_entrance",
         {{"current_level", 8}, {"action", "click"}}},
        {"TrackGameEntrance",
         "the task dialog short of coins",
         Drive::Screen,
         [] { GameEventTracker::TrackGameEntrance("coin_shortage_popup", "", "", ""); },
         "game_entrance",
         {{"source_type", "coin_shortage_popup"}}},
        {"TrackLevelSuccess",
         "the success dialog",
         Drive::Screen,
         [] { GameEventTracker::TrackLevelSuccess(1, 7, "click", "ad_get"); },
         "level_success",
         {{"current_level", 7}, {"action", "click"}, {"click_record", "ad_get"}, {"type", "1"}}},
        {"TrackBoosterUse",
         "the tile game scene",
         Drive::Screen,
         [] { GameEventTracker::TrackBoosterUse(1, 8, "normal_level", "self_gain", 1); },
         "booster_use",
         {{"type", 1}, {"level_type", "normal_level"}, {"get_type", "self_gain"}, {"num_int", 1}}},
        {"TrackTodoListShow",
         "the task dialog",
         Drive::Screen,
         [] { GameEventTracker::TrackTodoListShow("home"); },
         "todo_list_show",
         {{"source_type", "home"}}},
        {"TrackTodoListClick",
         "a task cell",
         Drive::Screen,
         [] { GameEventTracker::TrackTodoListClick("home", "101", "success"); },
         "todo_list_click",
         {{"task_id", "101"}, {"click_record", "success"}}},
        {"TrackTaskFinished",
         "task completion",
         Drive::Screen,
         [] { GameEventTracker::TrackTaskFinished(101, 200, "", "", 0, 0, "", 1, 2, 0); },
         "task_finished",
         {{"coin_cost_int", 200}, {"chapter", 1}, {"chapter_order", 2}}},
        {"TrackChapterComingSoon",
         "the coming-soon notice",
         Drive::Screen,
         [] { GameEventTracker::TrackChapterComingSoon(); },
         "chapter_comingsoon",
         {{"user_level", 8}}},
        {"TrackChapterStep",
         "a story talk",
         Drive::Screen,
         [] { GameEventTracker::TrackChapterStep(); },
         "chapter_step",
         {{"user_level", 8}}},
        {"TrackWardrobeShow",
         "the wardrobe trailer",
         Drive::Screen,
         [] { GameEventTracker::TrackWardrobeShow(2); },
         "wardrobe_show",
         {{"source_type", "2"}}},
        {"TrackMainPageEnter",
         "the home page",
         Drive::Screen,
         [] { GameEventTracker::TrackMainPageEnter(); },
         "main_page_enter",
         {{"user_level", 8}}},
        {"TrackLanguageRecord",
         "the launch page",
         Drive::Screen,
         [] { GameEventTracker::TrackLanguageRecord("default_set"); },
         "language_record",
         {{"source_type", "default_set"}}},
        {"TrackDeviceActive", "the preload step", Drive::Screen,
         [] { GameEventTracker::TrackDeviceActive(); }, "device_active", json::object()},
        {"TrackLoadingPageShow",
         "the launch page",
         Drive::Screen,
         [] { GameEventTracker::TrackLoadingPageShow(2); },
         "loading_page_show",
         {{"time", "2"}},
         [] { return Engine::Preferences::GetInt("store_error_path", 0) == 1; }},
        {"TrackLogError",
         "the exception logger",
         Drive::Screen,
         [] { GameEventTracker::TrackLogError("boom", "t"); },
         "unity_error",
         {{"condition", "boom"}, {"stack_trace", "t"}}},
        {"TrackLogException",
         "the exception logger",
         Drive::Screen,
         [] { GameEventTracker::TrackLogException("thrown", "t"); },
         "unity_exception",
         {{"condition", "thrown"}}},
        {"TrackStoreReward",
         "the failed report store",
         Drive::Screen,
         [] { GameEventTracker::TrackStoreReward("fail", "coins.small"); },
         "store_reward",
         {{"reward_status", "fail"}, {"fail_purchase_id", "coins.small"}}},
        {"TrackStoreReward",
         "granting a bought product",
         Drive::Caller,
         [this] { Buy(); },
         "store_reward",
         {{"reward_status", "success"}, {"type", "other"}},
         {},
         true},
        {"TrackBonusLevelSuccess",
         "the success dialog's coin buttons",
         Drive::Pending,
         [] { GameEventTracker::TrackBonusLevelSuccess(2, "7", 1, 40); },
         "bonus_level_success",
         {{"previous_level", "7"}, {"order", "1"}, {"type", "2"}, {"coin_number", "40"}}},
        {"TrackLanguageSetting",
         "the settings dialog (TrackingScreensTest)",
         Drive::Screen,
         [] { GameEventTracker::TrackLanguageSetting("show"); },
         "language_setting",
         {{"action", "show"}}},
        {"TrackRateShow",
         "the rating guide (TrackingScreensTest)",
         Drive::Screen,
         [] { GameEventTracker::TrackRateShow(1); },
         "rate_show",
         {{"record", "1"}}},
        {"path_ratings",
         "the store rating prompt",
         Drive::Caller,
         [] { ScoreGuideHelper::Show(nullptr); },
         "path_ratings",
         {{"popup_show", "show"}}},
        {"TrackNotificationStatus",
         "local notifications, one delivered while the game runs",
         Drive::Caller,
         [] {
             // The notification is handed over directly, so nothing has to be scheduled or waited
             // for. Its data holds id as the number 2, while the row expects type as the text "2";
             // a number there would fail the comparison of forms.
             Services::LocalNotification delivered;
             delivered.intentData = R"({"id":2,"land":"home","noti_type":"local"})";
             NotificationManager::Instance()->OnNotificationReceived(delivered);
         },
         "noti_status",
         {{"source", "normal"}, {"type", "2"}, {"action", "show"}}},
        {"TrackIapPayFinish",
         "a purchase recorded as succeeded",
         Drive::Caller,
         [this] { Buy(); },
         "iap_pay_finish",
         json::object(),
         {},
         true},
        {"event_record",
         "the web view's script bridge",
         Drive::Pending,
         [] { GameEventTracker::RecordWebPageEvent("faq_open", R"({"from":"settings"})"); },
         "faq_open",
         {{"from", "settings"}}},
        {"TrackPurchaseStart",
         "the purchase flow's start",
         Drive::Caller,
         [this] {
             // Starts from 1 so that the 0 checked afterwards must have been written by this
             // purchase. Earlier purchases in the table may already have left a 0, which would
             // otherwise pass unnoticed. The check reads with a default of -1, so a missing key
             // fails too.
             Engine::Preferences::SetInt("store_error_path", 1);
             Buy();
         },
         nullptr,
         {},
         [] { return Engine::Preferences::GetInt("store_error_path", -1) == 0; },
         true},
        {"TrackStoreRewardError",
         "the purchase flow's grant",
         Drive::Caller,
         [this] { Buy(); },
         nullptr,
         {},
         [this] {
             // Several rows buy the same product, so the log can hold similar entries from earlier
             // ones. The order id of the last delivery ties the entry to this purchase. The text
             // stops at the scene label, which leaves the scene's value open.
             return CommandLogHas("store_reward, error_path=0, order_id=" + store->LastDeliveredOrder() +
                                  ", scene=");
         },
         true},
        {"MarkAttGuideShown",
         "the tracking consent guide (TrackingScreensTest)",
         Drive::Screen,
         [] { GameEventTracker::MarkAttGuideShown(); },
         nullptr,
         {},
         [] {
             // Looks only at the newest entry, so the mark has to be the last thing this call
             // logged; an older mark further up does not count.
             return CommandMessageLog::ReadEntries().back().find("[ad_tracking_guide_imp]") !=
                    std::string::npos;
         }},
        {"TrackAttResult",
         "the tracking consent prompt's answer",
         Drive::Caller,
         [] { ATTManager::Instance().HandleATTRequestAuthorization(std::string("2")); },
         nullptr,
         {},
         [] {
             // The answer "2" has to be logged as a refusal, again as the newest entry. The text
             // is matched as it stands, with the space before allow.
             return CommandMessageLog::ReadEntries().back().find("[ad_tracking_action_not allow]") !=
                    std::string::npos;
         }},
        {"TrackCharmClick",
         "the charm dialog",
         Drive::Pending,
         [] { GameEventTracker::TrackCharmClick(2); },
         nullptr,
         {}},
    };
    for (const CallSite& row : rows) {
        // Names the operation and its caller in each failure message, since the rows share the
        // same assertions and several operations or callers appear more than once.
        SCOPED_TRACE(std::string(row.operation) + " from " + row.caller +
                     (row.drive == Drive::Pending ? " (pending)" : ""));
        // Taken just before the call, so what earlier rows sent is left out of this row's count.
        // Flushing here also writes out anything still waiting from them.
        const size_t before = Lines().size();
        row.call();
        std::vector<std::pair<std::string, json>> lines = Lines();
        // Purchases send several events, so neither their total nor their order is fixed here.
        // Other rows take the stricter branches below, where one stray event is enough to fail.
        if (row.othersToo) {
            // The caller's other events come too: this one is among them, once.
            std::vector<json> named;
            // Starts at the first line written since the call. With 40 lines before and 44 after,
            // it looks at indexes 40 to 43 and keeps those with the row's event name. A row
            // without an event keeps none.
            for (size_t i = before; i < lines.size(); ++i)
                if (row.event && lines[i].first == row.event) named.push_back(lines[i].second);
            // A purchase row without an event makes no claim about what was sent and relies on its
            // side effect alone.
            if (row.event) {
                // Exactly one, so an event sent twice fails as well as a missing one. The fatal
                // form also keeps named[0] from being read on an empty list, and it ends the whole
                // test, so later rows do not run.
                ASSERT_EQ(named.size(), 1u);
                EXPECT_TRUE(SameForms(row.properties, named[0])) << named[0].dump();
            }
        } else if (!row.event) {
            EXPECT_EQ(lines.size(), before) << "a hook sends nothing";
        } else {
            // One call, one event: 12 lines before must be 13 after. Being fatal, it also makes
            // sure that the last line belongs to this row.
            ASSERT_EQ(lines.size(), before + 1);
            EXPECT_EQ(lines.back().first, row.event);
            // Values must match in form as well as in amount: an expected 30 accepts 30 but not
            // 30.0 or "30", and an expected "80" does not accept the number 80.
            EXPECT_TRUE(SameForms(row.properties, lines.back().second)) << lines.back().second.dump();
        }
        // Checked last and without stopping the loop, so one wrong side effect does not hide the
        // results of the rows after it.
        if (row.sideEffect) EXPECT_TRUE(row.sideEffect());
    }
}

}  // namespace

/*
 * Checks the revive dialog from opening to its ways out, then two smaller dialogs around a level:
 * the difficulty tip and the extra slot offer. The rule tests call static functions with plain
 * numbers. The dialog tests prepare the player's state, open a form, click objects by path and
 * read counters raised by the fixture's hooks. The dialog settles its offers as it opens, so a
 * test changes diamonds, day, level or spending first and then opens it again to see the effect.
 */
#include <gtest/gtest.h>

#include "MatchUiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "match/LevelFlow.h"
#include "match/PuzzleMatchManager.h"
#include "match/dialogs/AddMatchSlotDialog.h"
#include "match/dialogs/FirstHardLevelTipDialog.h"
#include "match/dialogs/LevelGoalDialogData.h"
#include "match/dialogs/MatchGameAddStepDialog.h"
#include "match/dialogs/RetainContinueLink.h"
#include "player/lives/GetLifeDialog.h"
#include "tracking/reports/LevelSessionTracker.h"
#include "ui/effects/Outline8.h"
#include "ui/input/PageView.h"

using DrelkGame::MatchGameAddStepDialog;
using DrelkGame::PuzzleMatchManager;

namespace {

// The price climbs with the revives already bought in the level and levels off at 2500 from the
// fourth on.
TEST(ReliveRules, PricesAdLimitAndGiftRow) {
    const int prices[] = {900, 1900, 1900, 2500, 2500, 2500, 2500};
    for (int n = 0; n < 7; ++n) EXPECT_EQ(MatchGameAddStepDialog::PriceOf(n), prices[n]) << n;
    // The last argument picks the diamond count at which three ad revives drop to one: 900 when
    // true, 2000 when false, with the limit itself already counting as rich. A true first argument
    // gives one even at 0 diamonds.
    EXPECT_EQ(MatchGameAddStepDialog::AdReviveLimit(false, 899, true), 3);
    EXPECT_EQ(MatchGameAddStepDialog::AdReviveLimit(false, 900, true), 1);
    EXPECT_EQ(MatchGameAddStepDialog::AdReviveLimit(false, 1999, false), 3);
    EXPECT_EQ(MatchGameAddStepDialog::AdReviveLimit(false, 2000, false), 1);
    EXPECT_EQ(MatchGameAddStepDialog::AdReviveLimit(true, 0, true), 1);
    struct Case {
        double spent;
        int days, shop;
    };
    // The pack steps down as days pass since the purchase: at 19.99 it is 49 after one day, 48
    // after four, 47 after five or six and 43 after seven. On the day of purchase these payers get
    // 0, no gift, while a player who spent nothing gets 43 on day 0 too.
    for (Case c : {Case{0, 0, 43}, Case{2.99, 9, 43}, Case{4.99, 0, 0}, Case{4.99, 1, 47}, Case{4.99, 2, 47},
                   Case{4.99, 3, 43}, Case{7.99, 0, 0}, Case{7.99, 2, 48}, Case{7.99, 3, 47},
                   Case{7.99, 4, 43}, Case{19.99, 0, 0}, Case{19.99, 1, 49}, Case{19.99, 4, 48},
                   Case{19.99, 5, 47}, Case{19.99, 6, 47}, Case{19.99, 7, 43}})
        EXPECT_EQ(MatchGameAddStepDialog::GiftShopId(c.spent, c.days), c.shop) << c.spent << " " << c.days;
}

TEST(ExtraSlotOffer, ShowsOnlyAfterAFailAboveLevelTenWithoutFreeSlots) {
    // This call meets every condition; each one below changes a single argument, so a failure
    // points at the condition that broke.
    EXPECT_TRUE(DrelkGame::AddMatchSlotDialog::ShouldOffer(1, 11, 0, 0, 7));
    EXPECT_FALSE(DrelkGame::AddMatchSlotDialog::ShouldOffer(0, 11, 0, 0, 7));   // first attempt
    EXPECT_FALSE(DrelkGame::AddMatchSlotDialog::ShouldOffer(1, 10, 0, 0, 7));   // level 10
    EXPECT_FALSE(DrelkGame::AddMatchSlotDialog::ShouldOffer(1, 11, 30, 0, 7));  // a limited slot runs
    EXPECT_FALSE(DrelkGame::AddMatchSlotDialog::ShouldOffer(1, 11, 0, 1, 7));   // a free VIP slot left
    EXPECT_FALSE(DrelkGame::AddMatchSlotDialog::ShouldOffer(1, 11, 0, 0, 8));   // eight slots already
}

TEST(LevelStartRequest, RunsThePlayActionOnlyAndNeverTheCloseAction) {
    int played = 0, closed = 0;
    DrelkGame::LevelGoalDialogData empty;
    // An unset playAction has to be skipped, because calling an empty std::function throws
    // std::bad_function_call.
    DrelkGame::LevelFlow::StartLevelWithGoalData(1, empty);  // nothing to run, nothing happens
    DrelkGame::LevelGoalDialogData request;
    EXPECT_EQ(request.source, "");
    request.playAction = [&] { ++played; };
    request.closeAction = [&] { ++closed; };
    DrelkGame::LevelFlow::StartLevelWithGoalData(1, request);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(closed, 0);
}

class ReliveDialogTest : public MatchUiTest {
  protected:
    // The link outlives a test, and one test stores lambdas in it that hold its locals by
    // reference. Assigning a fresh link drops them; left in place, a later close tap would call
    // into a dead stack frame.
    void TearDown() override {
        DrelkGame::RetainContinueLink::Get() = DrelkGame::RetainContinueLink();
        MatchUiTest::TearDown();
    }
    // Two frames let the close go through, so that the next Open finds a new dialog and not the
    // old one.
    void CloseForm(DrelkGame::UGuiForm* form) {
        DrelkGame::UIExtension::CloseUIForm(ui, form);
        Frames(2);
    }
    // Opens the dialog with a callback that counts losses and returns it once it takes taps. A
    // null result is recorded as a failure but does not end the test, since ASSERT_NE cannot be
    // used in a function that returns a value.
    MatchGameAddStepDialog* Open() {
        auto data = std::make_shared<DrelkGame::ReliveDialogData>();
        data->callback = [this] { ++calls["lost"]; };
        DrelkGame::UIExtension::OpenUIForm(ui, kRelive, data, true, false);
        Frames(2);
        auto* d = dynamic_cast<MatchGameAddStepDialog*>(Form(kRelive));
        EXPECT_NE(d, nullptr);
        // The dialog ignores taps while it scales in; without this wait the tests' clicks would be
        // lost.
        Seconds(0.8);
        return d;
    }
};

// Round n pays for a player who has already bought n revives, so the loop spends 7200 of the 10000
// added. The price follows diamondRelives, which is why setting it to 0 brings back 900.
TEST_F(ReliveDialogTest, DiamondRevivesCostMoreWithinALevelAndWidenTheBar) {
    User().AddDiamond(10000, false);
    DrelkGame::LevelSessionTracker::StartLevel(1);
    const int prices[] = {900, 1900, 1900, 2500};
    for (int n = 0; n < 4; ++n) {
        auto* d = Open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(TextOf(d, MatchGameAddStepDialog::txtCostDiamond), std::to_string(prices[n]));
        const int before = Model().DiamondCount;
        Click(d, MatchGameAddStepDialog::diamondButton);
        Frames(2);
        EXPECT_EQ(Model().DiamondCount, before - prices[n]);
        EXPECT_EQ(Form(kRelive), nullptr);
    }
    EXPECT_EQ(calls["relive"], 4);
    EXPECT_EQ(diamondRelives, 4);
    EXPECT_EQ(DrelkGame::LevelSessionTracker::diamondCost, 900 + 1900 + 1900 + 2500);
    // A new level starts again at 900.
    diamondRelives = 0;
    auto* d = Open();
    EXPECT_EQ(TextOf(d, MatchGameAddStepDialog::txtCostDiamond), "900");
}

// The dialog opens where the tiles were: a tap meant for a tile while it scales in spends nothing.
TEST_F(ReliveDialogTest, TakesNoTapWhileItOpens) {
    User().AddDiamond(10000, false);
    // Opened by hand instead of through Open(), whose 0.8 s wait would skip the very moment under
    // test.
    auto data = std::make_shared<DrelkGame::ReliveDialogData>();
    DrelkGame::UIExtension::OpenUIForm(ui, kRelive, data, true, false);
    Frames(2);
    auto* d = dynamic_cast<MatchGameAddStepDialog*>(Form(kRelive));
    ASSERT_NE(d, nullptr);
    const int before = Model().DiamondCount;
    for (const char* path : {MatchGameAddStepDialog::diamondButton, MatchGameAddStepDialog::closeButton}) {
        Click(d, path);
        Frames(2);
    }
    EXPECT_EQ(Model().DiamondCount, before);
    EXPECT_EQ(Form(kRelive), d);
    EXPECT_EQ(calls["relive"], 0);
    Seconds(0.8);
    // One offer: the panel ends a margin under its bubble, with no empty band below.
    auto bottomOf = [d](const char* path) {
        auto* r = d->transform()->Find(path)->gameObject()->rectTransform();
        // Half the height below the centre is the lower edge, so this holds for a pivot in the
        // middle: a centre at 100 with height 300 ends at -50.
        return r->anchoredPosition().y - r->sizeDelta().y / 2;
    };
    // Even a player with 10000 diamonds has one ad revive, so the ad bubble is up and the panel
    // can be measured against it.
    ASSERT_TRUE(d->transform()->Find(MatchGameAddStepDialog::adBubble)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bottomOf(MatchGameAddStepDialog::imgPanelBg),
                    bottomOf(MatchGameAddStepDialog::adBubble) - 60);
    // The tap that did nothing during the opening now pays 900, so the guard ends with the
    // animation.
    Click(d, MatchGameAddStepDialog::diamondButton);
    Frames(2);
    EXPECT_EQ(Model().DiamondCount, before - 900);
}

TEST_F(ReliveDialogTest, TheBackgroundsFollowTheLevelsDifficulty) {
    int position = 0;
    // The hook holds the local by reference, so setting position before an open is enough to
    // change the difficulty.
    DrelkGame::TileGameLink::Get().levelPosition = [&] { return position; };
    struct Case {
        int position;
        const char *title, *panel, *reward;
    } cases[] = {
        {1, "ribbon_hard", "panel_hard", "slot_bg_hard"},
        {2, "ribbon_super", "panel_super", "slot_bg_super"},
        {0, "ribbon", "panel_normal", "slot_bg"},
        // A level file with a position the game does not know looks normal.
        {3, "ribbon", "panel_normal", "slot_bg"},
        {-1, "ribbon", "panel_normal", "slot_bg"},
    };
    auto spriteOf = [&](DrelkGame::UGuiForm* d, const char* path) {
        // A missing object, image or sprite becomes a placeholder name, so it shows up as a failed
        // comparison and not as a null access.
        Engine::GameObject* go = At(d, path);
        auto* image = go ? go->GetComponent<Engine::Image>() : nullptr;
        const std::string key = image && image->sprite() ? image->sprite()->name() : "<none>";
        // Keeps what follows the first colon: "a:ribbon" gives "ribbon". Without a colon find
        // returns npos, and npos + 1 wraps to 0, so the whole name stays.
        return key.substr(key.find(':') + 1);
    };
    // In this order, so that a normal level after a super hard one goes back to normal.
    for (const Case& c : cases) {
        position = c.position;
        auto* d = Open();
        ASSERT_NE(d, nullptr) << c.position;
        EXPECT_EQ(spriteOf(d, MatchGameAddStepDialog::imgTitleBg), c.title) << c.position;
        EXPECT_EQ(spriteOf(d, MatchGameAddStepDialog::imgPanelBg), c.panel) << c.position;
        EXPECT_EQ(spriteOf(d, MatchGameAddStepDialog::RetryPanelBg), c.panel) << c.position;
        // Cards of the single offers and of the two-offer page are checked together, whether they
        // are on show or not.
        for (const char* card : {MatchGameAddStepDialog::imgRewardBg, MatchGameAddStepDialog::adBubble,
                                 MatchGameAddStepDialog::objReliveGift, MatchGameAddStepDialog::BothAdOffer,
                                 MatchGameAddStepDialog::BothGiftOffer})
            EXPECT_EQ(spriteOf(d, card), c.reward) << c.position << card;
        CloseForm(d);
    }
}

TEST_F(ReliveDialogTest, TooFewDiamondsOpenTheShopAndPayWhenItClosesWithEnough) {
    // Sets the balance to exactly 100, whatever the fixture gave.
    User().AddDiamond(-Model().DiamondCount + 100, false);
    auto* d = Open();
    Click(d, MatchGameAddStepDialog::diamondButton);
    EXPECT_EQ(shopSource, 7);
    EXPECT_FALSE(shopEnqueue);
    ASSERT_TRUE(shopClosed);
    shopClosed();  // still too few
    EXPECT_EQ(calls["relive"], 0);
    EXPECT_NE(Form(kRelive), nullptr);
    User().AddDiamond(1000, false);
    // With 100 + 1000 = 1100 the same callback now pays 900 without another tap on the button,
    // which leaves 200.
    shopClosed();
    Frames(2);
    EXPECT_EQ(calls["relive"], 1);
    EXPECT_EQ(Model().DiamondCount, 200);
}

TEST_F(ReliveDialogTest, AdRevivesUseTheRollbackAndStopAtTheLimit) {
    User().AddDiamond(-Model().DiamondCount, false);
    for (int n = 0; n < 3; ++n) {
        auto* d = Open();
        EXPECT_TRUE(d->adOffered) << n;
        EXPECT_TRUE(At(d, MatchGameAddStepDialog::adBubble)->activeSelf());
        Click(d, MatchGameAddStepDialog::adButton);
        // The click asks for the ad; the test then plays the ad's part and delivers the reward
        // under the same name.
        ads.DeliverReward("KZ_level_get_step");
        Frames(1);
    }
    EXPECT_EQ(ads.shown, std::vector<std::string>(3, "KZ_level_get_step"));
    // An ad revive runs booster 1 directly and leaves the relive call, which a paid revive makes,
    // alone.
    EXPECT_EQ(calls["booster1direct"], 3);
    EXPECT_EQ(calls["relive"], 0);
    EXPECT_EQ(adRelives, 3);
    auto* d = Open();
    EXPECT_FALSE(d->adOffered);
    EXPECT_FALSE(At(d, MatchGameAddStepDialog::adBubble)->activeSelf());

    // A rich player gets one ad revive.
    adRelives = 1;
    // 2000 meets both diamond limits, so one ad revive is allowed, and it is already used. The
    // dialog is opened again because it works out the limit on opening.
    User().AddDiamond(2000, false);
    CloseForm(d);
    d = Open();
    EXPECT_EQ(d->adReviveLimit, 1);
    EXPECT_FALSE(d->adOffered);
}

TEST_F(ReliveDialogTest, GiftRowFollowsSpendingAndTheDayRules) {
    PuzzleMatchManager::SetCurrentLevel(36);
    // The first active day: no gift yet.
    auto* d = Open();
    ASSERT_NE(d->reliveGiftRow, nullptr);
    // Picking a row and offering it are separate steps: row 43 is found on the first day, yet the
    // offer waits for the active day rule.
    EXPECT_EQ(d->reliveGiftRow->Id(), 43);
    EXPECT_FALSE(d->giftOffered);
    CloseForm(d);
    clock->Advance(2 * 86400.0);
    ASSERT_EQ(User().GetActiveDay(), 3);
    d = Open();
    EXPECT_TRUE(d->giftOffered);
    EXPECT_TRUE(At(d, MatchGameAddStepDialog::iapAndAdAddStepArea)->activeSelf());
    CloseForm(d);

    spent = 4.99;
    daysSincePurchase = 1;
    d = Open();
    ASSERT_NE(d->reliveGiftRow, nullptr);
    EXPECT_EQ(d->reliveGiftRow->Id(), 47);
    CloseForm(d);

    daysSincePurchase = 0;  // bought today
    d = Open();
    // Zero days after a purchase gives shop id 0 and so no row; the pointer has to be tested
    // before use.
    EXPECT_EQ(d->reliveGiftRow, nullptr);
    EXPECT_FALSE(d->giftOffered);
    CloseForm(d);

    spent = 0;
    // With nothing spent the rule leads back to row 43 although daysSincePurchase is still 0, so
    // it is the level that stops the gift: 36 is high enough, 35 is not.
    PuzzleMatchManager::SetCurrentLevel(35);
    d = Open();
    EXPECT_FALSE(d->giftOffered);
    CloseForm(d);
    PuzzleMatchManager::SetCurrentLevel(36);
    // The row for this player is 43, but buying 47 today stops the offer too: the check looks
    // beyond the row it would show.
    boughtToday[47] = 1;
    d = Open();
    EXPECT_FALSE(d->giftOffered);
}

// Feeds chosen shop rows to the dialog and checks both layouts, the lone gift and the gift beside
// the ad. activeSelf asks for each object's own flag, so the result does not depend on whether the
// area around it is on show.
TEST_F(ReliveDialogTest, TheGiftShowsTheAmountsItsPackGives) {
    using D = MatchGameAddStepDialog;
    struct Case {
        int shopId;
        const char *diamonds, *booster;  // nullptr: the line is hidden
    } cases[] = {
        {43, "+20", "x1"},
        // The whale pack's lives time does not take the extra slots' place by their icon.
        {49, "+300", "x5"},
        // A pack of diamonds only shows no booster line.
        {6, "+330", nullptr},
    };
    auto& services = DrelkGame::LevelDialogServices::Get();
    for (const Case& c : cases) {
        // The function ignores its argument and returns the case's row, so the spending rules play
        // no part. The id is copied in, so nothing refers to the loop variable later.
        services.shopRow = [id = c.shopId](int) {
            auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
            return tables->GetDataTable<DrelkGame::DRShop>()->GetDataRow(id);
        };
        auto* d = Open();
        ASSERT_NE(d, nullptr);
        for (const char* path : {D::txtReLiveGiftDiamod, D::txtReLiveGiftDiamodRight}) {
            EXPECT_EQ(At(d, path)->activeSelf(), c.diamonds != nullptr) << c.shopId << path;
            if (c.diamonds) EXPECT_EQ(TextOf(d, path), c.diamonds) << c.shopId << path;
        }
        for (const char* path : {D::txtReLiveGiftBooser, D::txtReLiveGiftBoosterRight}) {
            EXPECT_EQ(At(d, path)->activeSelf(), c.booster != nullptr) << c.shopId << path;
            if (c.booster) EXPECT_EQ(TextOf(d, path), c.booster) << c.shopId << path;
        }
        for (const char* path : {D::GiftDiamondIcon, D::BothGiftDiamondIcon})
            EXPECT_EQ(At(d, path)->activeSelf(), c.diamonds != nullptr) << c.shopId << path;
        for (const char* path : {D::GiftBoosterIcon, D::BothGiftBoosterIcon})
            EXPECT_EQ(At(d, path)->activeSelf(), c.booster != nullptr) << c.shopId << path;
        CloseForm(d);
    }
}

TEST_F(ReliveDialogTest, GivingUpWalksTheContinuePagesThenShowsTheRetryPanel) {
    int pages = 2;
    auto& retain = DrelkGame::RetainContinueLink::Get();
    bool invoked = false;
    retain.onOpen = [&] { pages = 2; };
    // A true result means the tap was taken care of here; setting invoke as well makes the dialog
    // report the loss.
    retain.tryRetainContinue = [&](bool& immediately, bool& invoke) {
        // The count is 2, then 1, so two taps are taken by pages; at 0 the third tap falls through
        // to the loss step. invoked lets that step run once, and a later call returns false.
        if (pages-- > 0) return true;
        if (invoked) return false;
        invoked = invoke = true;
        immediately = false;
        return true;
    };
    auto* d = Open();
    Click(d, MatchGameAddStepDialog::closeButton);
    Click(d, MatchGameAddStepDialog::closeButton);
    EXPECT_EQ(calls["lost"], 0);
    EXPECT_FALSE(Shown(d, MatchGameAddStepDialog::retryPanel));
    Click(d, MatchGameAddStepDialog::closeButton);
    EXPECT_EQ(calls["lost"], 1);
    EXPECT_TRUE(Shown(d, MatchGameAddStepDialog::retryPanel));
    // The offer's banner and close button leave with the offer.
    EXPECT_FALSE(Shown(d, MatchGameAddStepDialog::imgTitleBg));
    EXPECT_FALSE(Shown(d, MatchGameAddStepDialog::closeButton));
    EXPECT_FALSE(Shown(d, MatchGameAddStepDialog::DiamondCell));
    // Declining again on the retry panel goes home.
    Click(d, MatchGameAddStepDialog::retryCloseButton);
    Frames(2);
    EXPECT_EQ(Form(kRelive), nullptr);
    // Still one: leaving through the retry panel must not report the same loss again.
    EXPECT_EQ(calls["lost"], 1);
}

TEST_F(ReliveDialogTest, WithoutTimedEventsTheFirstGiveUpFailsAndTryAgainChecksLives) {
    auto* d = Open();
    Click(d, MatchGameAddStepDialog::closeButton);
    EXPECT_EQ(calls["lost"], 1);
    EXPECT_TRUE(Shown(d, MatchGameAddStepDialog::retryPanel));
    Click(d, MatchGameAddStepDialog::tryAgainButton);
    Frames(2);
    EXPECT_EQ(calls["reload"], 1);

    // Takes away every life, so that Try again has to open the lives dialog instead of reloading.
    User().AddLive(-Model().LiveCount);
    d = Open();
    Click(d, MatchGameAddStepDialog::closeButton);
    Click(d, MatchGameAddStepDialog::tryAgainButton);
    Frames(2);
    auto* lives = dynamic_cast<DrelkGame::GetLifeDialog*>(Form(kLives));
    ASSERT_NE(lives, nullptr);
    // The two actions are run by hand, without clicks: closing quits the level, playing reloads it
    // for the second time.
    lives->OpenData()->CloseAction();
    EXPECT_EQ(calls["quit"], 1);
    lives->OpenData()->PlayAction();
    EXPECT_EQ(calls["reload"], 2);
    CloseForm(lives);

    // The board's own lives dialog already open as the bar filled: Try again hands it the loss's
    // ways on, so its close still leads home.
    DrelkGame::UIExtension::OpenUIForm(DrelkGame::UIExtension::UI(), kLives,
                                       std::make_shared<DrelkGame::GetLifeDialog::Data>(), true, false);
    Frames(2);
    lives = dynamic_cast<DrelkGame::GetLifeDialog*>(Form(kLives));
    ASSERT_NE(lives, nullptr);
    d = Open();
    Click(d, MatchGameAddStepDialog::closeButton);
    Click(d, MatchGameAddStepDialog::tryAgainButton);
    Frames(2);
    // It has to be the same dialog, not a second one. It was opened with empty data, so the
    // CloseAction found on it now was put there by Try again.
    ASSERT_EQ(Form(kLives), lives);
    ASSERT_TRUE(lives->OpenData()->CloseAction);
    lives->OpenData()->CloseAction();
    EXPECT_EQ(calls["quit"], 2);
}

// Both offers at once: the pager, its start page and its toggles.
class RelivePagerTest : public ReliveDialogTest {
  protected:
    void SetUp() override {
        ReliveDialogTest::SetUp();
        User().AddDiamond(-Model().DiamondCount, false);  // three ad revives
        User().GetActiveDay();  // the first active day, so that two days on it is the third
        clock->Advance(2 * 86400.0);
        ASSERT_EQ(User().GetActiveDay(), 3);  // the gift is offered from here
        // The gift needs this level as well as the day; at 35 there would be one offer and no
        // pager.
        PuzzleMatchManager::SetCurrentLevel(36);
    }
    // Where the pager stands, as the player sees it: page, toggles and scroll position.
    void ExpectPage(MatchGameAddStepDialog* d, int page, const std::string& why) {
        EXPECT_EQ(d->Pager()->GetPageIndex(), page) << why;
        EXPECT_EQ(d->ToggleAt(MatchGameAddStepDialog::adToggle)->isOn(), page == 0) << why;
        EXPECT_EQ(d->ToggleAt(MatchGameAddStepDialog::iapToggle)->isOn(), page == 1) << why;
        // With two pages the normalized position is 0 on the first and 1 on the second, so it
        // equals the page index.
        EXPECT_NEAR(d->BottomScroll()->horizontalNormalizedPosition(), page, 1e-3f) << why;
    }
};

TEST_F(RelivePagerTest, OpensOnTheGiftForPlayersWhoPassOverTheAdOrPay) {
    CloseForm(Open());  // the first open of the day clears the count of passed-over ads
    // Both reasons for starting on the gift are tried at their limits: three passed-over ads but
    // not two, and spending at level 51 but not at level 50. In the last two rows one offer is
    // gone, so there is no pager and page is not looked at.
    struct Case {
        const char* why;
        int closeWithoutAd, level;
        double spent;
        int adRelivesUsed, giftBoughtToday;
        bool pager;
        int page;
    } cases[] = {
        {"a new day's player", 0, 36, 0, 0, 0, true, 0},
        {"passed over the ad three times", 3, 36, 0, 0, 0, true, 1},
        {"passed over it twice", 2, 36, 0, 0, 0, true, 0},
        {"a paying player past level 50", 0, 51, 2.0, 0, 0, true, 1},
        {"past level 50 without paying", 0, 51, 0, 0, 0, true, 0},
        {"a paying player at level 50", 0, 50, 2.0, 0, 0, true, 0},
        {"no ad revive left", 3, 51, 2.0, 3, 0, false, 0},
        {"the gift bought today", 3, 51, 2.0, 0, 1, false, 0},
    };
    for (const Case& c : cases) {
        // These five values outlive a dialog, so each case sets all of them, even to 0; otherwise
        // one case would leak into the next.
        MatchGameAddStepDialog::SetCloseWithoutAd(c.closeWithoutAd);
        PuzzleMatchManager::SetCurrentLevel(c.level);
        spent = c.spent;
        adRelives = c.adRelivesUsed;
        boughtToday[43] = c.giftBoughtToday;
        auto* d = Open();
        ASSERT_NE(d, nullptr) << c.why;
        EXPECT_EQ(Shown(d, MatchGameAddStepDialog::iapAndAdAddStepArea), c.pager) << c.why;
        EXPECT_EQ(d->BottomScroll()->enabled(), c.pager) << c.why;
        EXPECT_EQ(Shown(d, MatchGameAddStepDialog::objToggleList), c.pager) << c.why;
        if (c.pager) ExpectPage(d, c.page, c.why);
        CloseForm(d);
    }
}

TEST_F(RelivePagerTest, TheSwitchesTurnThePagerAndALossTurnsItBackToTheAd) {
    MatchGameAddStepDialog::SetCloseWithoutAd(0);
    // This takes the day's first open, which clears the count. Without it the 3 set below would be
    // wiped and the dialog would start on the ad.
    auto* d = Open();
    CloseForm(d);
    MatchGameAddStepDialog::SetCloseWithoutAd(3);
    d = Open();
    ExpectPage(d, 1, "opened on the gift");
    // No frame passes between click and check, so page, toggles and scroll must jump within the
    // click.
    Click(d, MatchGameAddStepDialog::btnSwitchAd);
    ExpectPage(d, 0, "the ad switch, at once");
    Click(d, MatchGameAddStepDialog::bgSwitchAdGift);
    ExpectPage(d, 1, "the gift switch, at once");
    Click(d, MatchGameAddStepDialog::closeButton);  // no timed event: the level is lost
    EXPECT_EQ(calls["lost"], 1);
    // The pager stood on the gift before the tap, so the return to page 0 comes from the loss.
    ExpectPage(d, 0, "after the loss");
}

class LevelTipTest : public MatchUiTest {};

TEST_F(LevelTipTest, TheTipShowsOncePerDifficultyAndTheOfferAddsASlot) {
    // Asking also marks the tip as shown, so a second call gives 0. Each difficulty is remembered
    // separately: using up 1 leaves 2 unshown. Position 0 has no tip.
    EXPECT_EQ(DrelkGame::FirstHardLevelTipDialog::TipToShow(0), 0);
    EXPECT_EQ(DrelkGame::FirstHardLevelTipDialog::TipToShow(1), 1);
    EXPECT_EQ(DrelkGame::FirstHardLevelTipDialog::TipToShow(1), 0);
    EXPECT_EQ(DrelkGame::FirstHardLevelTipDialog::TipToShow(2), 2);
    EXPECT_EQ(DrelkGame::FirstHardLevelTipDialog::TipToShow(2), 0);

    int closed = 0;
    DrelkGame::FirstHardLevelTipDialog::Data tip;
    tip.levelPosition = 2;
    tip.closeCallBack = [&] { ++closed; };
    DrelkGame::UIExtension::OpenUIForm(ui, kTip, tip, true, false);
    Frames(2);
    auto* t = Form(kTip);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(Shown(t, DrelkGame::FirstHardLevelTipDialog::superHardCoin));
    EXPECT_FALSE(Shown(t, DrelkGame::FirstHardLevelTipDialog::hardCoin));
    EXPECT_NE(TextOf(t, DrelkGame::FirstHardLevelTipDialog::txtTitle).find("30073"), std::string::npos);
    EXPECT_FALSE(Shown(t, DrelkGame::FirstHardLevelTipDialog::tapToContinue));
    // tapToContinue is hidden at first, so the tip cannot be tapped away before it has been up for
    // a while.
    Seconds(1.0);
    EXPECT_TRUE(Shown(t, DrelkGame::FirstHardLevelTipDialog::tapToContinue));
    Click(t, DrelkGame::FirstHardLevelTipDialog::tapToContinue);
    Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Form(kTip), nullptr);

    DrelkGame::UIExtension::OpenUIForm(ui, kSlot, {}, true, false);
    Frames(2);
    auto* s = Form(kSlot);
    ASSERT_NE(s, nullptr);
    // The click shows the ad and leaves the form open; closing it and using booster 4 wait for the
    // reward.
    Click(s, DrelkGame::AddMatchSlotDialog::getButton);
    EXPECT_EQ(ads.shown, std::vector<std::string>{"KZ_add_match_slot"});
    EXPECT_NE(Form(kSlot), nullptr);  // no reward yet
    ads.DeliverReward("KZ_add_match_slot");
    Frames(2);
    EXPECT_EQ(Form(kSlot), nullptr);
    EXPECT_EQ(calls["booster4direct"], 1);
}

TEST_F(LevelTipTest, TheTipTakesTheColoursOfItsDifficulty) {
    using Tip = DrelkGame::FirstHardLevelTipDialog;
    for (int position : {1, 2}) {
        Tip::Data tip;
        tip.levelPosition = position;
        DrelkGame::UIExtension::OpenUIForm(ui, kTip, tip, true, false);
        Frames(2);
        auto* t = dynamic_cast<Tip*>(Form(kTip));
        ASSERT_NE(t, nullptr);
        // Positions 1 and 2 map to entries 0 and 1. Position 0 must not get here, as -1 turns into
        // a huge size_t.
        const size_t i = static_cast<size_t>(position - 1);
        auto* outline = t->Find(Tip::txtTitleOutline)->GetComponent<DrelkGame::Outline8>();
        ASSERT_NE(outline, nullptr) << "the template's title carries its eight-way outline";
        EXPECT_EQ(outline->effectColor(), t->txtTitleColors[i]) << position;
        EXPECT_EQ(t->Find(Tip::txtDesc)->GetComponent<Engine::Text>()->color(), t->txtColors[i]) << position;
        Seconds(1.0);
        Click(t, Tip::tapToContinue);
        Frames(2);
        // Stops the test here, because with the old tip still open the next round could read its
        // colours.
        ASSERT_EQ(Form(kTip), nullptr);
    }
}

}  // namespace

/*
 * Drives the win dialog from its opening to the way home or the next level, checking what is paid,
 * when it is saved and which buttons show. Win opens the dialog, UntilSpin runs it to the
 * multiplier choice, PointAt fixes the pointer, and a tap then takes the free or the multiplied
 * reward. What is owed is kept under a pending key until it is granted, so several tests call
 * Restart midway and then GrantPendingReward to see it paid once. Service hooks and a replaceable
 * flyer let tests hold back or complete the activity cells and icon flights.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "MatchUiFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "match/PuzzleMatchManager.h"
#include "match/dialogs/LevelDialogServices.h"
#include "match/dialogs/LevelSuccessDialog.h"
#include "match/dialogs/TileGameLink.h"
#include "player/lives/GetLifeDialog.h"
#include "shell/proxy/ProgressSave.h"
#include "ui/effects/RewardFlights.h"

using DrelkGame::LevelSuccessDialog;
using DrelkGame::PuzzleMatchManager;
using Status = DrelkGame::LevelSuccessDialog::Status;

namespace {

// These rules are static functions of their arguments, so they are tested without opening a
// dialog.
TEST(LevelSuccessRules, VictoryCoinsMoneyMultiplierAndNextButton) {
    EXPECT_EQ(LevelSuccessDialog::VictoryCoins(0), 200);
    EXPECT_EQ(LevelSuccessDialog::VictoryCoins(1), 300);
    EXPECT_EQ(LevelSuccessDialog::VictoryCoins(2), 350);
    EXPECT_EQ(LevelSuccessDialog::VictoryMoney(1, true), 100);
    EXPECT_EQ(LevelSuccessDialog::VictoryMoney(2, true), 200);
    EXPECT_EQ(LevelSuccessDialog::VictoryMoney(0, true), 50);
    // With the flag false no money is paid, even at the position that pays most.
    EXPECT_EQ(LevelSuccessDialog::VictoryMoney(2, false), 0);
    struct Case {
        float x;
        int multiplier;
    };
    // The limits belong to the better band and the sign does not matter: 28 and -28 still give 10,
    // 28.5 gives 8, 80 gives 8 and 81 drops to 5.
    for (Case c : {Case{0, 10}, Case{28, 10}, Case{-28, 10}, Case{28.5f, 8}, Case{80, 8}, Case{-80, 8},
                   Case{81, 5}, Case{-120, 5}, Case{120, 5}})
        EXPECT_EQ(LevelSuccessDialog::MultiplierAt(c.x), c.multiplier) << c.x;
    // With the usual pot of 20.
    EXPECT_EQ(LevelSuccessDialog::MultiplierAt(28) * 20, 200);
    EXPECT_EQ(LevelSuccessDialog::MultiplierAt(80) * 20, 160);
    EXPECT_EQ(LevelSuccessDialog::MultiplierAt(81) * 20, 100);
    // These levels have gaps between them and are not a range: 11 and 14 hide the button, while
    // 12, 13 and 15 show it.
    for (int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 18, 21, 23, 26, 30, 31, 36, 46})
        EXPECT_TRUE(LevelSuccessDialog::HideNext(level)) << level;
    for (int level : {12, 13, 15, 47, 100}) EXPECT_FALSE(LevelSuccessDialog::HideNext(level)) << level;
    // The rate is a share added on top: 300 and a fifth of it make 360, and a zero rate changes
    // nothing.
    EXPECT_EQ(LevelSuccessDialog::WithBonus(300, 0.2f), 360);
    EXPECT_EQ(LevelSuccessDialog::WithBonus(300, 0.0f), 300);
}

// The data folder is the test's own, so level files can be written freely, while the dialog's
// prefabs come from the shipped data.
class LevelSuccessDialogTest : public MatchUiTest {
  protected:
    void SetUp() override {
        MatchUiTest::SetUp();
        dataDir = dir / "data";
        std::filesystem::create_directories(dataDir / "TileNewLevel");
        // Linking just the prefabs keeps the shipped level files out of sight; a test that needs
        // another folder, such as the atlases, links it itself.
        std::filesystem::create_directory_symlink(std::filesystem::path(DRELK_DATA) / "Prefabs",
                                                  dataDir / "Prefabs");
        oldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(dataDir.string());
        // Level 30 is hard and level 40 super hard. Levels 1 and 20, which the tests also win,
        // have no file here.
        Level(30, 1);
        Level(40, 2);
    }
    void TearDown() override {
        Engine::Application::SetDataPath(oldData);
        MatchUiTest::TearDown();
    }
    void Level(int id, int position) {
        std::ofstream(dataDir / "TileNewLevel" / (std::to_string(id) + ".json"))
            << "{\"position\": " << position << "}";
    }
    // The tile game's victory: the level moves on, then the dialog opens with the level's pay.
    LevelSuccessDialog* Win(int level, int position, int money = 0) {
        PuzzleMatchManager::SetCurrentLevel(level + 1);
        // The 20 is the diamond pot the multiplier works on, so a multiplier of 10 pays 200
        // diamonds.
        LevelSuccessDialog::OpenLevelSuccessPopup(level, 100, LevelSuccessDialog::VictoryCoins(position), 0,
                                                  20, false, money);
        Frames(2);
        auto* dialog = dynamic_cast<LevelSuccessDialog*>(Form(kSuccess));
        // An EXPECT, since ASSERT macros cannot be used in a function that returns a value; a
        // caller may therefore receive null.
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    void UntilSpin(LevelSuccessDialog* d) {
        // The limit of 225 frames turns a dialog that never reaches the choice into a failure
        // instead of an endless loop. The ASSERT below leaves this helper, not the calling test.
        for (int i = 0; i < 45 * 5 && d->status() != Status::Spin; ++i) Frames(1);
        ASSERT_EQ(d->status(), Status::Spin);
    }
    // Stops the pointer where the test wants it.
    void PointAt(LevelSuccessDialog* d, float x) {
        Engine::GameObject* arrow = At(d, LevelSuccessDialog::ArrowImage);
        // The running tween is stopped before the value is set, so the pointer stays put. The
        // multiplier then follows from currentAngle: 10 gives 10 times, 50 gives 8 times.
        Engine::Tween::KillTarget(arrow->transform());
        d->currentAngle = x;
    }

    std::filesystem::path dataDir;
    std::string oldData;
};

TEST_F(LevelSuccessDialogTest, FirstLevelTakesTheMultipliedDiamondsWithoutAnAdAndGoesHome) {
    auto* d = Win(1, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->status(), Status::Empty);
    // The diamond amount is unknown until the player has chosen.
    EXPECT_EQ(TextOf(d, LevelSuccessDialog::DiamondText), "?");
    EXPECT_TRUE(Shown(d, LevelSuccessDialog::ExtraDiamondPot));
    UntilSpin(d);
    EXPECT_EQ(d->data()->RewardDiamondCount, 20);
    // The pot flew into the reward; its label went with it.
    EXPECT_FALSE(Shown(d, LevelSuccessDialog::ExtraDiamondPot));
    EXPECT_FALSE(Shown(d, LevelSuccessDialog::adIcon));
    EXPECT_FALSE(Shown(d, LevelSuccessDialog::spinNormalBtn));
    // Without the ad's icon the diamonds and their amount fill the button from its middle.
    const float icon = At(d, LevelSuccessDialog::diamondIcon)->rectTransform()->anchoredPosition().x;
    const float amount = At(d, LevelSuccessDialog::DoubleBtnCoinText)->rectTransform()->anchoredPosition().x;
    // An icon left of the middle and an amount about as far to the right add up to nearly zero,
    // which is how the pair is shown to be centred.
    EXPECT_LT(icon, 0.0f);
    EXPECT_NEAR(icon + amount, 0.0f, 60.0f);
    // Taken before the choice, so the checks below measure exactly what this win adds.
    const int coins = Model().CoinCount, diamonds = Model().DiamondCount;
    PointAt(d, 10.0f);
    Click(d, LevelSuccessDialog::DoubleButton);
    // A pointer at 10 lies within the inner band of 28, so the pot of 20 becomes 200.
    EXPECT_EQ(d->rewardDiamondNum, 200);
    EXPECT_EQ(d->status(), Status::Continue);
    EXPECT_TRUE(Shown(d, LevelSuccessDialog::ContinueArea));
    EXPECT_FALSE(Shown(d, LevelSuccessDialog::NextButton));
    const float y = At(d, LevelSuccessDialog::ContinueArea)->rectTransform()->anchoredPosition().y;
    EXPECT_EQ(y, LevelSuccessDialog::ContinueY);
    // Alone, the way home sits in the middle, low in the panel: no empty band under it.
    Engine::RectTransform* back = At(d, LevelSuccessDialog::BackButton)->rectTransform();
    Engine::RectTransform* bg = At(d, "Panel/Bg")->rectTransform();
    EXPECT_EQ(back->anchoredPosition().x, 0.0f);
    // The button's position is relative to the continue area, so the two heights are added; half
    // the button's height less gives its lower edge.
    const float backBottom = y + back->anchoredPosition().y - back->sizeDelta().y / 2;
    const float bgBottom = bg->anchoredPosition().y - bg->sizeDelta().y / 2;
    // The gap under the button must stay below a fifth of the panel's height.
    EXPECT_LT(backBottom - bgBottom, bg->sizeDelta().y / 5);

    Click(d, LevelSuccessDialog::BackButton);
    // Granted and saved at the tap, before the flights land.
    EXPECT_EQ(Model().CoinCount, coins + 200);
    EXPECT_EQ(Model().DiamondCount, diamonds + 200);
    EXPECT_FALSE(Settings().HasSetting(LevelSuccessDialog::PendingRewardKey));
    // Read from the saved record rather than the model, which shows that the grant was written and
    // not just held in memory.
    EXPECT_EQ(SavedUserRecord()["CoinCount"], coins + 200);
    // A second tap while the dialog is leaving must not pay again.
    Click(d, LevelSuccessDialog::BackButton);
    Seconds(1.0);
    EXPECT_EQ(Model().CoinCount, coins + 200);
    EXPECT_EQ(Form(kSuccess), nullptr);
}

TEST_F(LevelSuccessDialogTest, TheChoiceFadesInBeforeThePointerSetsOff) {
    auto* d = Win(20, 0);
    std::vector<std::pair<Engine::Graphic*, float>> graphics;
    // The alphas are read before the choice appears, because they are the values the fade has to
    // end on. Inactive children are included, and the checks below skip those that are still
    // hidden.
    for (auto* g : At(d, LevelSuccessDialog::SpinArea)->GetComponentsInChildren<Engine::Graphic>(true))
        graphics.emplace_back(g, g->color().a);
    ASSERT_FALSE(graphics.empty());
    UntilSpin(d);
    auto arrowX = [&] { return At(d, LevelSuccessDialog::ArrowImage)->transform()->localPosition().x; };
    for (auto& [g, alpha] : graphics)
        if (g->gameObject()->activeInHierarchy()) EXPECT_LT(g->color().a, 0.1f) << g->gameObject()->name();
    // The fade is still running after 0.2 seconds and over by 0.4, when the pointer has left its
    // start.
    Seconds(0.2);
    EXPECT_EQ(arrowX(), LevelSuccessDialog::PointerStartX);  // still fading
    Seconds(0.2);
    for (auto& [g, alpha] : graphics)
        if (g->gameObject()->activeInHierarchy())
            EXPECT_FLOAT_EQ(g->color().a, alpha) << g->gameObject()->name();
    EXPECT_GT(arrowX(), LevelSuccessDialog::PointerStartX);
}

TEST_F(LevelSuccessDialogTest, FreeChoiceGrantsCoinsAndMoneyOnlyAndNextTwiceGrantsOnce) {
    // Landing flights raise the currency events, once each.
    int landed = 0;
    // Each flight lands at once and is counted, so the number of calls is the number of currencies
    // that fly.
    DrelkGame::LevelRewardFlights::flyer = [&](auto, auto*, auto*, bool, bool, std::function<void()> done,
                                               auto) {
        ++landed;
        done();
    };
    auto* d = Win(20, 0, 50);
    UntilSpin(d);
    EXPECT_TRUE(Shown(d, LevelSuccessDialog::adIcon));
    EXPECT_TRUE(At(d, LevelSuccessDialog::moneycell)->activeSelf());
    Click(d, LevelSuccessDialog::spinNormalBtn);
    // Declining the multiplier gives up the diamonds altogether; the pot of 20 is not paid either.
    EXPECT_EQ(TextOf(d, LevelSuccessDialog::DiamondText), "+0");
    EXPECT_TRUE(Shown(d, LevelSuccessDialog::NextButton));
    const int coins = Model().CoinCount, diamonds = Model().DiamondCount, money = Model().MoneyCount;
    const int coinEvents = Raised(DrelkGame::Constant::Event::UserDataCoinChangeNotify);
    Click(d, LevelSuccessDialog::NextButton);
    // The second tap comes before any frame has run, so the guard against paying twice must
    // already be in force after the first.
    Click(d, LevelSuccessDialog::NextButton);
    Seconds(0.5);
    EXPECT_EQ(Model().CoinCount, coins + 200);
    EXPECT_EQ(Model().MoneyCount, money + 50);
    EXPECT_EQ(Model().DiamondCount, diamonds);
    EXPECT_EQ(landed, 2);  // coins and money; no diamond flight
    // One event more, although the button was tapped twice.
    EXPECT_EQ(Raised(DrelkGame::Constant::Event::UserDataCoinChangeNotify), coinEvents + 1);
    // With lives the next level reloads the tile game in place.
    Seconds(3.0);
    // The double tap must not load the next level twice either.
    EXPECT_EQ(calls["reload"], 1);
}

TEST_F(LevelSuccessDialogTest, AdDoubleWithVipBonusAndHardLevelLeadsToTheLuckyChest) {
    // A fifth on top of the coins: a hard level's 300 become 360.
    coinRate = 0.2f;
    auto* d = Win(30, 1);
    UntilSpin(d);
    // 50 lies between 28 and 80, so the multiplier is 8 and the pot of 20 becomes 160.
    PointAt(d, 50.0f);
    Click(d, LevelSuccessDialog::DoubleButton);
    ASSERT_EQ(ads.shown.size(), 1u);
    EXPECT_EQ(ads.shown[0], "KZ_level_get_double");
    // No reward yet: still choosing, with the pointer frozen.
    EXPECT_EQ(d->status(), Status::Spin);
    // The reward arrives through the ad, not the tap; the diamonds are multiplied at this moment.
    ads.DeliverReward("KZ_level_get_double");
    EXPECT_EQ(d->rewardDiamondNum, 160);
    // On this hard level the dialog asks for a tap to collect, where the first level went straight
    // to the continue buttons.
    EXPECT_EQ(d->status(), Status::TapToGet);
    Seconds(1.5);
    // The bonus is part of the dialog's coin amount by now, so the tap below pays 360 in one go.
    EXPECT_EQ(d->data()->RewardCoinCount, 360);
    EXPECT_TRUE(Shown(d, LevelSuccessDialog::TapToGetArea));
    const int coins = Model().CoinCount;
    Click(d, LevelSuccessDialog::TapToGetButton);
    Seconds(0.5);
    EXPECT_EQ(Model().CoinCount, coins + 360);
    // The chest comes between the payment and the next level, which waits for the chest's closing
    // callback.
    EXPECT_EQ(chestCount, 1);
    ASSERT_TRUE(chestClosed);
    chestClosed();  // the chest closes: on to the next level
    Seconds(3.0);
    EXPECT_EQ(calls["reload"], 1);
}

// Diamond club members take the multiplied diamonds without an ad; the double button says so.
TEST_F(LevelSuccessDialogTest, DiamondClubMembersSeeTheNoAdOfferOnTheDoubleButton) {
    // The button's background is checked by sprite name, so the atlases have to be found in the
    // test's data folder too.
    std::filesystem::create_directory_symlink(std::filesystem::path(DRELK_DATA) / "atlas", dataDir / "atlas");
    auto background = [&](LevelSuccessDialog* d) {
        auto* image = At(d, LevelSuccessDialog::vipPriviBgImg)->GetComponent<Engine::Image>();
        return image && image->sprite() ? image->sprite()->name() : std::string();
    };
    auto& services = DrelkGame::LevelDialogServices::Get();
    services.vipEnabled = [] { return true; };
    // Both kinds of player run in one test, so the second opening must replace the look and the ad
    // rule of the first.
    for (bool member : {false, true}) {
        diamondVip = member;
        auto* d = Win(20, 0);
        UntilSpin(d);
        EXPECT_EQ(Shown(d, LevelSuccessDialog::vipPriviNoAdTips), member);
        EXPECT_EQ(background(d), member ? "atlas/LevelDialogs:btn_purple" : "atlas/LevelDialogs:btn_green");
        Click(d, LevelSuccessDialog::DoubleButton);
        EXPECT_EQ(ads.shown.size(), member ? 0u : 1u) << member;
        // A member's tap already gave the diamonds; for others the dialog waits until the ad's
        // reward is delivered.
        if (!member) ads.DeliverReward("KZ_level_get_double");
        Click(d, LevelSuccessDialog::BackButton);
        Seconds(3.0);
        // The count is checked in each pass, so the first pass's ad must not be seen by the
        // second.
        ads.shown.clear();
    }
}

TEST_F(LevelSuccessDialogTest, NextWithoutLivesOpensTheRefillDialogFirst) {
    // Takes away exactly the lives held, leaving none.
    User().AddLive(-Model().LiveCount);
    auto* d = Win(20, 0);
    UntilSpin(d);
    Click(d, LevelSuccessDialog::spinNormalBtn);
    Click(d, LevelSuccessDialog::NextButton);
    Seconds(0.5);
    auto* lives = dynamic_cast<DrelkGame::GetLifeDialog*>(Form(kLives));
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->OpenData()->source_type, 3);
    EXPECT_EQ(calls["reload"], 0);
    // The next level starts from the refill dialog's own action; until that runs, the tap on the
    // next button has led to no reload.
    lives->OpenData()->PlayAction();
    Seconds(3.0);
    EXPECT_EQ(calls["reload"], 1);
}

TEST_F(LevelSuccessDialogTest, AKillWhileTheDialogShowsPaysOnceAtTheNextStart) {
    auto* d = Win(20, 0);
    UntilSpin(d);
    const int coins = Model().CoinCount;
    // The win is on record as owed before the player has chosen anything, which is what lets a
    // kill at this point be made good.
    EXPECT_TRUE(Settings().HasSetting(LevelSuccessDialog::PendingRewardKey));
    Restart();
    // The restart by itself pays nothing; the owed reward waits for the explicit grant.
    EXPECT_EQ(Model().CoinCount, coins);
    EXPECT_TRUE(LevelSuccessDialog::GrantPendingReward());
    EXPECT_EQ(Model().CoinCount, coins + 200);
    // The result says whether something was paid: true for the first grant, false once the record
    // is gone.
    EXPECT_FALSE(LevelSuccessDialog::GrantPendingReward());
    // Another restart shows that the record's removal was saved, not just the coins.
    Restart();
    EXPECT_FALSE(LevelSuccessDialog::GrantPendingReward());
    EXPECT_EQ(Model().CoinCount, coins + 200);
}

TEST_F(LevelSuccessDialogTest, AKillAfterTakingTheMultipliedDiamondsStillPaysThem) {
    auto* d = Win(1, 0);  // the first level multiplies without an ad
    UntilSpin(d);
    const int coins = Model().CoinCount, diamonds = Model().DiamondCount;
    PointAt(d, 10.0f);
    Click(d, LevelSuccessDialog::DoubleButton);
    // The owed record has to take in these 200 diamonds at the tap; if it changed only on leaving,
    // the restart below would lose them.
    ASSERT_EQ(d->rewardDiamondNum, 200);
    Restart();  // killed before the continue tap
    EXPECT_TRUE(LevelSuccessDialog::GrantPendingReward());
    EXPECT_EQ(Model().CoinCount, coins + 200);
    EXPECT_EQ(Model().DiamondCount, diamonds + 200);
    EXPECT_FALSE(LevelSuccessDialog::GrantPendingReward());
    EXPECT_EQ(Model().DiamondCount, diamonds + 200);
}

// A kill at any moment of paying an owed win finds the disk as it was before the pay or after it:
// the coins, money and diamonds and the record's removal are one write.
TEST_F(LevelSuccessDialogTest, AnOwedWinIsPaidInOneWrite) {
    const int coins = Model().CoinCount, money = Model().MoneyCount, diamonds = Model().DiamondCount;
    // Writes an owed win by hand, with a different amount for each currency so that a mix-up would
    // show.
    Settings().SetString(LevelSuccessDialog::PendingRewardKey,
                         R"({"level":20,"coins":200,"money":100,"diamonds":50,"bonused":true})");
    // Saved first, so that the disk holds a definite state from before the payment for the
    // listeners to compare with.
    ASSERT_TRUE(DrelkGame::ProgressSave::Now());
    int halfway = 0;
    // Runs in the middle of the payment, when the money and diamond events are raised; the disk
    // must still hold the old balances then.
    auto onDiskStillBefore = [&](const DrelkGame::EventArgs&) {
        ++halfway;
        const nlohmann::json saved = SavedUserRecord();
        EXPECT_EQ(saved["CoinCount"], coins);
        EXPECT_EQ(saved["MoneyCount"], money);
    };
    for (int id : {DrelkGame::Constant::Event::UserDataMoneyChangeNotify,
                   DrelkGame::Constant::Event::UserDataDiamondChangeNotify})
        DrelkGame::EventManager::Instance().AddEventListener(
            id, DrelkGame::EventDelegate(this, "halfway" + std::to_string(id), onDiskStillBefore));
    EXPECT_TRUE(LevelSuccessDialog::GrantPendingReward());
    // Without this count the test could pass with the listeners, and the checks inside them, never
    // having run.
    EXPECT_EQ(halfway, 2);
    const nlohmann::json saved = SavedUserRecord();
    EXPECT_EQ(saved["CoinCount"], coins + 200);
    EXPECT_EQ(saved["MoneyCount"], money + 100);
    EXPECT_EQ(saved["DiamondCount"], diamonds + 50);
    Restart();
    // Nothing is owed after a restart, so the removal of the record reached the disk along with
    // the balances.
    EXPECT_FALSE(LevelSuccessDialog::GrantPendingReward());
}

TEST_F(LevelSuccessDialogTest, AKillAfterTheChoiceNeverPaysTwice) {
    auto* d = Win(20, 0);
    UntilSpin(d);
    Click(d, LevelSuccessDialog::spinNormalBtn);
    const int coins = Model().CoinCount;
    // The flights never land: the game is killed while the icons fly.
    DrelkGame::LevelRewardFlights::flyer = [](auto, auto*, auto*, bool, bool, std::function<void()>, auto) {};
    // Leaving grants and saves at the tap; the flights are for show, and their landing callback is
    // never called here.
    Click(d, LevelSuccessDialog::BackButton);
    Restart();
    // This balance has been through a restart, so it comes from what was saved and not from the
    // running game.
    EXPECT_EQ(Model().CoinCount, coins + 200);
    EXPECT_FALSE(LevelSuccessDialog::GrantPendingReward());
    EXPECT_EQ(Model().CoinCount, coins + 200);
}

TEST_F(LevelSuccessDialogTest, AnActivityCellThatNeverEndsStillLeadsToTheButtons) {
    // The cell takes part but does not report its end, so the timeout alone can bring the buttons.
    piggyBank = piggyStuck = true;
    auto* d = Win(20, 0);
    UntilSpin(d);
    Click(d, LevelSuccessDialog::spinNormalBtn);
    EXPECT_FALSE(Shown(d, LevelSuccessDialog::ContinueArea));
    Seconds(1.0);
    EXPECT_EQ(piggyStarted, 1);
    // Started and still unfinished after a second: the buttons wait.
    EXPECT_FALSE(Shown(d, LevelSuccessDialog::ContinueArea));
    // The extra second leaves room for the steps around the timeout itself.
    Seconds(LevelSuccessDialog::ActivityStepTimeout + 1.0);
    EXPECT_TRUE(Shown(d, LevelSuccessDialog::ContinueArea));
    // After an activity the buttons rest at a different height from the one used when no activity
    // ran.
    EXPECT_EQ(At(d, LevelSuccessDialog::ContinueArea)->rectTransform()->anchoredPosition().y,
              LevelSuccessDialog::ContinueYAfterActivity);
    EXPECT_GE(CountLogs("did not finish in time"), 1);
}

// The season and win-streak cells are redrawn before the bar plays, then the streak steps and the
// season adds its crowns.
TEST_F(LevelSuccessDialogTest, TheEventCellsAreRefreshedBeforeTheyPlay) {
    auto& s = DrelkGame::LevelDialogServices::Get();
    // Each hook adds its name when called, so a single comparison at the end checks both the
    // sequence and that nothing ran twice.
    std::vector<std::string> order;
    s.refreshSeasonCell = [&] { order.push_back("season refresh"); };
    s.refreshWinStreakCell = [&] { order.push_back("streak refresh"); };
    s.streakWinShows = [] { return true; };
    s.playWinStreak = [&](std::function<void()> done) {
        order.push_back("streak step");
        // Reporting the end at once lets the next cell start; a step that kept quiet would hold up
        // the crowns until its timeout.
        done();
    };
    s.seasonCouldGetCrown = [] { return true; };
    s.addSeasonCrowns = [&](int, std::function<void()> done) {
        order.push_back("season crowns");
        done();
    };
    auto* d = Win(20, 0);
    UntilSpin(d);
    // The cells are left alone until the player has chosen.
    EXPECT_TRUE(order.empty());
    Click(d, LevelSuccessDialog::spinNormalBtn);
    Seconds(2.0);
    EXPECT_EQ(order,
              (std::vector<std::string>{"season refresh", "streak refresh", "streak step", "season crowns"}));
}

// The dialog's currency bar shows the balances and counts up icon by icon as they land, not before.
TEST_F(LevelSuccessDialogTest, TheCurrencyBarFollowsTheLandings) {
    // The callbacks are kept instead of called, so the icons stay in the air until the test lands
    // them one by one.
    std::vector<std::function<void()>> flying;
    std::vector<DrelkGame::LevelRewardFlights::Arrived> arriving;
    DrelkGame::LevelRewardFlights::flyer = [&](auto, auto*, auto*, bool, bool, std::function<void()> landed,
                                               DrelkGame::LevelRewardFlights::Arrived arrived) {
        flying.push_back(std::move(landed));
        arriving.push_back(std::move(arrived));
    };
    auto* d = Win(20, 0, 50);
    UntilSpin(d);
    const int coins = Model().CoinCount, money = Model().MoneyCount;
    EXPECT_EQ(TextOf(d, LevelSuccessDialog::CoinCellValue), std::to_string(coins));
    Click(d, LevelSuccessDialog::spinNormalBtn);
    EXPECT_NE(At(d, LevelSuccessDialog::BackButton)->rectTransform()->anchoredPosition().x, 0.0f)
        << "beside the next button";
    Click(d, LevelSuccessDialog::NextButton);
    ASSERT_EQ(flying.size(), 2u);  // coins and money
    // The model is paid at the tap while the label still shows the old balance; the bar follows
    // the icons, not the model.
    EXPECT_EQ(Model().CoinCount, coins + 200);
    EXPECT_EQ(TextOf(d, LevelSuccessDialog::CoinCellValue), std::to_string(coins)) << "still flying";
    ASSERT_EQ(arriving.size(), 2u);
    // The arguments are the icon's index and the number of icons: one of six has landed, and 200
    // times 1/6 is 33 in whole coins.
    arriving[0](0, 6);
    EXPECT_EQ(TextOf(d, LevelSuccessDialog::CoinCellValue), std::to_string(coins + 33)) << "the first of six";
    // Index 3 is the fourth icon, so 200 times 4/6 gives 133. Icons 1 and 2 were not reported,
    // which shows that the amount follows from the index and is not added up per call.
    arriving[0](3, 6);
    EXPECT_EQ(TextOf(d, LevelSuccessDialog::CoinCellValue), std::to_string(coins + 133));
    arriving[0](5, 6);
    EXPECT_EQ(TextOf(d, LevelSuccessDialog::CoinCellValue), std::to_string(coins + 200)) << "the last";
    // Landing must not add to the coins already counted. The money label, which had no icon
    // arrivals, reaches its full amount here.
    for (auto& landed : flying) landed();
    EXPECT_EQ(TextOf(d, LevelSuccessDialog::CoinCellValue), std::to_string(coins + 200));
    EXPECT_EQ(TextOf(d, LevelSuccessDialog::MoneyCellValue), std::to_string(money + 50));
}

// The other cells of the activity bar: each one that never reports its end is waited for only so
// long, and the buttons still come.
class StuckActivityCellTest : public LevelSuccessDialogTest,
                              public ::testing::WithParamInterface<std::string> {
  protected:
    // Switches on the one cell named by the parameter. Its hook counts the start and drops the
    // callback that would report the end.
    void Stick(const std::string& cell) {
        auto& s = DrelkGame::LevelDialogServices::Get();
        auto never = [this](std::function<void()>) { ++started; };
        if (cell == "collect") {
            s.tileCollectRunning = [] { return true; };
            // A count of 3 that must reach the bar's hook unchanged.
            DrelkGame::TileGameLink::Get().collectNum = [] { return 3; };
            s.playCollectBar = [this](int collected, std::function<void()>) {
                EXPECT_EQ(collected, 3);
                ++started;
            };
        } else if (cell == "win streak") {
            s.streakWinShows = [] { return true; };
            s.playWinStreak = never;
        } else if (cell == "season") {
            s.seasonCouldGetCrown = [] { return true; };
            s.addSeasonCrowns = [this](int level, std::function<void()>) {
                // The level that was won, not the current one, which Win has already moved on to
                // 21.
                EXPECT_EQ(level, 20);
                ++started;
            };
        }
    }
    int started = 0;
};

TEST_P(StuckActivityCellTest, TheButtonsStillComeAfterTheTimeOut) {
    Stick(GetParam());
    auto* d = Win(20, 0);
    UntilSpin(d);
    Click(d, LevelSuccessDialog::spinNormalBtn);
    Seconds(2.0);
    // The cell was really started, so the wait that follows is for its end and not for a cell that
    // was skipped.
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(Shown(d, LevelSuccessDialog::ContinueArea));
    Seconds(LevelSuccessDialog::ActivityStepTimeout + 2.0);
    ASSERT_TRUE(Shown(d, LevelSuccessDialog::ContinueArea));
    EXPECT_TRUE(Shown(d, LevelSuccessDialog::NextButton));
    EXPECT_EQ(At(d, LevelSuccessDialog::ContinueArea)->rectTransform()->anchoredPosition().y,
              LevelSuccessDialog::ContinueYAfterActivity);
    EXPECT_GE(CountLogs("did not finish in time"), 1);
    // A timed-out activity must not affect the pay: the tap below still grants the full 200.
    const int coins = Model().CoinCount;
    Click(d, LevelSuccessDialog::NextButton);
    EXPECT_EQ(Model().CoinCount, coins + 200);
}

INSTANTIATE_TEST_SUITE_P(Cells, StuckActivityCellTest, ::testing::Values("collect", "win streak", "season"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest allows no spaces in a test name, so "win streak" becomes
                             // "winstreak".
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

// No activity: the buttons show at once, while the VIP badge still flies. Leaving then pays the
// bonus the badge promised, once, and leaves nothing owed for the next start.
TEST_F(LevelSuccessDialogTest, LeavingBeforeTheVipBonusLandsPaysItOnce) {
    coinRate = 0.2f;
    auto* d = Win(20, 0);
    UntilSpin(d);
    Click(d, LevelSuccessDialog::spinNormalBtn);
    // Nothing is waited for when no activity runs, so the player can leave while the bonus is
    // still on its way.
    ASSERT_TRUE(Shown(d, LevelSuccessDialog::NextButton));
    const int coins = Model().CoinCount;
    Click(d, LevelSuccessDialog::NextButton);
    // 200 and a fifth of it make 240, although the badge has not landed.
    EXPECT_EQ(Model().CoinCount, coins + 240);
    EXPECT_FALSE(Settings().HasSetting(LevelSuccessDialog::PendingRewardKey));
    // Long enough for a late badge to land, which must neither add another 40 nor write a new owed
    // record.
    Seconds(2.0);
    EXPECT_EQ(Model().CoinCount, coins + 240);
    EXPECT_FALSE(Settings().HasSetting(LevelSuccessDialog::PendingRewardKey));
    Restart();
    EXPECT_FALSE(LevelSuccessDialog::GrantPendingReward());
    EXPECT_EQ(Model().CoinCount, coins + 240);
}

// Killed after taking the diamonds, before the bonus badges land: the next start adds both rates.
TEST_F(LevelSuccessDialogTest, AKillBeforeTheVipBonusLandsStillPaysTheBonus) {
    coinRate = 0.2f;
    DrelkGame::LevelDialogServices::Get().diamondBonusRate = [] { return 0.5f; };
    auto* d = Win(1, 0);
    UntilSpin(d);
    const int coins = Model().CoinCount, diamonds = Model().DiamondCount;
    PointAt(d, 10.0f);
    Click(d, LevelSuccessDialog::DoubleButton);
    // Still the plain 10 times 20: the diamond bonus is not included yet when the game is killed.
    ASSERT_EQ(d->rewardDiamondNum, 200);
    Restart();
    EXPECT_TRUE(LevelSuccessDialog::GrantPendingReward());
    // The grant itself adds the bonuses: 200 coins with a fifth more are 240, and 200 diamonds
    // with half more are 300.
    EXPECT_EQ(Model().CoinCount, coins + 240);
    EXPECT_EQ(Model().DiamondCount, diamonds + 300);
    EXPECT_FALSE(LevelSuccessDialog::GrantPendingReward());
}

TEST_F(LevelSuccessDialogTest, CollectedTilesFlyIntoTheirBarBeforeTheButtons) {
    auto& s = DrelkGame::LevelDialogServices::Get();
    s.tileCollectRunning = [] { return true; };
    DrelkGame::TileGameLink::Get().collectNum = [] { return 5; };
    // Starts at -1, so that a bar not yet played differs from one played with no tiles.
    int played = -1;
    std::function<void()> barDone;
    s.playCollectBar = [&](int n, std::function<void()> done) {
        played = n;
        // Held back so that the test decides when the bar has finished counting.
        barDone = std::move(done);
    };
    auto* d = Win(20, 0);
    UntilSpin(d);
    Click(d, LevelSuccessDialog::spinNormalBtn);
    EXPECT_TRUE(Shown(d, LevelSuccessDialog::collectProgressBar));
    EXPECT_EQ(TextOf(d, LevelSuccessDialog::fishTxt), "5");
    // The flying icon stays hidden at first, while the count of 5 is already on display.
    EXPECT_FALSE(Shown(d, LevelSuccessDialog::fishObj));
    Seconds(0.7 + 0.5);  // on its way, trailing its effect
    EXPECT_TRUE(Shown(d, LevelSuccessDialog::fishObj));
    EXPECT_TRUE(Shown(d, LevelSuccessDialog::collectStartEffect));
    EXPECT_TRUE(Shown(d, LevelSuccessDialog::collectMoveEffect));
    // The bar must not count before the tiles have reached it.
    EXPECT_EQ(played, -1);
    Seconds(0.6);  // landed: the bar counts the tiles
    EXPECT_FALSE(Shown(d, LevelSuccessDialog::fishObj));
    EXPECT_FALSE(Shown(d, LevelSuccessDialog::collectStartEffect));
    EXPECT_EQ(TextOf(d, LevelSuccessDialog::fishTxt), "0");
    EXPECT_EQ(played, 5);
    Engine::GameObject* bar = At(d, LevelSuccessDialog::collectProgressBar);
    // The size before shrinking, which the bar has to have again once it is hidden.
    const Engine::Vector3 size = bar->transform()->localScale();
    ASSERT_TRUE(barDone);
    barDone();
    Seconds(1.1);  // shrinking away
    EXPECT_LT(bar->transform()->localScale().x, size.x);
    // The buttons wait for the shrinking as well, not just for the bar's own callback.
    EXPECT_FALSE(Shown(d, LevelSuccessDialog::ContinueArea));
    Seconds(0.4);
    EXPECT_FALSE(Shown(d, LevelSuccessDialog::collectProgressBar));
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, size.x) << "ready for the next win";
    EXPECT_TRUE(Shown(d, LevelSuccessDialog::ContinueArea));
    EXPECT_EQ(At(d, LevelSuccessDialog::ContinueArea)->rectTransform()->anchoredPosition().y,
              LevelSuccessDialog::ContinueYAfterActivity);
}

TEST_F(LevelSuccessDialogTest, ClubMembersSeeTheirSilverCoinsPopUpAfterTheAd) {
    DrelkGame::RewardFlights flights;
    DrelkGame::IRewardFlights* previous = DrelkGame::IRewardFlights::Current();
    // Installed by pointer and owned by this test, so the previous one has to be put back before
    // the local goes out of scope.
    DrelkGame::IRewardFlights::Install(&flights);
    for (bool tip : {false, true}) {
        // The flag is captured by value, since the hook stays installed after this pass of the
        // loop.
        DrelkGame::LevelDialogServices::Get().showAdRewardSliverTip = [tip] { return tip; };
        auto* d = Win(20, 0);
        UntilSpin(d);
        const std::string panel = std::string(LevelSuccessDialog::addSliverCoinAnim) + "/Panel";
        // Hidden until the ad's reward arrives, in both passes.
        EXPECT_FALSE(Shown(d, panel));
        Click(d, LevelSuccessDialog::DoubleButton);
        ads.DeliverReward("KZ_level_get_double");
        EXPECT_EQ(Shown(d, panel), tip) << tip;
        if (tip)
            EXPECT_EQ(TextOf(d, std::string(LevelSuccessDialog::addSliverCoinAnim) + "/Coin/Count"), "+2");
        Seconds(1.5);
        Click(d, LevelSuccessDialog::BackButton);
        Seconds(3.0);
        // The dialog must be gone before the next pass, or Win could find the old one still open.
        ASSERT_EQ(Form(kSuccess), nullptr);
    }
    DrelkGame::IRewardFlights::Install(previous);
}

}  // namespace

// The lucky spin wheel on its shipped template: a paid spin turns 5 s and comes to rest with the
// drawn prize at the pointer, taps meanwhile do nothing, the prize is paid by the collect, by the
// ad twice, or plainly by a close; too few diamonds open the shop.
#include <gtest/gtest.h>

#include "events/FakeRewardedAds.h"
#include "events/luckyspin/LuckySpinComponents.h"
#include "events/luckyspin/LuckySpinDialog.h"
#include "events/luckyspin/LuckySpinManager.h"
#include "match/PuzzleMatchManager.h"
#include "match/dialogs/LevelDialogServices.h"
#include "support/ShippedDialogFixture.h"
#include "themes/TileThemeManager.h"
#include "ui/UiComponents.h"
#include "ui/effects/TrailPlayUI.h"

using namespace DrelkGame;

namespace {

// Spins the wheel on its shipped template with a known purse, one spin costing 300 diamonds. The
// first two draws are fixed, index 2 with 200 coins and then index 6 with three theme tiles, so
// the tests can name the exact prize. A spin takes the diamonds at once, while the prize waits
// until it is doubled by an ad or the dialog is closed. Shop openings and ads are only recorded.
// Both managers are rebuilt at each start, so the automatic opening can be checked across a
// restart.
class LuckySpinDialogTest : public ShippedDialogTest {
  protected:
    static constexpr int kId = LuckySpinDialog::FormId;

    LuckySpinDialogTest() : ShippedDialogTest(kId, "LuckySpinDialog") {}
    // Registration comes before the base set-up, so the wheel's component types are known before
    // the form is opened.
    void SetUp() override {
        RegisterUiComponents();
        RegisterLuckySpinComponents();
        ShippedDialogTest::SetUp();
    }
    // The shop lambda captures this fixture, so the services go first, then the two singletons
    // that would carry their counts into the next test.
    void TearDown() override {
        LevelDialogServices::Get().Clear();
        LuckySpinManager::DestroyInstance();
        TileThemeManager::DestroyInstance();
        ShippedDialogTest::TearDown();
    }
    void AfterStart() override {
        ShippedDialogTest::AfterStart();
        // Only the source is kept. No shop opens, so the wheel stays the form under test.
        LevelDialogServices::Get().openShop = [this](int source, bool, std::function<void()>) {
            shopSources.push_back(source);
        };
        TileThemeManager::DestroyInstance();
        TileThemeManager::Instance().Init();
        LuckySpinManager::DestroyInstance();
        // Set before Init. Level 20 is away from level 12, where the wheel opens by itself, so no
        // test gets that opening without asking for it.
        PuzzleMatchManager::SetCurrentLevel(20);
        LuckySpinManager::Instance().Init();
    }
    // Waits half a second after the opening so that the wheel is ready for a tap. The 1 passed in
    // is the opening's source, where the automatic opening reports 2.
    LuckySpinDialog* Open() {
        EXPECT_NE(TrailPlayUI::CreateLayer(), nullptr);
        UIExtension::OpenUIForm(ui, kId, std::any(1), true, false);
        Seconds(0.5);
        return Dialog();
    }
    LuckySpinDialog* Dialog() const { return dynamic_cast<LuckySpinDialog*>(Form(kId)); }
    // A paid spin, turned until the prize shows.
    void SpinToTheEnd() {
        // The player needs 300 diamonds by now, or the shop opens and the next check fails.
        Dialog()->OnClickSpin();
        ASSERT_TRUE(Dialog()->Spinning());
        // Stops at the frame in which the prize shows. The limit of 1800 frames turns a wheel that
        // never rests into a failed check and not an endless loop.
        for (int i = 0; i < 45 * 40 && !Dialog()->ShowsResult(); ++i) Frames(1);
        ASSERT_TRUE(Dialog()->ShowsResult());
    }

    FakeRewardedAds ads;
    std::vector<int> shopSources;
};

// The prize is checked against the wheel's angle as well as the index, since a wheel that stops
// elsewhere would show the player a different prize.
TEST_F(LuckySpinDialogTest, ASpinRestsWithTheDrawnPrizeAtThePointerAndIgnoresTapsMeanwhile) {
    Model().DiamondCount = 300;
    ASSERT_NE(Open(), nullptr);
    Dialog()->OnClickSpin();
    ASSERT_TRUE(Dialog()->Spinning());
    // The price is gone as soon as the spin starts, before any prize is shown.
    EXPECT_EQ(Model().DiamondCount, 0);
    Seconds(1);
    // Close, spin and preview are each tried one second into the turn, and none of them may end
    // it, restart it or cover it.
    Dialog()->OnClickClose();
    Dialog()->OnClickSpin();
    Dialog()->OnPreviewClick();
    ASSERT_NE(Dialog(), nullptr);  // still open and still one spin
    EXPECT_EQ(LuckySpinManager::Instance().PlaySpinCount(), 1);
    for (int i = 0; i < 45 * 40 && !Dialog()->ShowsResult(); ++i) Frames(1);
    ASSERT_TRUE(Dialog()->ShowsResult());
    // The first spin ever is index 2: the wheel rests just under 90 degrees.
    EXPECT_EQ(Dialog()->responIndex, 2);
    // A range and not one angle, because the wheel comes to rest a little short of the 90 degree
    // mark.
    EXPECT_GT(Dialog()->WheelAngle(), 80.0f);
    EXPECT_LT(Dialog()->WheelAngle(), 90.0f);
}

TEST_F(LuckySpinDialogTest, TheAdDoublesTheCoinsAndAClosePaysAPrizeLeftShownPlainly) {
    // Exactly two spins' worth.
    Model().DiamondCount = 600;
    const int coins = Model().CoinCount;
    ASSERT_NE(Open(), nullptr);
    SpinToTheEnd();  // 200 coins
    Dialog()->OnDoubleCollectClick();
    ASSERT_EQ(ads.shown, std::vector<std::string>{LuckySpinDialog::AdPlacement});
    ads.Pay(LuckySpinDialog::AdPlacement);
    // Twice the drawn 200, paid only when the ad is rewarded.
    EXPECT_EQ(Model().CoinCount, coins + 400);

    // Lets the first prize finish before the next spin is asked for.
    Seconds(2);
    SpinToTheEnd();  // three theme tiles
    EXPECT_EQ(Dialog()->responIndex, 6);
    Seconds(1);
    Dialog()->OnClickClose();
    Frames(2);
    EXPECT_EQ(Form(kId), nullptr);
    // The close pays the three tiles once, not doubled. The coins stay at the 400 from the first
    // spin.
    EXPECT_EQ(TileThemeManager::Instance().GetRewarId(), 3);
    EXPECT_EQ(Model().CoinCount, coins + 400);
}

TEST_F(LuckySpinDialogTest, TooFewDiamondsOpenTheShopAndTakeNothing) {
    // One diamond short of the price, so the spin is refused before anything is taken.
    Model().DiamondCount = 299;
    ASSERT_NE(Open(), nullptr);
    Dialog()->OnClickSpin();
    EXPECT_FALSE(Dialog()->Spinning());
    EXPECT_EQ(Model().DiamondCount, 299);
    EXPECT_EQ(shopSources, std::vector<int>{1});
}

TEST_F(LuckySpinDialogTest, TheWheelOpensByItselfOnlyAtLevelTwelveAndOnce) {
    LuckySpinDialog::WhenEntryHome();  // level 20
    Frames(2);
    EXPECT_EQ(Form(kId), nullptr);
    // The visit at level 20 opened nothing and must not use up the one automatic opening.
    EXPECT_TRUE(LuckySpinManager::Instance().AutoShowSpinDialogWhenToHome());
    PuzzleMatchManager::SetCurrentLevel(12);
    LuckySpinDialog::WhenEntryHome();
    Frames(2);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->source_type, 2);
    // The opening at level 12 uses it up.
    EXPECT_FALSE(LuckySpinManager::Instance().AutoShowSpinDialogWhenToHome());
    Dialog()->OnClickClose();
    Frames(2);
    Restart();
    // Start-up puts the player back on level 20, so the level is set again. Now only the saved
    // mark can keep the wheel closed.
    PuzzleMatchManager::SetCurrentLevel(12);
    LuckySpinDialog::WhenEntryHome();
    Frames(2);
    EXPECT_EQ(Form(kId), nullptr);
}

}  // namespace

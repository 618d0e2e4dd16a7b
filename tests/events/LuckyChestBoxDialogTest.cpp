// The lucky chest on its shipped template: the fall keeps the tap off for a second, the coins are
// paid and saved at the claim (or when the ad pays) and the flights only show them, and the level
// flow goes on when the chest closes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/LayoutGroup.h"
#include "events/FakeRewardedAds.h"
#include "events/luckychest/LuckyChestBoxDialog.h"
#include "events/luckychest/LuckyChestComponents.h"
#include "match/dialogs/LevelDialogServices.h"
#include "support/ShippedDialogFixture.h"
#include "ui/UiComponents.h"
#include "ui/effects/TrailPlayUI.h"

using namespace DrelkGame;

namespace {

// Plays the lucky chest through its dialog: wait out the fall, tap, wait for the buttons, then
// claim or unlock the bonus. The free coins are 50 and the bonus adds 100. Each test compares the
// player's coins, the recorded coin events and the count of close actions, because payment and
// closing happen at different moments. Membership is a flag that a test can flip while the dialog
// is open, and ads are paid by hand.
class LuckyChestBoxDialogTest : public ShippedDialogTest {
  protected:
    static constexpr int kId = LuckyChestBoxDialog::FormId;

    LuckyChestBoxDialogTest() : ShippedDialogTest(kId, "LuckyChestBoxDialog") {}
    // The component types are registered before the base set-up starts the game, so they are known
    // by the time the shipped template is opened.
    void SetUp() override {
        RegisterUiComponents();
        RegisterLuckyChestComponents();
        ShippedDialogTest::SetUp();
    }
    // The membership lambda captures this fixture, so the services are cleared first.
    void TearDown() override {
        LevelDialogServices::Get().Clear();
        ShippedDialogTest::TearDown();
    }
    void AfterStart() override {
        ShippedDialogTest::AfterStart();
        LevelDialogServices& s = LevelDialogServices::Get();
        s.vipEnabled = [] { return true; };
        // Reads the flag at each call, so a change to it takes effect in a dialog that is already
        // open.
        s.hasVipMembership = [this] { return vip; };
    }

    // One frame is run so that the form exists on return, but the chest is still falling. The
    // close action only counts, which lets a test tell a paid chest from a closed one.
    LuckyChestBoxDialog* Open(int position) {
        EXPECT_NE(TrailPlayUI::CreateLayer(), nullptr);  // the coins really fly
        auto data = std::make_shared<LuckyChestBoxDialogData>();
        data->levelPosition = position;
        data->closeAction = [this] { ++closed; };
        UIExtension::OpenUIForm(ui, kId, data, true, false);
        Frames(1);
        return Dialog();
    }
    // Null once the form has closed, so tests use it to check that the dialog is still there as
    // well.
    LuckyChestBoxDialog* Dialog() const { return dynamic_cast<LuckyChestBoxDialog*>(Form(kId)); }
    // From the opening to the claim and unlock buttons: the fall, the tap, the opening.
    void OpenTheChest() {
        // Just past the one second in which the fall blocks the tap.
        Seconds(1.1);
        ASSERT_TRUE(Dialog()->CanTapToOpen());
        Dialog()->ClickTapToOpen();
        // Time for the opening to play before the claim and unlock buttons appear.
        Seconds(1.8);
        ASSERT_TRUE(Dialog()->ShowsBottomButtons());
    }
    // Looks at the object's own switch and not at its parents, so an icon counts as shown even if
    // the row around it is hidden. The dialog must be open.
    bool Shown(const std::string& path) const {
        Engine::Transform* t = Dialog()->transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    // Counts coin events by source. An event without a source reads as an empty string and so
    // matches none of the named sources.
    int Tracked(const std::string& source) const {
        return static_cast<int>(
            std::count_if(analytics->events.begin(), analytics->events.end(), [&](const auto& e) {
                return e.first == "coin_gain" && e.second.value("source_type", "") == source;
            }));
    }

    bool vip = false;
    int closed = 0;
    // Installs itself as the ad service when the fixture is built and removes itself when the
    // fixture is destroyed.
    FakeRewardedAds ads;
};

// Payment belongs to the tap and not to the landing: the 50 coins are there straight after
// ClickClaim, while the dialog is still open and its close action has not run.
TEST_F(LuckyChestBoxDialogTest, TheClaimPaysTheFreeCoinsAtTheTapAndAKillMidFlightKeepsThem) {
    const int coins = Model().CoinCount;
    ASSERT_NE(Open(1), nullptr);
    // Half a second is inside the one-second fall.
    Seconds(0.5);
    EXPECT_FALSE(Dialog()->CanTapToOpen());  // still falling
    OpenTheChest();
    Dialog()->ClickClaim();
    EXPECT_EQ(Model().CoinCount, coins + 50);
    EXPECT_EQ(Tracked(LuckyChestBoxDialog::FreeSource), 1);
    EXPECT_EQ(Tracked(LuckyChestBoxDialog::BonusSource), 0);
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->ClickClaim();  // a second tap pays nothing more
    EXPECT_EQ(Model().CoinCount, coins + 50);
    EXPECT_EQ(closed, 0);  // the coins are still flying

    // Killed with the coins in the air. The total can only survive if it was saved at the claim.
    KillAndRestart();
    EXPECT_EQ(Model().CoinCount, coins + 50);
}

TEST_F(LuckyChestBoxDialogTest, TheLevelGoesOnWhenTheFreeCoinsLand) {
    const int coins = Model().CoinCount;
    ASSERT_NE(Open(2), nullptr);
    OpenTheChest();
    Dialog()->ClickClaim();
    // Long enough for the flight to land and the dialog to close by itself.
    Seconds(4);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Form(kId), nullptr);
    EXPECT_EQ(Model().CoinCount, coins + 50);
    EXPECT_GE(Raised(Constant::Event::UserDataCoinChangeNotify), 1);
}

// Unlocking asks for one ad and pays nothing until it is rewarded. Then the free 50 and the bonus
// 100 arrive together, as two events with separate sources.
TEST_F(LuckyChestBoxDialogTest, TheAdUnlocksTheBonusOnceAndALateRewardPaysNothing) {
    const int coins = Model().CoinCount;
    ASSERT_NE(Open(1), nullptr);
    OpenTheChest();
    EXPECT_TRUE(Shown("Panel/Bottom/BtnUnlock/Row/Ad"));
    Dialog()->ClickUnlockBonus();
    ASSERT_EQ(ads.shown, std::vector<std::string>{LuckyChestBoxDialog::AdPlacement});
    EXPECT_EQ(Model().CoinCount, coins);  // nothing before the ad pays
    ads.Pay(LuckyChestBoxDialog::AdPlacement);
    EXPECT_EQ(Model().CoinCount, coins + 150);
    EXPECT_EQ(Tracked(LuckyChestBoxDialog::FreeSource), 1);
    EXPECT_EQ(Tracked(LuckyChestBoxDialog::BonusSource), 1);
    ASSERT_NE(Dialog(), nullptr);
    // The free coins were part of the ad's payout, so this claim must not add another 50.
    Dialog()->ClickClaim();
    ads.Pay(LuckyChestBoxDialog::AdPlacement);
    EXPECT_EQ(Model().CoinCount, coins + 150);
    KillAndRestart();
    EXPECT_EQ(Model().CoinCount, coins + 150);
}

// Watches the unlock button change while the dialog is open, then takes the bonus as a member.
TEST_F(LuckyChestBoxDialogTest, AVipMemberUnlocksWithoutAnAdAndABoughtMembershipSwitchesTheIcons) {
    ASSERT_NE(Open(1), nullptr);
    EXPECT_TRUE(Shown("Panel/NoAdVipTip"));
    auto* row = Dialog()->transform()->Find("Panel/Bottom/BtnUnlock/Row");
    ASSERT_NE(row, nullptr);
    auto* layout = row->gameObject()->GetComponent<Engine::LayoutGroup>();
    ASSERT_NE(layout, nullptr);
    // The ad icon's row has its own left padding of 27. The member icon's row uses 20 on both
    // sides, so the switch has to change the layout as well as the icon.
    EXPECT_EQ(layout->padding().left, 27);

    // The flag is set before the event, because the dialog looks at the membership when it hears
    // of the purchase.
    vip = true;
    EventManager::Instance().NotifyEvent(Constant::Event::OnBuyVipSuccess, {});
    EXPECT_TRUE(Shown("Panel/Bottom/BtnUnlock/Row/GoldVip"));
    EXPECT_FALSE(Shown("Panel/Bottom/BtnUnlock/Row/Ad"));
    EXPECT_EQ(layout->padding().left, 20);
    EXPECT_EQ(layout->padding().right, 20);

    const int coins = Model().CoinCount;
    OpenTheChest();
    Dialog()->ClickUnlockBonus();
    EXPECT_TRUE(ads.shown.empty());
    // 50 free and 100 bonus, paid at the tap with no ad asked for.
    EXPECT_EQ(Model().CoinCount, coins + 150);
    Seconds(5);
    EXPECT_EQ(closed, 1);
}

}  // namespace

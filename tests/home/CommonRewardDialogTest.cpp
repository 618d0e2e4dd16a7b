// The coin and diamond reward dialog on its shipped template: paid and saved at the ask, laid out
// by which amounts it holds, one tap flies (the counters move then) and it closes 2.2 s later.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "home/ShippedDialogFixture.h"
#include "home/rewards/CommonRewardDialog.h"

using namespace DrelkGame;

namespace {

class CommonRewardDialogTest : public ShippedDialogTest {
  protected:
    static constexpr int kId = 10059;

    CommonRewardDialogTest() : ShippedDialogTest(kId, "CommonRewardDialog") {}
    void SetUp() override {
        ShippedDialogTest::SetUp();
        Engine::ComponentRegistry::Register<CommonRewardDialog>("CommonRewardDialog");
    }
    CommonRewardDialog* Dialog() const { return dynamic_cast<CommonRewardDialog*>(Form(kId)); }
    bool Shown(const std::string& path) const {
        Engine::Transform* t = Dialog()->transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    Engine::Vector2 At(const std::string& path) const {
        return dynamic_cast<Engine::RectTransform*>(Dialog()->transform()->Find(path))->anchoredPosition();
    }
    int Tracked(const std::string& name) const {
        return static_cast<int>(std::count_if(analytics->events.begin(), analytics->events.end(),
                                              [&](const auto& e) { return e.first == name; }));
    }
};

TEST_F(CommonRewardDialogTest, PaysAndSavesAtTheAskAndTheTapOnlyMovesTheCounters) {
    const int coins = Model().CoinCount, diamonds = Model().DiamondCount;
    int closed = 0;
    CommonRewardDialog::ShowDialog(5, 300, "task_list", [&] { ++closed; });
    // On disk before the dialog has even opened: a kill now keeps the reward.
    const auto saved = SavedUserRecord();
    EXPECT_EQ(saved["CoinCount"], coins + 300);
    EXPECT_EQ(saved["DiamondCount"], diamonds + 5);
    EXPECT_EQ(Tracked("coin_gain"), 1);
    EXPECT_EQ(Tracked("diamond_gain"), 1);
    EXPECT_EQ(Raised(Constant::Event::UserDataCoinChangeNotify), 0);

    Frames(2);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Shown(Dialog()->CoinImage) && Shown(Dialog()->DiamondImage));
    EXPECT_EQ(At(Dialog()->DiamondImage).x, Dialog()->leftRewardPos.x);  // diamond left, coin right
    EXPECT_EQ(At(Dialog()->CoinImage).x, Dialog()->rightRewardPos.x);
    EXPECT_TRUE(Shown(Dialog()->valueBar));  // no shop open

    Dialog()->OnTapToContinue();
    Dialog()->OnTapToContinue();  // a second tap does nothing
    EXPECT_EQ(Raised(Constant::Event::UserDataCoinChangeNotify), 1);
    EXPECT_EQ(Raised(Constant::Event::UserDataDiamondChangeNotify), 1);
    Seconds(0.5);
    EXPECT_FALSE(Shown(Dialog()->Panel));
    EXPECT_EQ(closed, 0);
    Seconds(2.0);
    EXPECT_EQ(Form(kId), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Model().CoinCount, coins + 300);  // paid once
    EXPECT_EQ(Model().DiamondCount, diamonds + 5);
    EXPECT_EQ(Tracked("coin_gain"), 1);
}

TEST_F(CommonRewardDialogTest, LaysOutWhatItHolds) {
    struct Case {
        const char* what;
        int diamonds, coins;
        bool diamondShown, coinShown;
    };
    for (const Case& c : {Case{"coins only sit in the middle", 0, 50, false, true},
                          Case{"diamonds only sit in the middle", 20, 0, true, false}}) {
        SCOPED_TRACE(c.what);
        CommonRewardDialog::ShowDialog(c.diamonds, c.coins, "shop");
        Frames(2);
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Shown(Dialog()->DiamondImage), c.diamondShown);
        EXPECT_EQ(Shown(Dialog()->CoinImage), c.coinShown);
        const std::string& shown = c.coinShown ? Dialog()->CoinImage : Dialog()->DiamondImage;
        EXPECT_EQ(At(shown).x, Dialog()->midRewardPos.x);
        Dialog()->Close(true);
        Frames(2);
    }
    // Nothing to show: a tap grants and raises nothing, and the dialog still closes 2.2 s later.
    const int coins = Model().CoinCount;
    const int raisedBefore = Raised(Constant::Event::UserDataCoinChangeNotify);
    CommonRewardDialog::ShowDialog(0, 0, "att");
    Frames(2);
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->OnTapToContinue();
    Seconds(2.3);
    EXPECT_EQ(Form(kId), nullptr);
    EXPECT_EQ(Model().CoinCount, coins);
    EXPECT_EQ(Raised(Constant::Event::UserDataCoinChangeNotify), raisedBefore);
}

}  // namespace

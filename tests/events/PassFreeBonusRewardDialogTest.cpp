// The season's free and bonus claim on its shipped template: a watched bonus ad is paid at the
// ad's reward, so a kill during the lock's opening keeps it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/Preferences.h"
#include "events/EventComponents.h"
#include "events/FakeRewardedAds.h"
#include "events/season/PassFreeBonusRewardDialog.h"
#include "events/season/VelmoraSeasonManager.h"
#include "player/tables/DRPassReward.h"
#include "shell/ui/UIExtension.h"
#include "support/ShippedDialogFixture.h"
#include "ui/UiComponents.h"

using namespace DrelkGame;

namespace {

// Opens the claim dialog on the first row of the pass, plays a rewarded ad through a fake and
// kills the game before the lock's animation ends. The fixture registers the component types,
// loads the shipped pass table and starts the season manager, in that order, because the dialog
// needs all three. The result is read from the wallet and from the season's saved JSON after the
// restart.
class PassFreeBonusRewardDialogTest : public ShippedDialogTest {
  protected:
    static constexpr int kId = 10163;
    PassFreeBonusRewardDialogTest() : ShippedDialogTest(kId, "PassFreeBonusRewardDialog") {}
    // The component types are registered before the base SetUp so that they are known when the
    // template is built.
    void SetUp() override {
        RegisterUiComponents();
        RegisterEventComponents();
        ShippedDialogTest::SetUp();
    }
    void TearDown() override {
        VelmoraSeasonManager::DestoryInstance();
        ShippedDialogTest::TearDown();
    }
    void AfterStart() override {
        ShippedDialogTest::AfterStart();
        // The table is loaded before Init and before Open asks the manager for row 0.
        LoadShippedTable<DRPassReward>("PassReward");
        VelmoraSeasonManager::Instance()->Init();
    }
    PassFreeBonusRewardDialog* Open() {
        auto data = std::make_shared<PassFreeBonusRewardData>();
        data->gradeReward = VelmoraSeasonManager::Instance()->RowOf(0);  // 50 coins, bonus 5 diamonds
        UIExtension::OpenUIForm(UIExtension::UI(), kId, std::any(data), true, false);
        Seconds(0.6);
        return dynamic_cast<PassFreeBonusRewardDialog*>(Form(kId));
    }
    static nlohmann::json SavedState() {
        // The default "{}" keeps the parse valid when nothing has been saved.
        return nlohmann::json::parse(Engine::Preferences::GetString(VelmoraSeasonManager::kStateKey, "{}"));
    }
};

TEST_F(PassFreeBonusRewardDialogTest, AWatchedBonusAdIsPaidAtItsRewardSoAKillDuringTheLockKeepsIt) {
    FakeRewardedAds ads;
    const int coins = Model().CoinCount, diamonds = Model().DiamondCount;
    PassFreeBonusRewardDialog* d = Open();
    ASSERT_NE(d, nullptr);
    d->ClickUnlockBonus();
    ads.Pay(VelmoraSeasonManager::kBonusPlacement);
    Seconds(0.2);  // the lock is still opening
    KillAndRestart();
    // The model is read afresh after the restart. Both parts of row 0 are paid, the free 50 coins
    // and the bonus 5 diamonds.
    EXPECT_EQ(Model().CoinCount, coins + 50);
    EXPECT_EQ(Model().DiamondCount, diamonds + 5);
    // Row 0 stands in both claim lists exactly once.
    EXPECT_EQ(SavedState()["claim_ids"], nlohmann::json::array({0}));
    EXPECT_EQ(SavedState()["bonus_claim_ids"], nlohmann::json::array({0}));
}

}  // namespace

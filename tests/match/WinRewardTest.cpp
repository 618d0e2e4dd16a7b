// A won board's pay, as the board hands it to the success dialog and to the owed-reward record:
// the coins and money of the level's difficulty, money only once the wardrobe pays it; and the
// banner ad, which goes at the win.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "match/board/LevelInfo.h"

namespace {

using WinRewardTest = BoardTest;

TEST_F(WinRewardTest, TheWinPaysTheCoinsAndMoneyOfItsDifficulty) {
    struct Case {
        int position;
        bool moneyOpen;
        int coins, money;
    } cases[] = {
        {0, false, 200, 0}, {1, false, 300, 0},  {2, false, 350, 0},
        {0, true, 200, 50}, {1, true, 300, 100}, {2, true, 350, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", money open " << c.moneyOpen);
        TearDown();
        SetUp();
        DrelkGame::TileBoardHooks& hooks = DrelkGame::TileBoardHooks::Get();
        int owedCoins = -1, owedMoney = -1, shownCoins = -1, shownMoney = -1;
        hooks.winPaysMoney = [&] { return c.moneyOpen; };
        hooks.oweWinReward = [&](int, int coins, int money) { owedCoins = coins, owedMoney = money; };
        hooks.openSuccessPopup = [&](int, int coins, int, int money) {
            shownCoins = coins, shownMoney = money;
            return true;
        };
        scene->levelInfo = DrelkGame::LevelInfo{};
        scene->levelInfo->position = c.position;
        scene->IsGameEnd();  // an empty board and bar: won
        ASSERT_EQ(scene->state(), DrelkGame::TileGameScene::State::Won);
        EXPECT_EQ(owedCoins, c.coins);
        EXPECT_EQ(owedMoney, c.money);
        Seconds(4.0f);  // the victory banner, then the dialog
        EXPECT_EQ(shownCoins, c.coins);
        EXPECT_EQ(shownMoney, c.money);
    }
}

// The dialogs after a win (the success dialog, the coin rush it opens) reach the screen's foot,
// where the banner ad would lie over their buttons.
TEST_F(WinRewardTest, TheBannerAdGoesAtTheWin) {
    DrelkGame::TileBoardHooks& hooks = DrelkGame::TileBoardHooks::Get();
    bool shown = true, shownAtDialog = true;
    hooks.showBanner = [&] { shown = true; };
    hooks.hideBanner = [&] { shown = false; };
    hooks.openSuccessPopup = [&](int, int, int, int) {
        shownAtDialog = shown;
        return true;
    };
    scene->IsGameEnd();
    ASSERT_EQ(scene->state(), DrelkGame::TileGameScene::State::Won);
    EXPECT_FALSE(shown);
    Seconds(4.0f);
    EXPECT_FALSE(shownAtDialog);
}

}  // namespace

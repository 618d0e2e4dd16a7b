// The events' cells of the continue pages: the bank's per-win amounts and the season's crowns.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "events/EventsFixture.h"
#include "events/piggybank/PiggyBankContinueCell.h"
#include "events/season/VelmoraSeasonContinueCell.h"
#include "shell/proxy/ProgressSave.h"

using namespace DrelkGame;

// Builds each continue-page cell on a bare object with the text children it fills, calls
// UpdateUI() and reads the texts back. The test never hands the labels to the cell, so the cell
// has to find them among its own children.
class ContinueCellsTest : public EventsTest {
  protected:
    Engine::Text* Label(Engine::GameObject& parent, const char* name) {
        Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent.transform());
        return go->AddComponent<Engine::Text>();
    }
};

TEST_F(ContinueCellsTest, TheBankCellShowsWhatAWinAddsNotWhatTheBankHolds) {
    SetLevel(20);
    Bank().Init();
    // Three wins are already in the bank, so a cell showing its contents would read 240 coins, not
    // the 80 of a single win.
    for (int i = 0; i < 3; ++i) Bank().BookLevelWin();
    Engine::GameObject* go = Engine::GameObject::CreateUI("MoneyBox", nullptr);
    Engine::Text* coin = Label(*go, "Coin");
    Engine::Text* diamond = Label(*go, "Diamond");
    auto* cell = go->AddComponent<PiggyBankContinueCell>();
    // The name stays empty until the first UpdateUI() fills it.
    EXPECT_TRUE(cell->ItemName.empty());
    cell->UpdateUI();
    EXPECT_EQ(coin->text(), "80");
    EXPECT_EQ(diamond->text(), "400");
    EXPECT_FALSE(cell->ItemName.empty());
}

TEST_F(ContinueCellsTest, TheSeasonCellShowsTheCrownsOfTheLevel) {
    Season().Init();
    Engine::GameObject* go = Engine::GameObject::CreateUI("Pass", nullptr);
    Engine::Text* crowns = Label(*go, "Crowns");
    auto* cell = go->AddComponent<VelmoraSeasonContinueCell>();
    struct Case {
        int level;
        const char* text;
    };
    // Shipped levels 26 to 31 are all of position 0: one crown from the level after 27 on.
    for (const Case& c : {Case{27, "✖0"}, Case{28, "✖1"}}) {
        // The same cell is used for both levels, so UpdateUI() has to read the current level on
        // each call and keep nothing from the one before.
        SetLevel(c.level);
        cell->UpdateUI();
        EXPECT_EQ(crowns->text(), c.text);
    }
    EXPECT_FALSE(cell->ItemName.empty());
}

/*
 * Drives the lives cell of the top bar together with the countdown manager and the get-life
 * dialog. Changes of lives reach the cell at once, while the countdown text is checked after a
 * short wait. The cell's button and the play action open the dialog, and the tests read the data
 * it was opened with to see which opener and actions were sent. Player, interface and home page
 * come from the fixture, and the player starts with 5 lives, which is full.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/lives/EnergyCDManager.h"
#include "player/lives/GetLifeDialog.h"
#include "player/lives/LiveCurrentCell.h"
#include "support/PlayerUiFixture.h"

using namespace DrelkGame;

namespace {

class LiveCurrentCellTest : public PlayerUiTest {
  protected:
    void SetUp() override {
        PlayerUiTest::SetUp();
        // Creates the manager before the cell, so that it is already listening when the first test
        // step changes the lives.
        EnergyCDManager::Instance();
        go = MakeCell();
        ASSERT_NE(go, nullptr);
        cell = go->GetComponent<LiveCurrentCell>();
        ASSERT_NE(cell, nullptr);
    }
    Engine::Text* Text(const std::string& path) {
        return go->transform()->Find(path)->gameObject()->GetComponent<Engine::Text>();
    }
    bool Shown(const std::string& path) { return go->transform()->Find(path)->gameObject()->activeSelf(); }
    std::string Icon() { return cell->Icon()->sprite()->name(); }
    // Null while the dialog is not open, so callers assert on the result before reading it.
    std::shared_ptr<GetLifeDialog::Data> DialogData() {
        auto* dialog = dynamic_cast<GetLifeDialog*>(Form(kLives));
        return dialog ? dialog->OpenData() : nullptr;
    }

    Engine::GameObject* go = nullptr;
    LiveCurrentCell* cell = nullptr;
};

TEST_F(LiveCurrentCellTest, TheCellFollowsTheLivesAndTheCountdown) {
    EXPECT_EQ(Text("LiveIcon/LiveText")->text(), "5");
    EXPECT_EQ(Icon(), "atlas/Icons/heart");
    User().AddLive(-1);
    EXPECT_EQ(Text("LiveIcon/LiveText")->text(), "4");
    // Gives the cell time to refresh its texts. 900 s less 0.4 s leaves 899.6, shown rounded down
    // as 14:59.
    Seconds(0.4);
    EXPECT_FALSE(Shown("FullText"));
    EXPECT_TRUE(Shown("CDText"));
    EXPECT_EQ(Text("CDText")->text(), "14:59");

    EnergyCDManager::Instance().StartLifeNotConsumeCountDown(120);
    EXPECT_EQ(Icon(), "atlas/Icons/heart_unlimited");
    EXPECT_FALSE(Shown("LiveIcon/LiveText"));
    // The lives fall from 4 to 2 while the count is hidden. The text keeps the old 4 until the
    // unlimited period ends, and then has to show 2.
    User().AddLive(-2);
    EXPECT_EQ(Text("LiveIcon/LiveText")->text(), "4") << "a hidden count is not written";
    Seconds(0.4);
    EXPECT_EQ(Text("CDText")->text(), "01:59");

    // When unlimited lives end the count shows again, as it is now.
    Seconds(120);
    EXPECT_EQ(EnergyCDManager::Instance().CountDownType(), EnergyCDManager::CD_TYPE_NO_FULL);
    EXPECT_EQ(Icon(), "atlas/Icons/heart");
    EXPECT_TRUE(Shown("LiveIcon/LiveText"));
    EXPECT_EQ(Text("LiveIcon/LiveText")->text(), "2");

    // 2 plus 3 reaches the cap of 5, so the countdown gives way to the full text.
    User().AddLive(3);
    Seconds(0.4);
    EXPECT_TRUE(Shown("FullText"));
    EXPECT_FALSE(Shown("CDText"));
    for (const std::string& line : logs) EXPECT_EQ(line.find("LiveCurrentCell"), std::string::npos) << line;
}

TEST_F(LiveCurrentCellTest, AddLiveOpensTheDialogWithTheCellsPlayAction) {
    cell->OnClickAddLive();
    // The form is not open within the click itself; the frames let it appear.
    Frames(2);
    std::shared_ptr<GetLifeDialog::Data> data = DialogData();
    ASSERT_NE(data, nullptr);
    // 3 is what the cell sends with no home page open; the next test gets the selected tab
    // instead.
    EXPECT_EQ(data->source_type, 3);
    EXPECT_FALSE(data->playAfterWatchAd);
    EXPECT_TRUE(static_cast<bool>(data->PlayAction));
    EXPECT_FALSE(static_cast<bool>(data->CloseAction));
}

// Over the home page the dialog takes the selected tab as its opener and the skin view closes first.
TEST_F(LiveCurrentCellTest, AddLiveOverTheHomePageSendsItsTab) {
    // Differs from the 3 sent without a home page, so the check below can tell the two apart.
    playerui::Home().selected = 2;
    UIExtension::OpenUIForm(ui, kHome);
    Frames(2);
    ASSERT_NE(Form(kHome), nullptr);
    cell->OnClickAddLive();
    Frames(2);
    std::shared_ptr<GetLifeDialog::Data> data = DialogData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->source_type, 2);
    EXPECT_EQ(playerui::Home().skinViewsClosed, 1);
}

// The reusable cell any top bar takes: the shipped template, live under its parent, showing the
// lives the player has from its first frame (not the template's own figure).
TEST_F(LiveCurrentCellTest, CreateBuildsTheShippedCellUnderItsParent) {
    // The data path is shared by the whole process, so it is kept here and put back at the end for
    // the tests that follow.
    const std::string before = Engine::Application::dataPath();
    Engine::Application::SetDataPath(DRELK_DATA);
    User().AddLive(-2);
    auto* bar = Engine::GameObject::CreateUI("TopBar");
    LiveCurrentCell* made = LiveCurrentCell::Create(bar->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), bar->transform());
    EXPECT_NE(made->transform()->Find("BtnAdd"), nullptr);
    // No frame has run since Create, so the 3 (5 lives less 2) must have been written while the
    // cell was being built.
    EXPECT_EQ(
        made->transform()->Find("LiveIcon/LiveText")->gameObject()->GetComponent<Engine::Text>()->text(),
        "3");
    Engine::Application::SetDataPath(before);
}

TEST_F(LiveCurrentCellTest, PlayWithoutALifeGoesThroughTheDialog) {
    // Takes all 5 lives, so that the play cannot start directly.
    User().AddLive(-5);
    LiveCurrentCell::StartLevelFromLifeDialog();
    Frames(2);
    std::shared_ptr<GetLifeDialog::Data> data = DialogData();
    ASSERT_NE(data, nullptr) << "no life: the get-life dialog opens";
    EXPECT_EQ(data->source_type, 3);
    EXPECT_TRUE(data->playAfterWatchAd);
    EXPECT_TRUE(static_cast<bool>(data->CloseAction));
    // Closed before the second half, so that finding no dialog there proves the play did not open
    // one again.
    dynamic_cast<GetLifeDialog*>(Form(kLives))->OnCloseClick();
    Frames(1);

    // With unlimited lives the play goes straight to the tile game's transition, whose scene
    // change finds no running procedure here.
    EnergyCDManager::Instance().StartLifeNotConsumeCountDown(600);
    LiveCurrentCell::StartLevelFromLifeDialog();
    Frames(2);
    EXPECT_EQ(Form(kLives), nullptr);
    // Waits for the transition to reach its scene change; the single log line shows that the play
    // got that far, and only once.
    Seconds(1.5);
    EXPECT_EQ(CountLogs("no procedure to change to the tile game"), 1);
}

}  // namespace

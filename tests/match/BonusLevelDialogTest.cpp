/*
 * Opens the bonus level offer as a real UI form and checks its level text, its analytics event and
 * the moment at which each button's action runs. The fixture first registers the form's asset with
 * the provider; Open then builds the request, opens the form and lets two frames pass before
 * looking it up. The request's actions write into one shared list, which is not cleared between
 * openings, so the clicks of the first two openings add up to a single sequence that is compared
 * once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatchUiFixture.h"
#include "framework/localization/LocalizationComponent.h"
#include "match/BonusLevelDialog.h"
#include "player/tables/DRUIForm.h"

using DrelkGame::BonusLevelDialog;

namespace {

class BonusLevelDialogTest : public MatchUiTest {
  protected:
    void AfterStart() override {
        MatchUiTest::AfterStart();
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        const DrelkGame::DRUIForm* row =
            tables->GetDataTable<DrelkGame::DRUIForm>()->GetDataRow(BonusLevelDialog::FormId);
        // A missing table row ends this function here, so the asset name below is not read through
        // a null pointer.
        ASSERT_NE(row, nullptr);
        provider->Add(BonusLevelDialog::FormId, "ui", row->AssetName());
    }
    // Opens the offer; `order` records the actions and whether the form was still open then.
    BonusLevelDialog* Open(bool withActions) {
        auto request = std::make_shared<DrelkGame::LevelGoalDialogData>();
        request->levelNum = 31;
        request->source = "bonus_entry";
        if (withActions) {
            request->playAction = [this] {
                order.push_back(std::string("play, open ") + (IsOpen() ? "yes" : "no"));
            };
            request->closeAction = [this] {
                order.push_back(std::string("close, open ") + (IsOpen() ? "yes" : "no"));
            };
        }
        DrelkGame::UIExtension::OpenUIForm(ui, BonusLevelDialog::FormId, request, true, false);
        Frames(2);
        auto* d = dynamic_cast<BonusLevelDialog*>(Form(BonusLevelDialog::FormId));
        // The cast gives null both when no form is open and when the open form has another type.
        // ASSERT_NE cannot stand here because this function returns a value, so callers check the
        // pointer themselves.
        EXPECT_NE(d, nullptr);
        return d;
    }
    bool IsOpen() const { return Form(BonusLevelDialog::FormId) != nullptr; }

    std::vector<std::string> order;
};

TEST_F(BonusLevelDialogTest, PlayRunsItsActionBeforeClosingAndCloseAfter) {
    Framework::Components::Get<Framework::LocalizationComponent>()->Manager().AddRawString("20051", "Level");
    BonusLevelDialog* d = Open(true);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d, BonusLevelDialog::levelText), "Level 31") << "the dictionary's word and the number";
    // Must stop the test on failure: back() on an empty vector is undefined.
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.back().first, "game_entrance");
    // Only the source and the common level: the action, level and task are not sent.
    EXPECT_EQ(analytics->events.back().second,
              (nlohmann::json{{"source_type", "bonus_entry"}, {"user_level", 1}}));
    Click(d, BonusLevelDialog::playButton);
    Frames(2);
    EXPECT_FALSE(IsOpen());

    d = Open(true);
    Click(d, BonusLevelDialog::closeButton);
    Frames(2);
    EXPECT_FALSE(IsOpen());
    // Each click adds one entry, so an action that ran twice or not at all would also fail this
    // comparison.
    EXPECT_EQ(order, (std::vector<std::string>{"play, open yes", "close, open no"}));

    // Without actions the buttons only close the form.
    d = Open(false);
    Click(d, BonusLevelDialog::playButton);
    Frames(2);
    EXPECT_FALSE(IsOpen());
}

}  // namespace

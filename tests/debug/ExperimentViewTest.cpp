// The experiments page: sections and group rows from the manager's dictionary, and the toggles
// that force a group.
#include <string>
#include <vector>

#include "debug/DebugToolsFixture.h"
#include "debug/ExperimentView.h"
#include "debug/IAPPriceTestView.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tracking/ABExperimentManager.h"

using DrelkGame::ABExperimentManager;
using DrelkGame::ABExpRow;
using DrelkGame::ExperimentSection;
using DrelkGame::ExperimentSectionItem;
using DrelkGame::ExperimentView;

namespace {

// Rows that do not care about the two offline columns get -1 in both.
ABExpRow Row(const char* div, int group, const char* remark, const char* desc, int realExp, int android = -1,
             int ios = -1) {
    ABExpRow row;
    row.div = div;
    row.expGroup = group;
    row.remark = remark;
    row.desc = desc;
    row.realExp = realExp;
    row.offLineAndroid = android;
    row.offLineiOS = ios;
    return row;
}

}  // namespace

TEST_F(DebugToolsTest, ExperimentTitlesFollowTheRowsAndTogglesForceTheirOwnGroup) {
    // Group 2 of "d" is listed before group 1 on purpose: the cells keep the order of the rows,
    // not the order of the group numbers, and the item indexes further down depend on that.
    ABExperimentManager::Instance().UseRows({
        Row("d", 0, "R", "", 1),
        Row("d", 2, "R", "", 1),
        Row("d", 1, "R", "group one", 1),
        Row("off", 0, "Stopped", "", 0),
        Row("off", 1, "Stopped", "", 0),
        // fixed on this platform, running on the other: listed
        Row("fixed", 0, "Fixed", "", 1, 0, 0),
        Row("fixed", 1, "Fixed", "", 1, -1, -1),
        // fixed on both: not listed
        Row("gone", 0, "Gone", "", 1, 0, 0),
        Row("gone", 1, "Gone", "", 1, 1, 1),
    });
    // Stored before the dialog opens, so the page finds group 2 already forced when it builds its
    // ticks.
    Engine::Preferences::SetInt(ABExperimentManager::ForceEnterKey("d"), 2);
    auto* dialog = Open<DrelkGame::DebugDialog>(kDebug);
    ASSERT_NE(dialog, nullptr);
    dialog->ClickToExpInterface();
    Frames(2);
    auto* view = dialog->expITF->GetComponentInChildren<ExperimentView>();
    ASSERT_NE(view, nullptr);
    std::vector<std::string> titles;
    // The walk ends at the first null cell. Inactive cells are passed over, so a hidden cell does
    // not count as a listed section.
    for (int i = 0; view->CellList.GetItem(i); ++i)
        if (ExperimentSection* s = view->CellList.GetItem(i); s->gameObject()->activeSelf()) {
            ASSERT_NE(s->Title, nullptr);
            titles.push_back(s->Title->text());
        }
    // A row with realExp 1 shows its remark followed by " div:" and the div, while "Stopped" with
    // realExp 0 shows the remark alone. "Gone" has no section.
    EXPECT_EQ(titles, (std::vector<std::string>{"R div:d", "Stopped", "Fixed div:fixed"}));

    ExperimentSection* section = view->CellList.GetItem(0);
    ASSERT_NE(section, nullptr);
    // The links are asserted in a loop of their own, because a failed ASSERT leaves the test
    // before the next loop dereferences them.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(section->CellList.GetItem(i), nullptr) << i;
        ASSERT_NE(section->CellList.GetItem(i)->Title, nullptr) << i;
        ASSERT_NE(section->CellList.GetItem(i)->ToogleItem, nullptr) << i;
    }
    std::vector<std::string> groups;
    std::vector<bool> ticked;
    for (int i = 0; i < 3; ++i) {
        groups.push_back(section->CellList.GetItem(i)->Title->text());
        ticked.push_back(section->CellList.GetItem(i)->ToogleItem->isOn());
    }
    // Groups 0 and 2 have an empty desc and fall back to a built-in name, which for group 2
    // carries its number. Group 1 shows its own desc.
    EXPECT_EQ(groups, (std::vector<std::string>{"对照组", "实验组2", "group one"}));
    EXPECT_EQ(ticked, (std::vector<bool>{false, true, false})) << "the forced group shows ticked";

    const std::string key = ABExperimentManager::ForceEnterKey("d");
    // Index 2 is group 1 and index 1 is group 2, following the row order above.
    ExperimentSectionItem* one = section->CellList.GetItem(2);
    ExperimentSectionItem* two = section->CellList.GetItem(1);
    one->ToogleItem->SetIsOn(true);
    // The default of -9 is no group number, so a missing key cannot pass for a forced group.
    EXPECT_EQ(Engine::Preferences::GetInt(key, -9), 1) << "ticking group 1 forces it";
    EXPECT_EQ(ABExperimentManager::Instance().GetGroup("d"), 1) << "the next lookup sees it";
    // Unticking may delete the key only when the toggle's own group is the forced one. Without
    // that check, clearing group 2 here would wipe the choice of group 1.
    two->ToogleItem->SetIsOn(false);
    EXPECT_EQ(Engine::Preferences::GetInt(key, -9), 1) << "unticking group 2 leaves group 1 forced";
    one->ToogleItem->SetIsOn(false);
    // The key has to be gone, not set to 0, because 0 is itself a group.
    EXPECT_FALSE(Engine::Preferences::HasKey(key)) << "unticking the forced group deletes it";

    // The price test page: no cells, no template.
    dialog->ClickToPriceTestInterface();
    Frames(1);
    std::vector<DrelkGame::IAPPriceTestSelection*> cells =
        dialog->priceTestITF->GetComponentsInChildren<DrelkGame::IAPPriceTestSelection>(false);
    EXPECT_TRUE(cells.empty());
    // The manager is a singleton, so the rows given at the top would otherwise still be in place
    // for later tests.
    ABExperimentManager::DestroyInstance();
}

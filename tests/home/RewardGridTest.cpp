// The reward grid: rewards grouped into rows by their item's group, one row style chosen by the
// number of rewards, unknown items left out, and the single reward cell of the shop and event cells.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/RewardCellFixture.h"
#include "home/RewardItemCellV1.h"
#include "home/rewards/ItemCells.h"
#include "home/rewards/RewardItemCell.h"
#include "player/item/RewardItem.h"
#include "ui/input/HorizontalCell.h"

using namespace DrelkGame;

namespace {

// Reduces a row to its reward ids in their order, so that whole rows can be compared at once.
std::vector<int32_t> Ids(const std::vector<RewardItem>& row) {
    std::vector<int32_t> ids;
    for (const auto& r : row) ids.push_back(r.rewardID);
    return ids;
}

class RewardGridTest : public RewardCellTest {
  protected:
    // The base goes first: it registers the engine's components and the reward cell, which the
    // grid and CellTemplate() below are made of.
    void AfterStart() override {
        RewardCellTest::AfterStart();
        Engine::ComponentRegistry::Register<HorizontalCell>("HorizontalCell");
        // The grid: a root holding the row template, and five styles whose spacing tells them apart.
        Engine::GameObject* grid = Engine::GameObject::CreateUI("Grid");
        Engine::GameObject* root = Engine::GameObject::CreateUI("Root", grid->transform());
        Engine::GameObject* row = Engine::GameObject::CreateUI("Row", root->transform());
        row->AddComponent<Engine::HorizontalLayoutGroup>();
        row->AddComponent<HorizontalCell>();
        Engine::GameObject* styles = Engine::GameObject::CreateUI("Styles", grid->transform());
        cells = grid->AddComponent<ItemCells>();
        // Style i gets the spacing 10 * (i + 1), so style 2 is recognised by 30 and style 4 by 50.
        // The template paths start at the grid, and both lists are filled in the same order
        // because one index serves both.
        for (int i = 0; i < ItemCells::kStyleCount; ++i) {
            CellTemplate("Cell" + std::to_string(i), styles->transform(), false);
            cells->cellTemps.push_back("Styles/Cell" + std::to_string(i));
            cells->cellSpaces.push_back(10.0f * static_cast<float>(i + 1));
        }
        // Runs last, once the row template, the style templates and both lists are in place.
        cells->Init();
    }
    // The spacing of a row's layout group tells which style it was filled with.
    float Spacing(int row) const {
        return cells->HorizonCellList()
            .GetItem(row)
            ->GetComponent<Engine::HorizontalLayoutGroup>()
            ->spacing();
    }
    ItemCells* cells = nullptr;
};

const RewardItem kCoin{3, "coin", 100}, kDiamond{2, "diamond", 5}, kLive{1, "live", 1},
    kLimit{101, "live_limit", 3600}, kGloves{1001, "booster_gloves", 1}, kUndo{1002, "booster_rollback", 1},
    kTicket{4, "ticket", 1};

TEST_F(RewardGridTest, GroupsRewardsIntoRowsByTheirItemsGroup) {
    struct Case {
        const char* what;
        std::vector<RewardItem> in;
        std::vector<std::vector<int32_t>> rows;
    };
    // Rows follow the group and not the input: the gloves come first in the first case but end up
    // behind the coin and the diamond. Within a group the input order stays, as with 3 before 2
    // and 1001 before 1002.
    const std::vector<Case> cases = {
        {"a lone booster joins the end of the currencies",
         {kGloves, kLive, kCoin, kDiamond},
         {{3, 2, 1001}, {1}}},
        {"two boosters keep a row after groups 1 and 2",
         {kGloves, kUndo, kLive, kCoin},
         {{3}, {1}, {1001, 1002}}},
        {"a lone booster without currencies becomes group 1",
         {kTicket, kLimit, kGloves},
         {{1001}, {101}, {4}}},
        {"an empty list has no row", {}, {}},
        {"an unknown item is left out", {kCoin, {999, "nothing", 1}, kDiamond}, {{3, 2}}},
    };
    for (const Case& c : cases) {
        const auto rows = ItemCells::GroupRewardsByItemGroup(c.in);
        std::vector<std::vector<int32_t>> got;
        for (const auto& row : rows) got.push_back(Ids(row));
        EXPECT_EQ(got, c.rows) << c.what;
    }
    // Leaving an item out is not silent: some log line has to name the unknown id.
    EXPECT_NE(std::find_if(logs.begin(), logs.end(),
                           [](const std::string& l) { return l.find("999") != std::string::npos; }),
              logs.end());
}

TEST_F(RewardGridTest, OneStyleByTheNumberOfRewardsServesEveryRow) {
    cells->SetData({kCoin, kLive, kGloves, kUndo, kDiamond, kLimit, kTicket}, false);  // seven: style 4
    ASSERT_EQ(cells->HorizonCellList().Count(), 4);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(Spacing(r), 50) << r;
    // The coin and the diamond share the first row although they are first and fifth in the list.
    // The two boosters have a row of their own, so neither joins this one.
    EXPECT_EQ(cells->HorizonCellList().GetItem(0)->SlotRewards.Count(), 2);

    cells->SetData({kCoin, kLive, kGloves}, false);  // three: style 2, the extra rows hidden
    ASSERT_EQ(cells->HorizonCellList().Count(), 2);
    EXPECT_EQ(Spacing(0), 30);
    EXPECT_EQ(Spacing(1), 30);
    // Count() covers the rows in use, here the coin with the lone booster and the life. The third
    // row of the earlier call still exists and is reachable by index, but inactive.
    EXPECT_FALSE(cells->HorizonCellList().GetItem(2)->gameObject()->activeSelf());
    auto* first = cells->HorizonCellList().GetItem(0)->SlotRewards.GetItem(1);  // the booster, after the coin
    EXPECT_EQ(first->transform()->Find("Num")->GetComponent<Engine::Text>()->text(), "x1");

    cells->Clear();
    // Clearing removes the reward cells inside the row, while the row itself can still be fetched.
    EXPECT_EQ(cells->HorizonCellList().GetItem(0)->SlotRewards.GetItem(0), nullptr);
    cells->SetData(std::vector<RewardItem>{}, false);
    EXPECT_EQ(cells->HorizonCellList().Count(), 0);
}

TEST_F(RewardGridTest, TheSingleCellShowsIconAndAmountAndEmptiesAnIconItCannotLoad) {
    Engine::GameObject* go = Engine::GameObject::CreateUI("Single");
    auto* icon = Engine::GameObject::CreateUI("Icon", go->transform())->AddComponent<Engine::Image>();
    auto* num = Engine::GameObject::CreateUI("Num", go->transform())->AddComponent<Engine::Text>();
    auto* cell = go->AddComponent<RewardItemCell>();
    // Hidden first, so that the check after RefreshUI() proves that filling the cell also shows
    // it.
    go->SetActive(false);
    cell->RefreshUI(kCoin);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_NE(icon->sprite(), nullptr);
    EXPECT_EQ(num->text(), "+100");
    // The fixture resolves the coin's icon and no other. The old sprite must go, or the coin's
    // picture would stand beside the diamond's amount.
    cell->RefreshUI(kDiamond);  // no sprite for it
    EXPECT_EQ(icon->sprite(), nullptr);
    EXPECT_EQ(num->text(), "+5");
}

}  // namespace

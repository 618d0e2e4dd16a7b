// A row of reward cells filled from a row style: one cell a reward copied from the style's
// template, the icon and amount of each reward, and an empty list that hides the row untouched.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "home/RewardCellFixture.h"
#include "player/item/RewardItem.h"
#include "ui/input/HorizontalCell.h"

using namespace DrelkGame;

namespace {

class RewardRowTest : public RewardCellTest {
  protected:
    void AfterStart() override {
        RewardCellTest::AfterStart();
        Engine::GameObject* row = Engine::GameObject::CreateUI("Row");
        row->AddComponent<Engine::HorizontalLayoutGroup>();
        // The style's template lives outside the rows that copy it.
        style.temp = CellTemplate("Cell", nullptr, true);
        style.Space = 24;
        cells = row->AddComponent<HorizontalCell>();
    }
    std::string Num(int i) const {
        return cells->SlotRewards.GetItem(i)->transform()->Find("Num")->GetComponent<Engine::Text>()->text();
    }
    HorizontalCell* cells = nullptr;
    HorizontalCell::ServerItemStyle style;
};

TEST_F(RewardRowTest, OneCellAPerRewardFromTheRowsTemplate) {
    const std::vector<RewardItem> three = {{3, "coin", 300}, {2, "diamond", 20}, {1001, "booster_gloves", 2}};
    cells->ShowList(style, &three, false);
    EXPECT_FALSE(style.temp->gameObject()->activeSelf());  // the template hides
    EXPECT_EQ(cells->GetComponent<Engine::HorizontalLayoutGroup>()->spacing(), 24);
    ASSERT_EQ(cells->SlotRewards.Count(), 3);
    EXPECT_EQ(Num(0), "+300");
    EXPECT_EQ(Num(1), "+20");
    EXPECT_EQ(Num(2), "x2");
    EXPECT_FALSE(cells->SlotRewards.GetItem(0)->transform()->Find("Infinite")->gameObject()->activeSelf());

    // A shorter list reuses the cells and hides the rest; an empty one hides the row only.
    const std::vector<RewardItem> one = {{2, "diamond", 5}};
    cells->ShowList(style, &one, false);
    EXPECT_EQ(cells->SlotRewards.Count(), 1);
    EXPECT_EQ(Num(0), "+5");
    EXPECT_FALSE(cells->SlotRewards.GetItem(1)->gameObject()->activeSelf());
    cells->ShowList(style, nullptr, false);
    EXPECT_FALSE(cells->gameObject()->activeSelf());
    EXPECT_EQ(Num(0), "+5");
    cells->ClearSlot();
    EXPECT_EQ(cells->SlotRewards.GetItem(0), nullptr);
}

TEST_F(RewardRowTest, AnIconThatCannotLoadKeepsTheOldOneAndSaysSo) {
    const std::vector<RewardItem> coin = {{3, "coin", 1}};
    cells->ShowList(style, &coin, false);
    auto* icon = cells->SlotRewards.GetItem(0)->transform()->Find("Icon")->GetComponent<Engine::Image>();
    const auto before = icon->sprite();
    ASSERT_NE(before, nullptr);
    const std::vector<RewardItem> unknown = {{2, "diamond", 1}};  // its icon does not load
    cells->ShowList(style, &unknown, false);
    EXPECT_EQ(icon->sprite(), before);
    EXPECT_NE(std::find_if(logs.begin(), logs.end(),
                           [](const std::string& l) {
                               return l.find("Cant find Icon ,Icon Path =") != std::string::npos;
                           }),
              logs.end());
}

}  // namespace

namespace {

TEST_F(RewardRowTest, AServerItemShowsItsAmountByStyleAndMarksTimedItemsInfinite) {
    auto* cell = dynamic_cast<RewardItemCellV1*>(style.temp);
    auto* num = cell->transform()->Find("Num")->GetComponent<Engine::Text>();
    auto infinite = [&] { return cell->transform()->Find("Infinite")->gameObject()->activeSelf(); };
    cell->Refresh(static_cast<const OldItemData*>(nullptr), false);  // nothing changes
    EXPECT_EQ(num->text(), "");

    const OldItemData coins(3, 100), slot(1006, 3600), lives(101, 3600);
    cell->Refresh(&coins, false);
    EXPECT_EQ(num->text(), "+100");
    EXPECT_FALSE(infinite());
    cell->m_numStyle = RewardItemCellV1::NumStyle::BannerStyle;
    cell->Refresh(&coins, false);
    EXPECT_EQ(num->text(), "100");
    EXPECT_EQ(cell->ServerItemData().id, 3);
    cell->Refresh(&slot, false);  // a timed booster
    EXPECT_TRUE(infinite());
    cell->Refresh(&lives, false);  // unlimited lives show their own clock
    EXPECT_FALSE(infinite());
}

}  // namespace

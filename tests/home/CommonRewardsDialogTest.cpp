// The reward list dialog on its shipped template: its titles, the grid it fills, and its claim,
// which closes at once unless the rewards fly, and never grants.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "home/CommonRewardsData.h"
#include "home/RewardItemCellV1.h"
#include "home/ShippedDialogFixture.h"
#include "home/rewards/CommonRewardsDialog.h"
#include "home/rewards/ItemCells.h"
#include "ui/effects/GlowEffect.h"
#include "ui/input/HorizontalCell.h"

using namespace DrelkGame;

namespace {

// Opens the reward list through CommonRewardsData::Open with a hand-built request, then reads the
// texts, cells and effects back from the form it finds by id. The request's close callback counts
// into closed, which is how a test sees that a claim ended the dialog. Component types are
// registered in SetUp, before a test opens the form.
class CommonRewardsDialogTest : public ShippedDialogTest {
  protected:
    static constexpr int kId = 10084;

    CommonRewardsDialogTest() : ShippedDialogTest(kId, "CommonRewardsDialog") {}
    void SetUp() override {
        ShippedDialogTest::SetUp();
        Engine::ComponentRegistry::Register<CommonRewardsDialog>("CommonRewardsDialog");
        Engine::ComponentRegistry::Register<ItemCells>("ItemCells");
        Engine::ComponentRegistry::Register<HorizontalCell>("HorizontalCell");
        Engine::ComponentRegistry::Register<RewardItemCellV1>("RewardItemCellV1");
        Engine::ComponentRegistry::Register<GlowEffect>("GlowEffect");
    }
    // Gives null when the form is not open or is of another class, so callers assert on the result
    // before using it. The two frames let the form come up before the lookup.
    CommonRewardsDialog* Open(std::vector<RewardItem> items, int options, std::string title = {}) {
        UIManager::CommonRewardsRequest request;
        request.title = std::move(title);
        request.subTitle = "For you";
        request.items = std::move(items);
        request.options = options;
        // The callback writes into the fixture, so it relies on the dialog closing while the
        // fixture is still alive.
        request.close = [this] { ++closed; };
        CommonRewardsData::Open(std::move(request));
        Frames(2);
        return dynamic_cast<CommonRewardsDialog*>(Form(kId));
    }
    std::string TextOf(CommonRewardsDialog* d, const std::string& path) {
        return d->transform()->Find(path)->GetComponent<Engine::Text>()->text();
    }
    int closed = 0;
};

TEST_F(CommonRewardsDialogTest, ShowsItsTitlesAndRowsAndClaimClosesWithoutGranting) {
    const int coins = Model().CoinCount;
    CommonRewardsDialog* d = Open({{3, "coin", 100}, {1001, "booster_gloves", 1}, {1, "live", 2}}, 0);
    ASSERT_NE(d, nullptr);
    // No title given: the dictionary's, in both title texts.
    EXPECT_EQ(TextOf(d, d->title), TextOf(d, d->titleCopy));
    EXPECT_NE(TextOf(d, d->title), "");
    EXPECT_EQ(TextOf(d, d->subTitle), "For you");
    auto* grid = d->transform()->Find(d->itemCells)->GetComponent<ItemCells>();
    // An assert, not an expect, because the next line reads the first row. The three rewards split
    // as 2 + 1.
    ASSERT_EQ(grid->HorizonCellList().Count(), 2);  // coins and the lone booster, then the lives
    EXPECT_EQ(grid->HorizonCellList().GetItem(0)->SlotRewards.Count(), 2);
    // A whole second passes so that an effect started with a delay would be in the list by now.
    Seconds(1);
    EXPECT_TRUE(d->ItemEffects().empty());  // three rewards never get particle backgrounds

    // No frame runs between the click and the lookup, so the form must be gone when the call
    // returns. From here on d is not to be used.
    d->OnGetClick();  // without the trail option: closes at once
    EXPECT_EQ(Form(kId), nullptr);
    EXPECT_EQ(closed, 1);
    // The list held 100 coins, yet the balance stays where it was.
    EXPECT_EQ(Model().CoinCount, coins);
}

TEST_F(CommonRewardsDialogTest, AGivenTitleShowsAndATrailWithNothingToFlyClosesAtOnce) {
    CommonRewardsDialog* d =
        Open({{3, "coin", 100}}, static_cast<int>(CommonRewardsOptions::TrailAnimation), "Gift");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d, d->title), "Gift");
    d->OnGetClick();  // no flight layer here, so nothing flies
    EXPECT_EQ(Form(kId), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(CommonRewardsDialogTest, AskedForGlowEachIconGetsOneBehindIt) {
    for (bool glow : {false, true}) {
        SCOPED_TRACE(glow ? "glow" : "plain");
        CommonRewardsDialog* d = Open({{3, "coin", 100}, {1001, "booster_gloves", 1}},
                                      glow ? int(CommonRewardsOptions::GlowEffect) : 0);
        ASSERT_NE(d, nullptr);
        int shown = 0;
        for (auto* cell : d->GetComponentsInChildren<RewardItemCellV1>(false)) {
            auto* effect = cell->transform()->Find("Icon")->GetComponent<GlowEffect>();
            ASSERT_NE(effect, nullptr) << "the template's icons carry the effect";
            ++shown;
            EXPECT_EQ(static_cast<bool>(effect->glowObject), glow);
            if (glow) {
                // The glow is a sibling of the icon, not its child. Index 0 puts it before the
                // icon in the cell, so it is drawn behind.
                EXPECT_EQ(effect->glowObject->transform()->parent(), cell->transform());
                EXPECT_EQ(effect->glowObject->transform()->GetSiblingIndex(), 0);
            }
        }
        // Keeps the loop above from passing on an empty grid: two rewards, two cells.
        EXPECT_EQ(shown, 2);
        d->OnGetClick();
        // A frame between the claim and the next pass, which opens the same form id again.
        Frames(1);
    }
}

}  // namespace

/*
 * Puts one shop cell through table rows and checks what it then shows: backgrounds, packs, pooled
 * reward cells, badges, the lives view and the price. The set-up builds the cell from the JSON
 * template below; a test refreshes it with a row of the shipped table and reads the result back
 * from the object tree by path. The layout tests refresh the same cell with row after row, so
 * whatever an earlier row left visible has to be hidden or replaced by the next. Only the buying
 * test starts the store and the purchase manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardCellStandIn.h"
#include "ShopFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/item/RewardItem.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shop/LiveReward.h"
#include "shop/ShopComponents.h"
#include "shop/ShopItemCell.h"
#include "ui/input/RewardItemCellBase.h"

using namespace DrelkGame;

namespace {

// A cell with every part the Part names: packs, three frames, badges, the lives view with two
// slots and an inactive reward cell template.
constexpr const char* kCell = R"({"name": "Cell", "transform": {"type": "RectTransform"},
  "components": [{"type": "Image"}, {"type": "ShopItemCell", "bg": "",
     "bgSprite": ["atlas/ShopCell:bg_0", "atlas/ShopCell:bg_1", "atlas/ShopCell:bg_2", "atlas/ShopCell:bg_3"],
     "rewardbgSprite": ["atlas/ShopCell:frame_0", "atlas/ShopCell:frame_1", "atlas/ShopCell:frame_2", "atlas/ShopCell:frame_3"]}],
  "children": [
   {"name": "Title", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
   {"name": "Amount", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "text": "unwritten"}]},
   {"name": "DiamondPack", "transform": {"type": "RectTransform"}, "components": []},
   {"name": "CoinPack", "transform": {"type": "RectTransform"}, "components": []},
   {"name": "Reward1", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
   {"name": "Reward2", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
   {"name": "Reward3", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
   {"name": "LeftIcon", "transform": {"type": "RectTransform"}, "components": [],
    "children": [{"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]},
   {"name": "RightIcon", "transform": {"type": "RectTransform"}, "components": [],
    "children": [{"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]},
   {"name": "LiveReward", "transform": {"type": "RectTransform"},
    "components": [{"type": "LiveReward", "iconlist": ["I0", "I1"], "numlist": ["N0", "N1"]}],
    "children": [{"name": "I0", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
                 {"name": "I1", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
                 {"name": "N0", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
                 {"name": "N1", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]},
   {"name": "BtnBuy", "transform": {"type": "RectTransform"}, "components": [{"type": "Button"}],
    "children": [{"name": "Price", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]},
   {"name": "RewardPrefab", "active": false, "transform": {"type": "RectTransform"},
    "components": [{"type": "RecordingRewardCell"}]}]})";

// Gives each test a fresh cell and small readers that turn its object tree into strings and flags
// to compare.
class ShopItemCellTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        Engine::RegisterEngineComponents();
        RegisterShopComponents();
        RecordingRewardCell::Register();
        auto tpl = Engine::Template::Parse(kCell, "cell");
        ASSERT_NE(tpl, nullptr);
        go = Engine::Instantiate(*tpl);
        cell = go->GetComponent<ShopItemCell>();
        ASSERT_NE(cell, nullptr);
    }
    // Refers to the table's own row without a copy; the id has to be one the loaded table holds.
    const DRShop& Row(int id) {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        const DRShop* row = tables->GetDataTable<DRShop>()->GetDataRow(id);
        EXPECT_NE(row, nullptr) << id;
        return *row;
    }
    // The path starts at the cell's root, with a slash for nested parts as in BtnBuy/Price, and
    // must name an existing object.
    Engine::GameObject* At(const std::string& path) { return go->transform()->Find(path)->gameObject(); }
    bool Shown(const std::string& path) { return At(path)->activeSelf(); }
    std::string TextOf(const std::string& path) { return At(path)->GetComponent<Engine::Text>()->text(); }
    // A missing image or an unset sprite reads as an empty name, so a frame the cell forgot to
    // fill fails the comparison instead of stopping the run.
    std::string SpriteOf(const std::string& path) {
        auto* image = At(path)->GetComponent<Engine::Image>();
        return image && image->sprite() ? image->sprite()->name() : "";
    }
    // What the shown reward cells hold, frame by frame: "2:x3" is a cell under Reward2 reading x3.
    std::vector<std::string> ShownCells() {
        std::vector<std::string> shown;
        for (RewardItemCellBase* c : cell->RewardCellPool()) {
            // The pool keeps cells that the current row does not need; they are inactive and must
            // not count as shown.
            if (!c->gameObject()->activeSelf()) continue;
            const std::string frame = c->transform()->parent()->gameObject()->name();
            // Dropping the six letters of "Reward" leaves the frame's number: "Reward2" gives "2".
            // The cast holds because the template's RewardPrefab carries a RecordingRewardCell.
            shown.push_back(frame.substr(6) + ":" + static_cast<RecordingRewardCell*>(c)->shown);
        }
        return shown;
    }

    Engine::GameObject* go = nullptr;
    ShopItemCell* cell = nullptr;
};

TEST_F(ShopItemCellTest, TheRowPicksOneBackgroundIndexForTheCellAndAllThreeFrames) {
    // 1, 2 and the lives row their own; then a limited row (15) 1 and a plain row (3) 2.
    for (auto [id, k] : {std::pair{1, 0}, {2, 1}, {30, 3}, {15, 1}, {3, 2}}) {
        SCOPED_TRACE(id);
        // One cell takes all five rows, so each index must overwrite the sprites of the row
        // before: row 30 leaves bg_3 and frame_3, and row 15 has to bring every one of them back
        // to 1.
        cell->RefreshUI(&Row(id));
        const std::string n = std::to_string(k);
        EXPECT_EQ(SpriteOf(""), "bg_" + n);
        for (const char* frame : {"Reward1", "Reward2", "Reward3"})
            EXPECT_EQ(SpriteOf(frame), "frame_" + n) << frame;
    }
}

TEST_F(ShopItemCellTest, PacksAmountsAndRewardCellsFollowTheRewardString) {
    // 3:6000,2:100,1004:3,101:3600: the coin pack with its amount, the diamonds as a cell with
    // theirs, a booster and a timed reward.
    cell->RefreshUI(&Row(12));
    // The pack goes to whichever currency the reward string lists first. Here 3:6000 comes before
    // 2:100, so the coins get the pack and the diamonds fall back to a cell.
    EXPECT_TRUE(Shown("CoinPack"));
    EXPECT_FALSE(Shown("DiamondPack"));
    EXPECT_EQ(TextOf("Amount"), "6000");
    // Currency cells read with a plus, counted items with an x, and the timed reward as a duration
    // in the third frame: 3600 seconds become 1h.
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"2:+100", "2:x3", "3:1h"}));
    EXPECT_TRUE(Shown("LeftIcon"));
    EXPECT_EQ(TextOf("LeftIcon/Text"), "x2");
    EXPECT_FALSE(Shown("RightIcon"));

    // Eight rewards: the diamonds listed first take the pack, the coins and six ordinary rewards
    // take cells; the pool grows to seven.
    cell->RefreshUI(&Row(15));
    EXPECT_TRUE(Shown("DiamondPack"));
    EXPECT_FALSE(Shown("CoinPack"));
    EXPECT_EQ(TextOf("Amount"), "100");
    // The list also fixes the order of the pool: the coins first, then the counted items in frame
    // 2, then the two timed rewards in frame 3.
    EXPECT_EQ(ShownCells(),
              (std::vector<std::string>{"2:+3000", "2:x3", "2:x3", "2:x2", "2:x2", "3:1h", "3:30min"}));
    // Eight rewards less the one shown as the pack make seven cells.
    ASSERT_EQ(cell->RewardCellPool().size(), 7u);

    // One extra slot pack: neither pack, the amount left as it was, only the first pooled cell.
    cell->RefreshUI(&Row(20));
    EXPECT_FALSE(Shown("CoinPack"));
    EXPECT_FALSE(Shown("DiamondPack"));
    // The 100 is still the amount of row 15, the row refreshed before this one.
    EXPECT_EQ(TextOf("Amount"), "100");
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"2:x3"}));
    EXPECT_EQ(cell->RewardCellPool().size(), 7u) << "kept for later rows";

    // Coins only; a set badge key wins over the discount string, which still shows the badge.
    cell->RefreshUI(&Row(4));
    EXPECT_TRUE(Shown("CoinPack"));
    // A row with a pack writes the amount again, replacing the 100 that row 20 had left.
    EXPECT_EQ(TextOf("Amount"), "6000");
    EXPECT_FALSE(Shown("LeftIcon"));
    EXPECT_TRUE(Shown("RightIcon"));
    // The expected text comes from BadgeText with the same key and a different discount string, so
    // the match shows that the discount plays no part once a key is set.
    EXPECT_EQ(TextOf("RightIcon/Text"), ShopItemCell::BadgeText("40141", "ignored"));
    EXPECT_NE(TextOf("RightIcon/Text"), "Best\\nValue");
    EXPECT_TRUE(ShownCells().empty());
}

// In these literals a doubled backslash is one character, so the input holds a backslash followed
// by the letter n, and the expected text holds a real line feed. A backslash at the very end has
// no n after it and stays. The key is left empty so that the discount string is the one used.
TEST_F(ShopItemCellTest, ABadgeTextBreaksAtEveryBackslashN) {
    for (auto [discount, shown] : {std::pair{"50%\\nOFF", "50%\nOFF"},
                                   {"a\\nb\\nc", "a\nb\nc"},
                                   {"x2", "x2"},
                                   {"end\\", "end\\"},
                                   {"", ""}})
        EXPECT_EQ(ShopItemCell::BadgeText("", discount), shown) << discount;
}

TEST_F(ShopItemCellTest, TheLivesRowShowsOnlyItsOwnViewAndAnEmptyAmount) {
    // Row 12 first turns on the coin pack, its amount and three reward cells, so the checks below
    // prove that the lives row clears them and does not merely find them off.
    cell->RefreshUI(&Row(12));
    cell->RefreshUI(&Row(30));  // 101:7200,1:5
    EXPECT_TRUE(Shown("LiveReward"));
    EXPECT_FALSE(Shown("CoinPack"));
    EXPECT_FALSE(Shown("DiamondPack"));
    EXPECT_TRUE(ShownCells().empty());
    EXPECT_EQ(TextOf("Amount"), "");
    // The two slots follow the order of the reward string: 101:7200 is 7200 seconds, shown as 2h,
    // and 1:5 is shown as x5.
    EXPECT_EQ(TextOf("LiveReward/N0"), "2h");
    EXPECT_EQ(TextOf("LiveReward/N1"), "x5");
    EXPECT_FALSE(Shown("LeftIcon")) << "a badge key without a discount string hides the badge";

    // Going back to an ordinary row has to hide the lives view again, since the same cell serves
    // both kinds.
    cell->RefreshUI(&Row(3));
    EXPECT_FALSE(Shown("LiveReward"));
}

TEST_F(ShopItemCellTest, ABuyCountsTheRowOnceAndTellsTheShopOnce) {
    StartShop();
    int updates = 0;
    // The listener is in place before the click, so an update sent at any point of the purchase is
    // counted.
    EventManager::Instance().AddEventListener(
        Constant::Event::UpdateShopInfo,
        EventDelegate(this, "updates", [&updates](const EventArgs&) { ++updates; }));
    cell->RefreshUI(&Row(5));
    EXPECT_FALSE(TextOf("BtnBuy/Price").empty());
    cell->OnPurchaseClick();
    // The fixture sets the store's purchase time to 0.1 seconds; the rest of the three seconds
    // leaves room for a second grant or event to show itself and break the exact counts below.
    Seconds(3.0);
    EXPECT_EQ(Shop().GetPurchaseCount(5), 1);
    EXPECT_EQ(updates, 1);
    // A lower bound on the whole balance, as the diamonds held before the purchase are not
    // subtracted.
    EXPECT_GE(Model().DiamondCount, 120) << "the grant came from the purchase";
}

}  // namespace

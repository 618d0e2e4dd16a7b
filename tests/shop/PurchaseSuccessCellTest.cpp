/*
 * Checks how one reward cell is drawn and how a reward's item id picks its flight. The first test
 * builds a cell from an inline template and refreshes that same cell through all its size modes,
 * so each case starts from what the one before left behind. The second is a plain table over
 * GetRewardItemType and needs neither a fixture nor a running engine.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "shop/PurchaseSuccessCell.h"
#include "shop/ShopComponents.h"
#include "support/PlayerUiFixture.h"

using namespace DrelkGame;

namespace {

class PurchaseSuccessCellTest : public PlayerUiTest {
  protected:
    // The template below names PurchaseSuccessCell by its type string, so the type has to be
    // registered before the template is instantiated.
    void SetUp() override {
        PlayerUiTest::SetUp();
        RegisterShopComponents();
    }
};

TEST_F(PurchaseSuccessCellTest, TheSizeModeSetsTheSquareAndTheFontAndAnUnknownOneLeavesThem) {
    // The starting sizes of 90 and font of 30 match none of the expected values, so a refresh that
    // changed nothing would fail in the first case.
    auto tpl = Engine::Template::Parse(
        R"({"name": "Cell", "transform": {"type": "RectTransform", "sizeDelta": [90, 90]},
            "components": [{"type": "PurchaseSuccessCell", "CellRTOut": ""}],
            "children": [{"name": "Icon", "transform": {"type": "RectTransform", "sizeDelta": [90, 90]}, "components": [{"type": "Image"}]},
                         {"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "fontSize": 30}]}]})",
        "cell");
    ASSERT_NE(tpl, nullptr);
    Engine::GameObject* go = Engine::Instantiate(*tpl);
    auto* cell = go->GetComponent<PurchaseSuccessCell>();
    ASSERT_NE(cell, nullptr);
    auto* text = go->transform()->Find("Text")->gameObject()->GetComponent<Engine::Text>();
    Engine::RectTransform* icon = go->transform()->Find("Icon")->gameObject()->rectTransform();
    // The order matters. Mode 7 is unknown and has to leave the cell as mode 3 set it, 120 and 24,
    // so it must stay right after mode 3.
    struct Case {
        int cellSize;
        float side;
        int font;
    } cases[] = {{0, 64, 18}, {1, 100, 20}, {2, 140, 23}, {3, 120, 24}, {7, 120, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cellSize);
        PurchaseRewardItemData data;
        data.content = "x" + std::to_string(c.cellSize);
        data.cellSize = c.cellSize;
        cell->RefreshUI(data);
        // The text follows the data in an unknown mode too: the last case shows "x7" at the old
        // size.
        EXPECT_EQ(text->text(), data.content);
        EXPECT_EQ(text->fontSize(), c.font);
        // The icon's width and the cell's own height are read, so both objects are seen to take
        // the new side.
        EXPECT_FLOAT_EQ(icon->sizeDelta().x, c.side);
        EXPECT_FLOAT_EQ(go->rectTransform()->sizeDelta().y, c.side);
    }
}

// Several ids may share a flight, such as 1 and 101 or 13 and 14. The last row, 999, is not a
// known item and falls back to Coin, so a new item id without a mapping would fly as coins.
TEST(PurchaseRewardItemTypeTest, ItemIdsPickTheirFlightAndAnUnknownOneFliesAsCoins) {
    struct Case {
        int id;
        PurchaseRewardItemType type;
    } cases[] = {{1, PurchaseRewardItemType::LifeNoConsume},
                 {101, PurchaseRewardItemType::LifeNoConsume},
                 {2, PurchaseRewardItemType::Diamond},
                 {3, PurchaseRewardItemType::Coin},
                 {13, PurchaseRewardItemType::Step},
                 {14, PurchaseRewardItemType::Step},
                 {16, PurchaseRewardItemType::Crystal},
                 {106, PurchaseRewardItemType::LimitStep5},
                 {1001, PurchaseRewardItemType::Booster_Glover},
                 {1002, PurchaseRewardItemType::Booster_Rollback},
                 {1003, PurchaseRewardItemType::Booster_Fan},
                 {1004, PurchaseRewardItemType::Booster_Magnet},
                 {1005, PurchaseRewardItemType::Booster_AddSlot},
                 {1006, PurchaseRewardItemType::Limit_Booster_AddSLot},
                 {999, PurchaseRewardItemType::Coin}};
    for (const Case& c : cases) EXPECT_EQ(GetRewardItemType(c.id), c.type) << c.id;
}

}  // namespace

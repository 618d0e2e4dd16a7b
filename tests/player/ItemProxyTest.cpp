/*
 * Checks that the item proxy saves an empty stock at first, refuses added items, and still counts
 * entries placed directly in its model.
 */
#include <gtest/gtest.h>

#include "player/proxy/ItemProxy.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;

namespace {

class ItemProxyTest : public PlayerTest {};

TEST_F(ItemProxyTest, TheStockIsSavedEmptyAndAddingChangesNothing) {
    EXPECT_EQ(nlohmann::json::parse(Settings().GetString("ItemProxy")),
              nlohmann::json::parse(R"({"items": []})"));
    ItemProxy& items = *ProxyManager::ItemProxy();
    EXPECT_FALSE(items.AddItem(3, 10));
    EXPECT_EQ(items.ItemCount(3), 0);
    EXPECT_EQ(items.GetItem(3), nullptr);
    ASSERT_NE(items.ItemTables(), nullptr);
    EXPECT_NE(items.ItemTables()->GetDataRow(3), nullptr);
    // Bypasses AddItem, which left the stock unchanged, to show that ItemCount reads the model's
    // list.
    items.Model().items.push_back({3, 4});
    EXPECT_EQ(items.ItemCount(3), 4);
}

}  // namespace

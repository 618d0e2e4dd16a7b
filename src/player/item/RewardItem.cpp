/*
 * Finds the reward's item row once and derives type, icon and amount text from it. The row is
 * copied into m_DRItem, so later changes to rewardID or rewardName do not change a row already
 * found.
 */
#include "player/item/RewardItem.h"

#include "player/item/ItemAmountFormat.h"
#include "player/item/ItemManager.h"
#include "player/tables/DRItem.h"
#include "shell/constant/Constant.h"

namespace DrelkGame {

const DRItem* RewardItem::DRItem() const {
    if (m_DRItem) return m_DRItem.get();
    const ::DrelkGame::DRItem* row = ItemManager::GetItem(rewardID);
    // The name counts only when the id has no row.
    if (!row) row = ItemManager::GetItem(rewardName);
    if (row) m_DRItem = std::make_shared<const ::DrelkGame::DRItem>(*row);
    return m_DRItem.get();
}

int32_t RewardItem::RewardType() const {
    const ::DrelkGame::DRItem* row = DRItem();
    // Without a row the type is 1, so it is not taken for the timed type 2.
    return row ? row->Type() : 1;
}

std::string RewardItem::RewardImg() const {
    const ::DrelkGame::DRItem* row = DRItem();
    return row ? row->IconM() : std::string();
}

std::string RewardItem::RewardString() const {
    const ::DrelkGame::DRItem* row = DRItem();
    if (!row) return {};
    if (row->Type() == 2) return ItemAmountFormat::FormatDuration(rewardNum);
    // 300 coins read "+300", while 300 of another untimed item read "x300".
    const bool added = rewardID == Constant::Item::Diamond || rewardID == Constant::Item::Coin;
    return (added ? "+" : "x") + std::to_string(rewardNum);
}

}  // namespace DrelkGame

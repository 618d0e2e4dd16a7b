/*
 * Splits a flat reward list into rows by item group and shows each row in a pooled HorizontalCell.
 * Init must run before SetData, since it hands the pool its row template and builds the style
 * list. SetData then groups the rewards, sizes the pool to the number of rows and gives the rows
 * one common style, while Clear empties the slots but keeps the rows.
 */
#include "home/rewards/ItemCells.h"

#include <map>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "player/tables/DRItem.h"

namespace DrelkGame {

void ItemCells::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("horizontalCell", horizontalCell);
    v.Field("horizontalRoot", horizontalRoot);
    v.Field("cellTemps", cellTemps);
    v.Field("cellSpaces", cellSpaces);
}

void ItemCells::Init() {
    Engine::Transform* row = transform()->Find(horizontalCell);
    Engine::Transform* root = transform()->Find(horizontalRoot);
    horizonCellList.Init(row ? row->GetComponent<HorizontalCell>() : nullptr, root, false);
    // Emptied first so that a second Init does not append the styles again.
    m_Styles.clear();
    for (size_t i = 0; i < cellTemps.size(); ++i) {
        HorizontalCell::ServerItemStyle style;
        if (Engine::Transform* temp = transform()->Find(cellTemps[i])) {
            style.temp = temp->GetComponent<RewardItemCellBase>();
            // The template sits in the grid itself, so it is hidden to keep it from showing as a
            // reward.
            temp->gameObject()->SetActive(false);
        }
        style.Space = i < cellSpaces.size() ? cellSpaces[i] : 0;
        // Added even when the template was not found, so that entry k still belongs to k + 1
        // rewards.
        m_Styles.push_back(style);
    }
    if (m_Styles.size() < kStyleCount)
        Engine::Log::Error(
            Engine::Str("ItemCells: ", m_Styles.size(), " row styles, ", kStyleCount, " needed"));
}

// Three rewards take entry 2; five or nine take entry 4. With just three styles set up, nine
// rewards fall back to entry 2, the last one. The zero check also keeps rewardCount - 1 from
// wrapping around.
HorizontalCell::ServerItemStyle ItemCells::StyleFor(size_t rewardCount) {
    if (m_Styles.empty() || rewardCount == 0) return {};
    const size_t at = rewardCount < 6 ? rewardCount - 1 : kStyleCount - 1;
    return m_Styles[std::min(at, m_Styles.size() - 1)];
}

void ItemCells::SetData(const std::vector<RewardItem>& data, bool hasaGlow) {
    const auto rows = GroupRewardsByItemGroup(data);
    horizonCellList.SetCount(static_cast<int32_t>(rows.size()));
    size_t shown = 0;
    // Counted after grouping, so left-out rewards do not affect the style. The total decides, not
    // the row: rows of two and three both get the style for five.
    for (const auto& row : rows) shown += row.size();
    const HorizontalCell::ServerItemStyle style = StyleFor(shown);
    for (int32_t i = 0; i < horizonCellList.Count(); ++i)
        if (HorizontalCell* cell = horizonCellList.GetItem(i))
            cell->ShowList(style, &rows[static_cast<size_t>(i)], hasaGlow);
}

void ItemCells::Clear() {
    for (int32_t i = 0; i < horizonCellList.Count(); ++i)
        if (HorizontalCell* cell = horizonCellList.GetItem(i)) cell->ClearSlot();
}

std::vector<std::vector<RewardItem>> ItemCells::GroupRewardsByItemGroup(const std::vector<RewardItem>& data) {
    std::map<int32_t, std::vector<RewardItem>> groups;
    for (const RewardItem& reward : data) {
        const DRItem* row = reward.DRItem();
        if (!row) {
            Engine::Log::Error(Engine::Str("ItemCells: reward item ", reward.rewardID, " (",
                                           reward.rewardName, ") is not in the item table; left out"));
            continue;
        }
        groups[row->Group()].push_back(reward);
    }
    // The lone reward is moved out before erase destroys its list. Groups 1 with two rewards and 3
    // with one become a single row of three; without a group 1, one is created here and sorts to
    // its place as a row of its own.
    if (auto three = groups.find(3); three != groups.end() && three->second.size() <= 1) {
        std::vector<RewardItem> lone = std::move(three->second);
        groups.erase(three);
        auto& one = groups[1];
        one.insert(one.end(), lone.begin(), lone.end());
    }
    std::vector<std::vector<RewardItem>> rows;
    for (auto& [group, rewards] : groups) rows.push_back(std::move(rewards));
    return rows;
}

}  // namespace DrelkGame

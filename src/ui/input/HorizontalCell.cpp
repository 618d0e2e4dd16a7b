/*
 * ShowList sizes a pool of cells to the number of rewards and refreshes each cell with the reward
 * at its index; ClearSlot destroys the cells.
 */
#include "ui/input/HorizontalCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "player/item/RewardItem.h"

namespace DrelkGame {

void HorizontalCell::Awake() {
    m_Group = GetComponent<Engine::HorizontalLayoutGroup>();
}

void HorizontalCell::ShowList(const ServerItemStyle& style, const std::vector<RewardItem>* rewards,
                              bool hasGlow) {
    if (!rewards || rewards->empty()) {
        gameObject()->SetActive(false);
        return;
    }
    if (m_Group) m_Group->SetSpacing(style.Space);
    // Gives the pool its template and parent before SetCount asks for cells.
    SlotRewards.Init(style.temp, transform(), true);
    SlotRewards.SetCount(static_cast<int32_t>(rewards->size()));
    // Cells receive pointers into the caller's vector, not copies.
    for (int32_t i = 0; i < SlotRewards.Count(); ++i)
        if (RewardItemCellBase* cell = SlotRewards.GetItem(i))
            cell->Refresh(&(*rewards)[static_cast<size_t>(i)], hasGlow);
}

void HorizontalCell::ClearSlot() {
    SlotRewards.DestroyAll();
}

}  // namespace DrelkGame

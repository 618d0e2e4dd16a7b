#pragma once
// One row of reward cells: the reward grid of the common reward dialogs lays out each row with
// its style (the cell template and the spacing) and fills it with that row's rewards.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "foundations/pool/ChildItemPool.h"
#include "ui/input/RewardItemCellBase.h"

namespace Engine {
class HorizontalLayoutGroup;
}

namespace DrelkGame {

class RewardItem;

class HorizontalCell : public Engine::MonoBehaviour {
  public:
    // The style of one row: its template cell and the spacing between cells.
    struct ServerItemStyle {
        RewardItemCellBase* temp = nullptr;
        float Space = 0;  // design name
    };

    ChildItemPool<RewardItemCellBase> SlotRewards;  // design name

    void Awake() override;
    bool WantsUpdates() const override { return false; }
    // An empty or missing list hides the row and leaves its cells as they are; otherwise one cell
    // a reward, copied from the style's template, which is hidden. The caller shows the row.
    void ShowList(const ServerItemStyle& style, const std::vector<RewardItem>* rewards, bool hasGlow);
    void ClearSlot();

  private:
    Engine::HorizontalLayoutGroup* m_Group = nullptr;
};

}  // namespace DrelkGame

#pragma once
// The reward grid of the reward list dialogs: rewards split into rows by their item's group, each
// row a HorizontalCell of reward cells, with one row style picked by how many rewards there are.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "foundations/pool/ChildItemPool.h"
#include "player/item/RewardItem.h"
#include "ui/input/HorizontalCell.h"

namespace DrelkGame {

class OldItemData;

class ItemCells : public Engine::MonoBehaviour {
  public:
    // Row styles: entry k serves k + 1 rewards, the last entry five and more.
    static constexpr int kStyleCount = 5;

    // design names; paths below the grid
    std::string horizontalCell = "Root/Row";
    std::string horizontalRoot = "Root";
    // `cells`, one entry a style: its cell template (path below the grid) and the spacing
    std::vector<std::string> cellTemps;
    std::vector<float> cellSpaces;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }

    void Init();
    void SetData(const std::vector<RewardItem>& data, bool hasaGlow);
    // Server rewards are not shown in this grid.
    void SetData(const std::vector<OldItemData>&, bool) {}
    void Clear();
    ChildItemPool<HorizontalCell>& HorizonCellList() { return horizonCellList; }  // design name

    // Rows in ascending group order, rewards in their given order; a lone group-3 reward joins the
    // end of group 1. A reward whose item is unknown is left out with a log line.
    static std::vector<std::vector<RewardItem>> GroupRewardsByItemGroup(const std::vector<RewardItem>& data);

  private:
    HorizontalCell::ServerItemStyle StyleFor(size_t rewardCount);

    ChildItemPool<HorizontalCell> horizonCellList;
    std::vector<HorizontalCell::ServerItemStyle> m_Styles;
};

}  // namespace DrelkGame

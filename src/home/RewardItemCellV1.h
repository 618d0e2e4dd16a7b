#pragma once
// One reward cell of the reward dialogs: the reward's icon, its amount text and, for timed
// rewards without end, an infinite mark. Template fields are paths below the cell.
#include <string>

#include "player/item/OldItemData.h"
#include "player/item/RewardItem.h"
#include "ui/input/RewardItemCellBase.h"

namespace DrelkGame {

class RewardItemCellV1 : public RewardItemCellBase {
  public:
    enum class NumStyle { NormalStyle = 0, BannerStyle = 1 };

    // design names
    std::string m_icon = "Icon";
    std::string m_num = "Num";
    std::string m_infinite = "Infinite";
    NumStyle m_numStyle = NumStyle::NormalStyle;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Refresh(const RewardItem* itemData, bool hasGlow) override;
    // A server item: the amount by the number style, and the infinite mark on timed items other
    // than unlimited lives.
    void Refresh(const OldItemData* itemData, bool hasGlow);
    const RewardItem& itemData() const { return m_Item; }               // design name
    const OldItemData& ServerItemData() const { return m_ServerItem; }  // design name

  private:
    // The icon's sprite at `path`; a path without one keeps the old sprite and says so.
    void SetIcon(const std::string& path, int32_t id);
    // Makes the icon's glow again from its current sprite.
    void RegenerateGlow();

    RewardItem m_Item;
    OldItemData m_ServerItem;
};

}  // namespace DrelkGame

#pragma once
// One reward cell of the purchase success dialog: its icon and text, sized by the number of
// rewards shown. The kind picks the flight the dialog plays when the player collects.
//
// Template fields: Iv, Txt, CellRTOut, CellRTImg and Glow are paths below the cell (empty: the
// cell; none for Glow).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Engine {
class Sprite;
}

namespace DrelkGame {

enum class PurchaseRewardItemType : int32_t {
    Coin = 0,
    Diamond = 1,
    Booster_Glover = 2,
    Booster_Fan = 3,
    Booster_Rollback = 4,
    Booster_Magnet = 5,
    Booster_AddSlot = 6,
    Limit_Booster_AddSLot = 7,  // design name
    LifeNoConsume = 8,
    Step = 9,
    LimitStep5 = 10,
    Crystal = 11,
};

// Item id to cell kind; an unknown id flies as coins.
PurchaseRewardItemType GetRewardItemType(int32_t itemId);

struct PurchaseRewardItemData {
    std::string content;
    std::shared_ptr<Engine::Sprite> sprite;
    int32_t cellSize = 0;  // 0 rows, 1 few rewards, 2 one reward, 3 the large e-mail cell
    bool showEffect = false;
    PurchaseRewardItemType itemType = PurchaseRewardItemType::Coin;
};

class PurchaseSuccessCell : public Engine::MonoBehaviour {
  public:
    std::string Iv = "Icon";         // design name
    std::string Txt = "Text";        // design name
    std::string CellRTOut;           // design name
    std::string CellRTImg = "Icon";  // design name
    // The glow behind the icon, shown for a cell that asks for it (empty: none).
    std::string Glow = "Glow";

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void RefreshUI(const PurchaseRewardItemData& data);
    const PurchaseRewardItemData& Data() const { return data; }

    // Side of the cell's square and the text's font size for a size mode; false for an unknown
    // mode, which leaves the cell as it is.
    static bool SizeFor(int32_t cellSize, float& side, int& fontSize);

  private:
    PurchaseRewardItemData data;  // design name
};

}  // namespace DrelkGame

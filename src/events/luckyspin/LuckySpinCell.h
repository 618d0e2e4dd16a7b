#pragma once
// One prize of the lucky spin wheel (also the prize shown after a spin): its icon, its amount with
// an outline colour by wheel position, turned to its slot of the wheel.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "player/item/RewardItem.h"

namespace DrelkGame {

class LuckySpinCell : public Engine::MonoBehaviour {
  public:
    // design names
    std::vector<Engine::Color> colors;
    RewardItem reward;
    int Index = -1;
    int Id() const { return Index; }

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Refresh(int index, const RewardItem* prize);
};

}  // namespace DrelkGame

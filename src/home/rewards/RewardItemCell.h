#pragma once
// A single reward cell (icon and amount) that shop cells, event previews and theme pack cells fill
// one reward at a time.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class RewardItem;

class RewardItemCell : public Engine::MonoBehaviour {
  public:
    // design names; paths below the cell
    std::string image = "Icon";
    std::string text1 = "Num";

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    // An icon path without a sprite leaves the image empty.
    void RefreshUI(const RewardItem& model);
};

}  // namespace DrelkGame

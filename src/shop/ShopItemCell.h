#pragma once
// A shop offer cell, in the small form the get-life dialog needs until the shop code exists: it
// keeps a copy of the offer row it shows.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "player/tables/DRShop.h"

namespace DrelkGame {

class ShopItemCell : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    // Shows the offer of `row` (none: nothing to show).
    void RefreshUI(const DRShop* row) { m_Row = row ? std::make_shared<const DRShop>(*row) : nullptr; }
    const DRShop* Row() const { return m_Row.get(); }

  private:
    std::shared_ptr<const DRShop> m_Row;
};

}  // namespace DrelkGame

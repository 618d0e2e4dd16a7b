#pragma once
// What a shop row buys beyond its reward list (a background pack's background, the vibe pack's
// phase), applied by the grant from the row itself, inside the grant's save. A payment delivered
// again at a start, with no dialog waiting for it, thus gets the same as one bought just now.
#include <functional>

namespace DrelkGame {

class DRShop;

void ApplyShopRowEffects(const DRShop& row);
// The effect of a row that belongs to an area the shop cannot call (a timed event), set at start-up;
// it runs inside the grant's save too. An empty effect removes it.
void SetShopRowEffect(int shopId, std::function<void()> effect);

}  // namespace DrelkGame

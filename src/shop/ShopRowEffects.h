#pragma once
// What a shop row buys beyond its reward list (a background pack's background, the vibe pack's
// phase), applied by the grant from the row itself, inside the grant's save. A payment delivered
// again at a start, with no dialog waiting for it, thus gets the same as one bought just now.
namespace DrelkGame {

class DRShop;

void ApplyShopRowEffects(const DRShop& row);

}  // namespace DrelkGame

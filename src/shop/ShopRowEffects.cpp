/*
 * Applies the extra effects of a bought row in a fixed order: tile background, vibe phase, then
 * the effect registered for its id. Each step looks the id up for itself and does nothing when it
 * finds no match, so ordinary rows pass through unchanged.
 */
#include "shop/ShopRowEffects.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "engine/log/Log.h"
#include "player/tables/DRShop.h"
#include "themes/TileThemeManager.h"
#include "themes/vibe/VibeThemeManager.h"

namespace DrelkGame {

namespace {
// Built at the first call, so an effect can be registered at start-up whatever the order of static
// initialisation.
std::map<int, std::function<void()>>& RowEffects() {
    static std::map<int, std::function<void()>> effects;
    return effects;
}

void UnlockPackBackground(int shopId) {
    TileThemeManager& themes = TileThemeManager::Instance();
    for (const TileThemeManager::TileThemeBgData& bg : themes.TileThemeBgDatas)
        if (shopId != 0 && (bg.leftGiftId == shopId || bg.rightGiftId == shopId)) {
            themes.UnlockItemBg(bg.id);
            return;
        }
}

void OpenVibePhase(int shopId) {
    VibeThemeManager& vibe = VibeThemeManager::Instance();
    if (std::find(std::begin(vibe.giftId), std::end(vibe.giftId), shopId) == std::end(vibe.giftId)) return;
    if (vibe.GetId() != shopId) {
        // Paid in a phase that has ended since (delivered at a later start): its rewards are paid,
        // and the present phase's offer stays the present phase's.
        Engine::Log::Warning(Engine::Str("shop: the vibe pack ", shopId, " belongs to an ended phase"));
        return;
    }
    vibe.SuccPurchase();
}
}  // namespace

void ApplyShopRowEffects(const DRShop& row) {
    UnlockPackBackground(row.Id());
    OpenVibePhase(row.Id());
    if (auto it = RowEffects().find(row.Id()); it != RowEffects().end() && it->second) it->second();
}

// Setting an id again replaces its earlier effect; the two do not add up.
void SetShopRowEffect(int shopId, std::function<void()> effect) {
    if (effect)
        RowEffects()[shopId] = std::move(effect);
    else
        RowEffects().erase(shopId);
}

}  // namespace DrelkGame

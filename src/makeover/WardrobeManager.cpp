/*
 * Answers questions about new items and charm rewards from lists held in memory, and reaches the
 * player's saved wardrobe data through the wardrobe proxy. The queries only read;
 * RecordCharacterSkin is the one method here that changes and saves data.
 */
#include "makeover/WardrobeManager.h"

#include <algorithm>
#include <string>

#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/proxy/WardrobeProxy.h"
#include "player/tables/DRWardrobeBackground.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

// An item whose charm is 0 does not count here, though GetRedDotWardrobeId still finds it by id.
bool WardrobeManager::GetRedDotWardrobePart(int characterId, int part) const {
    return std::any_of(redDotItems.begin(), redDotItems.end(), [&](const RedDotItem& i) {
        return i.characterId == characterId && i.part == part && i.charm > 0;
    });
}

bool WardrobeManager::GetRedDotWardrobeId(int itemId) const {
    return std::any_of(redDotItems.begin(), redDotItems.end(),
                       [&](const RedDotItem& i) { return i.itemId == itemId; });
}

// Id 0 skips the unlock test. For other ids a missing proxy counts as locked.
bool WardrobeManager::CheckHaveAnyCharmRewardCanGet(int characterId) const {
    if (characterId != 0) {
        auto wardrobe = ProxyManager::WardrobeProxy();
        const std::vector<int32_t>* unlocked = wardrobe ? &wardrobe->Model().unlockCharactersList : nullptr;
        if (!unlocked || std::find(unlocked->begin(), unlocked->end(), characterId) == unlocked->end())
            return false;
    }
    return charmRewardReady.count(characterId) != 0;
}

std::vector<const DRWardrobeBackground*> WardrobeManager::GetDRWardrobeBackgrounds() const {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* table = tables ? tables->GetDataTable<DRWardrobeBackground>() : nullptr;
    return table ? table->GetAllDataRows() : std::vector<const DRWardrobeBackground*>{};
}

void WardrobeManager::RecordCharacterSkin(int characterId, int partId, int skinId) {
    auto wardrobe = ProxyManager::WardrobeProxy();
    if (!wardrobe) return;
    // Ids become text keys, so character 6001 and part 3 meet at ["6001"]["3"]. Missing entries
    // are created and an earlier skin is overwritten.
    wardrobe->Model().characterSkinDict[std::to_string(characterId)][std::to_string(partId)] = skinId;
    wardrobe->Save();
}

}  // namespace DrelkGame

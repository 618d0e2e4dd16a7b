#pragma once
// The wardrobe's state as the player state reads it, in its small local form until the wardrobe
// code exists: the shown character, the characters with charm rewards, the wardrobe's list of items
// marked new, and the skin each character wears per part (kept in the wardrobe proxy's data).
#include <cstdint>
#include <set>
#include <vector>

#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class DRWardrobeBackground;

class WardrobeManager : public Singleton<WardrobeManager> {
  public:
    // An item of the wardrobe's red-dot list.
    struct RedDotItem {
        int32_t itemId = 0;
        int32_t characterId = 0;
        int32_t part = 0;
        int32_t charm = 0;
    };

    // The character shown in the wardrobe.
    int ShowCharcterId = 0;  // design name
    // The characters that have charm rewards.
    std::vector<int> CharmCharacterId;  // design name
    // Items marked new in the wardrobe.
    std::vector<RedDotItem> redDotItems;
    // Characters with a charm reward that can be collected now.
    std::set<int> charmRewardReady;

    // An item of that character and part carries charm in the red-dot list.
    bool GetRedDotWardrobePart(int characterId, int part) const;
    bool GetRedDotWardrobeId(int itemId) const;
    // False for a character other than 0 that is not unlocked.
    bool CheckHaveAnyCharmRewardCanGet(int characterId) const;
    // The wardrobe background rows offered to the player (every row of the table).
    std::vector<const DRWardrobeBackground*> GetDRWardrobeBackgrounds() const;
    // Stores the skin id under the character and part in the wardrobe data, and saves it.
    void RecordCharacterSkin(int characterId, int partId, int skinId);
};

}  // namespace DrelkGame

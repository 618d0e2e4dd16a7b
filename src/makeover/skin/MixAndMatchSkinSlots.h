#pragma once
// The composer's slots in drawing order, each with the field of the saved record it is loaded
// from and saved to. A later slot's attachment covers an earlier one's at the same place (the dress
// over cloth and pants, the mask over everything). faceSkin and nailSkin
// (the hand scene draws the nails) are loaded and saved, never drawn.
#include <string>
#include <vector>

#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "player/model/CharacterModel.h"

namespace DrelkGame {

struct MixAndMatchSkinSlot {
    const char* name;
    std::string MixAndMatchSkinBaseManager::*slot;
    std::string CharacterModel::*record;
};

struct MixAndMatchSkinSlots {
    // The drawn slots, bottom first.
    static const std::vector<MixAndMatchSkinSlot>& DrawOrder();
    // Every loaded slot: the drawn ones, faceSkin and nailSkin.
    static const std::vector<MixAndMatchSkinSlot>& Loaded();
};

}  // namespace DrelkGame

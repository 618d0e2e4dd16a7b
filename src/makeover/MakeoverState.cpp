/*
 * Answers the player state's questions about the makeover by passing them on to the wardrobe
 * manager, the dress-up data loader or a cell's component. It keeps no data of its own, so an
 * answer reflects the moment of the call. Register has to run before the player state can reach
 * it.
 */
#include "makeover/MakeoverState.h"

#include "engine/core/GameObject.h"
#include "makeover/DressItem.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/wardrobe/WardrobeManager.h"

namespace DrelkGame {

int MakeoverState::ShownWardrobeCharacter() const {
    return WardrobeManager::Instance().ShowCharcterId;
}

// Returned by value: the caller gets a copy, and changing it leaves the wardrobe's list as it is.
std::vector<int> MakeoverState::CharmCharacters() const {
    return WardrobeManager::Instance().CharmCharacterId;
}

bool MakeoverState::GetRedDotWardrobePart(int characterId, int part) const {
    return WardrobeManager::Instance().GetRedDotWardrobePart(characterId, part);
}

bool MakeoverState::GetRedDotWardrobeId(int itemId) const {
    return WardrobeManager::Instance().GetRedDotWardrobeId(itemId);
}

bool MakeoverState::CheckHaveAnyCharmRewardCanGet(int characterId) const {
    return WardrobeManager::Instance().CheckHaveAnyCharmRewardCanGet(characterId);
}

std::vector<const DRWardrobeBackground*> MakeoverState::GetDRWardrobeBackgrounds() const {
    return WardrobeManager::Instance().GetDRWardrobeBackgrounds();
}

void MakeoverState::RecordCharacterSkin(int characterId, int partId, int skinId) {
    WardrobeManager::Instance().RecordCharacterSkin(characterId, partId, skinId);
}

// An empty optional means the cell carries no DressItem, which keeps that case apart from an item
// whose id is 0.
std::optional<int> MakeoverState::DressItemIdOf(const Engine::GameObject& cell) const {
    const DressItem* item = cell.GetComponent<DressItem>();
    if (!item) return std::nullopt;
    return item->itemId;
}

// Gives the record of the character on show, or null while no skin manager is current.
CharacterRef MakeoverState::DressUpCharacter() {
    MixAndMatchSkinBaseManager* composer = DressUpDataLoader::CurrentSkinManager();
    return composer ? composer->Character() : nullptr;
}

void MakeoverState::Register() {
    IMakeoverState::Register([]() -> IMakeoverState* {
        // Built at the first request and kept until the program ends, so the pointer stays valid
        // and callers must not delete it.
        static MakeoverState state;
        return &state;
    });
}

}  // namespace DrelkGame

#pragma once
// The makeover's state as the player state reads it: the wardrobe's marks and charm rewards, the
// skins it records, and the character the dress-up scene shows. The makeover area keeps that state
// and registers it at start-up (MakeoverState::Register); until then Current() is null.
#include <optional>
#include <vector>

#include "player/model/UserModel.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class DRWardrobeBackground;

class IMakeoverState {
  public:
    virtual ~IMakeoverState() = default;

    // The character the wardrobe shows.
    virtual int ShownWardrobeCharacter() const = 0;
    // The characters that have charm rewards.
    virtual std::vector<int> CharmCharacters() const = 0;
    virtual bool GetRedDotWardrobePart(int characterId, int part) const = 0;
    virtual bool GetRedDotWardrobeId(int itemId) const = 0;
    virtual bool CheckHaveAnyCharmRewardCanGet(int characterId) const = 0;
    virtual std::vector<const DRWardrobeBackground*> GetDRWardrobeBackgrounds() const = 0;
    virtual void RecordCharacterSkin(int characterId, int partId, int skinId) = 0;
    // The item id of a wardrobe cell; none for an object that is no cell.
    virtual std::optional<int> DressItemIdOf(const Engine::GameObject& cell) const = 0;
    // The record of the character the dress-up scene shows; none while it shows none.
    virtual CharacterRef DressUpCharacter() = 0;

    static IMakeoverState* Current() { return s_Find ? s_Find() : nullptr; }
    static void Register(IMakeoverState* (*find)()) { s_Find = find; }

  private:
    static inline IMakeoverState* (*s_Find)() = nullptr;
};

}  // namespace DrelkGame

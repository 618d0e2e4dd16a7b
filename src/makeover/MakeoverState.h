#pragma once
// The makeover's state for the player state (IMakeoverState): the wardrobe manager's and the
// dress-up skin manager's answers.
#include "player/model/IMakeoverState.h"

namespace DrelkGame {

class MakeoverState final : public IMakeoverState {
  public:
    int ShownWardrobeCharacter() const override;
    std::vector<int> CharmCharacters() const override;
    bool GetRedDotWardrobePart(int characterId, int part) const override;
    bool GetRedDotWardrobeId(int itemId) const override;
    bool CheckHaveAnyCharmRewardCanGet(int characterId) const override;
    std::vector<const DRWardrobeBackground*> GetDRWardrobeBackgrounds() const override;
    void RecordCharacterSkin(int characterId, int partId, int skinId) override;
    std::optional<int> DressItemIdOf(const Engine::GameObject& cell) const override;
    CharacterRef DressUpCharacter() override;

    // Makes it the player state's IMakeoverState; the boot calls this at start-up.
    static void Register();
};

}  // namespace DrelkGame

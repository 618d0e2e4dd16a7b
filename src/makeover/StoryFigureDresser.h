#pragma once
// Dresses the story's copies of characters and decorated scenery (the undertake figures) in the
// player's look: the skeleton's visible skin "character-base" is built from the base body skin,
// then one skin per slot of a character record (each path passed through the story's replace
// rule), then the story's additional skins. Register() makes it the story's skin dresser.
//
// It is the story's share of the dress-up skin composer: the chapter's default, extra and
// carried-over skins are the dress-up scenes' own and are not drawn here.
#include <functional>
#include <string>
#include <vector>

#include "player/model/UserModel.h"

namespace Engine {
class GameObject;
class Skeleton;
}  // namespace Engine

namespace DrelkGame {

class StoryFigureDresser {
  public:
    static constexpr const char* kSkinName = "character-base";
    using Replace = std::function<std::string(const std::string&)>;

    // Builds and applies the visible skin. Without a record the player's current character is
    // used; without a base skin the character's empty body skin (its DRCharacters row). Names the
    // skeleton lacks are logged and skipped; the rest is still drawn.
    static void UpdateStorySkins(Engine::Skeleton& skeleton, const Replace& replace,
                                 const std::vector<std::string>& additional, CharacterRef characterModel,
                                 const std::string& baseSkin);
    // The skeleton of a figure: on the object or below it; none when it has no skeleton.
    static Engine::Skeleton* SkeletonOf(Engine::GameObject* figure);
    static void Register();
};

}  // namespace DrelkGame

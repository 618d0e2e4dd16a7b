#pragma once
// Dresses the story's copies of characters and decorated scenery (the undertake figures) with the
// composer's UpdateStorySkins, in story mode: the figure's own composer, or one put on the object
// of its skeleton when the figure has none.
namespace Engine {
class GameObject;
}

namespace DrelkGame {

class MixAndMatchSkinBaseManager;

class StorySkinDresser {
  public:
    // Makes it the story's skin dresser.
    static void Register();
    // The composer that dresses the figure; none when the figure has no skeleton.
    static MixAndMatchSkinBaseManager* ComposerOf(Engine::GameObject* figure, int characterId);
};

}  // namespace DrelkGame

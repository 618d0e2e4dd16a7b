#pragma once
// The undertake figures of a part: the characters (and at most one 2D background) shown in the
// player's own dressed-up look as live models. The dress-up area dresses them through the skin
// dresser it registers; without one the models keep their template's look.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "player/model/UserModel.h"
#include "story/StoryCharacter.h"
#include "story/StoryScene.h"
#include "story/UndertakeTestData.h"

namespace DrelkGame {

class StoryUndertake : public Engine::MonoBehaviour {
  public:
    static constexpr int kCharacterLayer = 9;
    static constexpr int kBackgroundLayer = 11;

    // Puts skins on a model: the replace rule maps a skin path, the additional skins are added,
    // and the model and base skin give the look (none: the current character).
    struct SkinRequest {
        std::function<std::string(const std::string&)> replace;
        std::vector<std::string> additional;
        CharacterRef model;
        std::string baseSkin;
    };
    using SkinDresser = std::function<void(Engine::GameObject* figure, const SkinRequest& request)>;
    static void SetSkinDresser(SkinDresser dresser);
    static void Dress(Engine::GameObject* figure, const SkinRequest& request);

    std::string UTCamera = "UTCamera";      // design name
    std::string UTBgCamera = "UTBgCamera";  // design name

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;

    void Init(const std::vector<const StoryCharacter*>& undertakeCharacterList);
    void InitUndertakeBackground(const std::vector<const StoryScene*>& scenes,
                                 const UndertakeTestData* testData);
    Engine::GameObject* GetByCharacterId(int characterId) const;
    void ShowByCharacterId(int characterId);
    void HideAll();

    bool initialised() const { return m_Initialised; }
    Engine::GameObject* backgroundObject() const { return m_Background; }  // design name

  private:
    Engine::GameObject* Child(const std::string& path) const;
    std::map<int, Engine::Ref<Engine::GameObject>> m_Characters;
    Engine::GameObject* m_Background = nullptr;
    bool m_Initialised = false;
};

}  // namespace DrelkGame

#pragma once
// The chapter finish scene: the chapter's character stands in its base look, turns once and, past
// half a turn, changes into the look the player dressed it in (or, for a chapter replayed from the
// story directory, the look stored for that chapter) while the scene's particles play; about 8 s
// after the start the scene leaves for the home page, or for the next chapter's story after a
// replay. Its particle systems are the ones under the scene's "ParticleObj".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/coroutine/Coroutine.h"

namespace Engine {
class ParticleSystem;
class SkeletonAnimation;
class GameObject;
}  // namespace Engine

namespace DrelkGame {

class DRCharacters;
class MixAndMatchSkinBaseManager;
class ISceneSwitcher;

class ChapterFinishSkinManager : public Engine::MonoBehaviour {
  public:
    static constexpr float kShowAfter = 1.5f, kTurnAfter = 0.7f, kLeaveAfter = 5.9f, kTurnSeconds = 0.5f;
    static constexpr int kTurnSound = 2002;
    static constexpr int32_t kDefaultCharacterPrefab = 6001;

    // design names
    Engine::Ref<Engine::SkeletonAnimation> CharacterAnimation;
    Engine::Ref<Engine::GameObject> ParticleObj;
    std::vector<Engine::Ref<Engine::ParticleSystem>> finishParticles;
    Engine::Ref<MixAndMatchSkinBaseManager> characterSkinManager;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Engine::Coroutine PlayChangeAnimation();
    void VezaMoveAnimation();
    void PlayParticle();
    void ChangeScene();

    // Whether the row is the chapter's character: the replayed chapter's, else the current one's.
    static bool IsChapterCharacter(const DRCharacters& row);
    // The turn's callbacks: the outfit changes at the first update past 180 degrees, once a turn;
    // at the end the character faces front.
    void OnTurnUpdate(bool& ischange);
    void OnTurnComplete();
    // The transitions' callbacks.
    static void HomeChangeScene(const std::string& sceneKey);
    static void StoryChangeScene(ISceneSwitcher* state, int32_t nextChapter, const std::string& sceneKey);

  private:
    Engine::GameObject* Character() const;
};

}  // namespace DrelkGame

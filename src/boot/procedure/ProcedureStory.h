#pragma once
// The story scene: hands the story player the part to play (the current chapter, or one replayed
// from the story directory) and, when the part ends, moves the player on: home with the next
// chapter prepared, or after a replay home with the directory open or to the chapter-finish scene.
//
// A part that cannot play (no part, no story asset, an asset that fails to load or is not a story
// part, a story scene without its player, or anything that has not answered within the time-out)
// is logged and ends at once, so the player is never left in an empty story scene.
#include <cstdint>
#include <string>

#include "engine/coroutine/Coroutine.h"
#include "framework/resource/Asset.h"

#include "boot/procedure/ProcedureBase.h"

namespace DrelkGame {

class ProcedureStory : public ProcedureBase {
  public:
    static constexpr const char* kStorySceneName = "StoryScene";
    static constexpr const char* kStoryManagerName = "StoryManager";
    static constexpr const char* kNoStoryAsset = "-1.0";
    static constexpr float kAnswerTimeoutSeconds = 15.0f;

    bool UseNativeDialog() const override { return false; }

    // Ends the part and leaves the scene; a second call for the same part does nothing.
    void StoryEnd();

    int32_t ReplayChapterId() const { return replayChapterId; }
    bool HasEnded() const { return m_Ended; }

  protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) override;

  private:
    Engine::Coroutine StartStoryManager(std::string sceneAssetName, int visit);
    Engine::Coroutine WaitForPart(int visit);
    void LoadStoryPart();
    void LoadStoryPartCallback(const Framework::AssetHandle& asset);
    // Logs why nothing plays and ends the part.
    void CannotPlay(const std::string& why);

    int32_t replayChapterId = -1;  // design name
    bool m_Ended = false;
    bool m_PartAnswered = false;
    int m_Visit = 0;
};

}  // namespace DrelkGame

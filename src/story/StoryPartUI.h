#pragma once
// The part player: walks a part's scenes in order, follows jumps to other scenes, wraps each
// scene's start in its fade and runs the part's end action when no scene is left. It is the root
// of the tree of story views and turns taps on the bare story screen into story clicks.
#include <functional>
#include <string>

#include "story/StoryPart.h"
#include "story/StoryUI.h"

namespace Engine {
class Image;
}

namespace DrelkGame {

class StorySceneUI;
class StoryUndertake;

class StoryPartUI : public StoryUI {
  public:
    static constexpr float kFadeTime = 0.3f;

    // design names
    std::string sceneUI = "Scene";
    std::string transitionMask = "TransitionMask";
    std::string undertake = "Undertake";

    bool WantsUpdates() const override { return true; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void Play(const StoryPart* storyPart, bool testMode, std::function<void()> endAction);
    // The same, starting at the talk `talkId` of the scene entry `sceneIndex` (where the player
    // left the chapter); from the start when the part has no such talk there.
    void PlayFrom(const StoryPart* storyPart, bool testMode, std::function<void()> endAction, int sceneIndex,
                  const std::string& talkId);

    StorySceneUI* scene() const { return m_Scene; }
    Engine::Image* mask() const { return m_Mask; }
    int sceneIndex() const { return m_SceneIndex; }          // design name
    const StoryPart* currentPart() const { return m_Part; }  // design name
    // Stops the part at once (an error line names why); the end action runs.
    bool InitTalkData(std::string* error);

  private:
    void ShowNextScene(std::function<void()> endAction, const StoryTalk* firstTalk);
    void OnSceneEnd(const StorySceneAndTalk& target, std::function<void()> endAction);
    void WithTransition(StoryScene::StorySceneTransitionType transition, std::function<void()> play);
    void FinishPart(const std::function<void()>& endAction);
    static const StoryScene* FilterPreviewScene(const StoryScene* scene);

    StorySceneUI* m_Scene = nullptr;
    Engine::Image* m_Mask = nullptr;
    StoryUndertake* m_Undertake = nullptr;
    const StoryPart* m_Part = nullptr;
    int m_SceneIndex = 0;
    bool m_TestMode = false;
};

}  // namespace DrelkGame

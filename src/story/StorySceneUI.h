#pragma once
// The scene screen: sets the scene's background, sizes and places it for the screen, starts the
// scene's music and hands the scene's talks one by one to the talk screen; when the scene is over
// it reports where the story goes next.
#include <functional>
#include <string>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "story/StoryScene.h"
#include "story/StorySceneAndTalk.h"
#include "story/StoryTalk.h"
#include "story/StoryUI.h"
#include "story/UndertakeTestData.h"

namespace Engine {
class AudioSource;
class Image;
}  // namespace Engine

namespace DrelkGame {

class StoryTalkUI;
class StoryUndertake;

class StorySceneUI : public StoryUI {
  public:
    using EndAction = std::function<void(const StorySceneAndTalk&)>;

    // design names
    std::string EmptyBackground = "EmptyBackground";
    std::string undertakeBg2DMask = "UndertakeBg2DMask";
    std::string background = "Background";
    std::string talkUI = "Talk";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    void Play(const StoryScene* currentScene, const StoryScene* lastScene, const StoryScene* nextScene,
              const StoryTalk* firstTalkWanted, EndAction endAction);
    void StopBgm();
    void SetTestMode(bool testMode);
    void SetUndertakeTestData(const std::vector<UndertakeTestData>* testData);
    void SetStoryUndertake(StoryUndertake* storyUndertake);
    void SetBgStartPosition();

    StoryTalkUI* talk() const { return m_Talk; }
    Engine::Image* backgroundImage() const { return m_Background; }
    Engine::AudioSource* bgm() const { return m_Bgm; }  // design name
    int talkIndex() const { return m_TalkIndex; }       // design name
    static float FirstTalkDelay(const StoryScene& scene);

  private:
    Engine::Coroutine DelayShowNextTalk(float delay, const StoryTalk* firstTalkWanted, EndAction endAction);
    void ShowNextTalk(EndAction endAction);
    void EndScene(const EndAction& endAction);
    bool IsBgmEnabled() const;
    static const StoryTalk* FilterPreviewTalk(const StoryTalk* talk);

    Engine::RectTransform* m_EmptyBackground = nullptr;
    Engine::GameObject* m_UndertakeBg2DMask = nullptr;
    Engine::Image* m_Background = nullptr;
    StoryTalkUI* m_Talk = nullptr;
    Engine::AudioSource* m_Bgm = nullptr;
    int32_t m_BgmAsset = 0;

    const StoryScene* m_CurrentScene = nullptr;
    const StoryScene* m_NextScene = nullptr;
    int m_TalkIndex = 0;
    const StoryTalk* m_LastShownTalk = nullptr;
    Engine::Ref<Engine::GameObject> m_UndertakeBgObject;
    bool m_TestMode = false;
    StorySceneAndTalk m_Pending;
    const std::vector<UndertakeTestData>* m_UndertakeTestData = nullptr;
};

}  // namespace DrelkGame

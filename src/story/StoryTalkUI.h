#pragma once
// The talk screen: shows one talk of a scene at a time. It starts the talk's foreground (a
// character, a phone screen, close-ups or a video), the dialog, the timer, voice, regional look,
// pendants and continue button, then waits for a tap, auto play, the timer, the button or a
// choice, runs the talk's hide step and hands the next talk or a jump to the scene screen.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "shell/event/EventDelegate.h"
#include "story/StorySceneAndTalk.h"
#include "story/StoryTalk.h"
#include "story/StoryUI.h"
#include "story/UndertakeTestData.h"

namespace Engine {
class AudioSource;
class Image;
}  // namespace Engine

namespace DrelkGame {

class StoryCharacterUI;
class StoryCloseUpUI;
class StoryDialogUI;
class StoryButtonUI;
class StorySelectionUI;
class StoryRegionalLookUI;
class StoryVideoPlayer;
class StorySelectionResultUI;
class StoryPendantUI;
class StoryUndertake;
class StoryScene;

class StoryTalkUI : public StoryUI {
  public:
    using EndAction = std::function<void(const StorySceneAndTalk&)>;
    static constexpr int kNoCharacterKey = -999;
    static constexpr float kAutoPlayWait = 1.0f;

    struct CloseUpRecord {
        const StoryForeground* foreground = nullptr;
        Engine::Ref<StoryCloseUpUI> closeUpUI;
        int liveTime = 1;
        int order = 0;
    };

    // design names
    std::string characterUI = "Stage/Character";
    std::string closeUpUIPrefab = "Templates/CloseUp";
    std::string dialogUI = "Stage/Dialog";
    std::string buttonUI = "ContinueButton";
    std::string selectionPrefab = "Templates/Selection";
    std::string costSelectionPrefab = "Templates/CostSelection";
    std::string regionalLookUI = "RegionalLook";
    std::string videoPlayer = "Video";
    // The result drifts and scales on its own rect; the place beside the speaker is its parent's.
    std::string selectionResultUI = "Stage/SelectionResultHolder/SelectionResultPos/SelectionResult";
    std::string selectionResultPos = "Stage/SelectionResultHolder/SelectionResultPos";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Show(const StoryTalk* currentTalk, const StoryTalk* lastTalk, const StoryTalk* nextTalk,
              const StoryScene* nextScene, EndAction endAction, std::function<void()> moveBgAction);
    const StoryTalk* CurrentTalk() const { return m_CurrentTalk; }
    const StoryTalk* NextTalk() const { return m_NextTalk; }
    void SetNextTalk(const StoryTalk* talk) { m_NextTalk = talk; }
    void EndCurrentTalk() { Hide(m_CurrentTalk, m_NextTalk); }
    void HideAllSelections();
    void SetTestMode(bool testMode);
    void SetUndertakeTestData(const std::vector<UndertakeTestData>* testData) {
        m_UndertakeTestData = testData;
    }
    void SetStoryUndertake(StoryUndertake* undertake) { m_StoryUndertake = undertake; }
    void RemovePendantUI(StoryPendantUI* pendant);
    void MoveBackground(const StoryTalk* talk, Engine::Image* background, float sceneWidth);
    bool HandleSelfClick(const ClickArgs* args) override;

    // State, for the screens and tests.
    bool waitingForClick() const { return m_WaitingForClick; }  // design name
    bool selectionMade() const { return m_SelectionMade; }      // design name
    // design name
    const std::vector<Engine::Ref<StorySelectionUI>>& selectionUIs() const { return m_SelectionUIs; }
    const std::map<int, CloseUpRecord>& closeUps() const { return m_CloseUps; }  // design name
    StoryDialogUI* dialog() const { return m_Dialog; }
    StoryCharacterUI* character() const { return m_Character; }
    StoryButtonUI* button() const { return m_Button; }
    StoryVideoPlayer* video() const { return m_Video; }
    bool valueAreaOpened() const { return m_ValueAreaOpened; }  // design name

    // The file a clip path is cached under: named by the clip's content, so a changed clip is
    // written afresh. Empty with `error` set for a clip path that is not a plain relative path or
    // a clip that is not shipped.
    static std::string ExtractVideo(const std::string& clipPath, std::string* error);
    static float GetSceneTransitionWait(const StoryScene* nextScene, const StoryTalk* nextTalk);

  private:
    // The talk's own sequences, stopped when it ends.
    void StartTalkSequence(Engine::Coroutine co);
    void StopTalkSequences();
    StorySceneAndTalk ToSceneAndTalk(const StoryTalk* talk) const;
    void RunEnd(const StoryTalk* next);
    void Hide(const StoryTalk* talk, const StoryTalk* next);
    void AfterDialogContentShowCompleted(const StoryTalk* talk);
    void OnSelection(const StorySelection* selection, bool isCostSelection);
    void OnSelectionsHidden();
    void NotifyPendants(bool enter);
    void UpdateSkipButton();
    bool IsVoiceOn() const;
    void OnInteractionModeChanged(const EventArgs& args);
    void OnSkipButtonClick(const EventArgs& args);
    void OnReplayTalk(const EventArgs& args);

    Engine::Coroutine AutoWait(float seconds);
    Engine::Coroutine ShowButtonDelay(const StoryTalk* talk);
    Engine::Coroutine ShowPendantSequence(const StoryPendant* pendant);
    Engine::Coroutine HideSelectionsSequence();
    Engine::Coroutine PlayVoice(float delay);

    // Foregrounds (the second half of the screen).
    Engine::Coroutine ShowForegroundSequence(const StoryTalk* talk, const StoryTalk* lastTalk);
    Engine::Coroutine ShowDialogContentDelay(const StoryTalk* talk, float delay);
    void ShowByCharacter(const StoryTalk* talk, const StoryTalk* lastTalk);
    void HideByCharacter(const StoryTalk* talk, const StoryTalk* next);
    Engine::Coroutine CharacterHideSequence(const StoryTalk* talk, const StoryTalk* next);
    void ShowByPrefab(const StoryTalk* talk, const StoryTalk* lastTalk);
    void HideByPrefab(const StoryTalk* talk, const StoryTalk* next);
    void ShowByCloseUp(const StoryTalk* talk, const StoryTalk* lastTalk);
    void ShowByCloseUp(const StoryTalk* talk, bool closeUpAnimation, bool dialogAnimation);
    void HideByCloseUp(const StoryTalk* talk, const StoryTalk* next);
    Engine::Coroutine CloseUpHideSequence(std::vector<int> cleanList, bool hideDialog, const StoryTalk* next);
    void ShowByVideo(const StoryTalk* talk);
    Engine::Coroutine HideByVideoSequence(const StoryTalk* next);
    void UpdateUndertake(const StoryTalk* talk);
    std::string SpeakerName(const StoryTalk* talk) const;

    StoryCharacterUI* m_Character = nullptr;
    Engine::GameObject* m_CloseUpTemplate = nullptr;
    StoryDialogUI* m_Dialog = nullptr;
    StoryButtonUI* m_Button = nullptr;
    Engine::GameObject* m_SelectionTemplate = nullptr;
    Engine::GameObject* m_CostSelectionTemplate = nullptr;
    StoryRegionalLookUI* m_RegionalLook = nullptr;
    StoryVideoPlayer* m_Video = nullptr;
    Engine::AudioSource* m_Voice = nullptr;
    StorySelectionResultUI* m_SelectionResult = nullptr;
    Engine::RectTransform* m_SelectionResultPos = nullptr;
    // Runs the hide steps that go on after the next talk has started.
    Engine::MonoBehaviour* m_AfterRunner = nullptr;

    const StoryTalk* m_CurrentTalk = nullptr;
    const StoryTalk* m_NextTalk = nullptr;
    const StoryScene* m_NextScene = nullptr;
    EndAction m_EndAction;
    std::function<void()> m_MoveBgAction;
    bool m_WaitingForClick = false;
    bool m_SelectionMade = false;
    bool m_SelectionTaken = false;
    std::vector<Engine::Ref<StorySelectionUI>> m_SelectionUIs;
    bool m_ValueAreaOpened = false;
    std::map<int, CloseUpRecord> m_CloseUps;
    std::vector<Engine::Ref<StoryPendantUI>> m_PendantUIs;
    Engine::Ref<Engine::GameObject> m_PhoneScreenObject;
    // Counts the talks shown: an end reported for an earlier talk (a late callback, or an end
    // reported while that talk was still being shown) is recognised and ignored.
    unsigned m_ShowSerial = 0;
    StoryUndertake* m_StoryUndertake = nullptr;
    const std::vector<UndertakeTestData>* m_UndertakeTestData = nullptr;
    bool m_TestMode = false;
    std::vector<Engine::CoroutineHandle> m_TalkSequences;
};

}  // namespace DrelkGame

#pragma once
// Form 10998, the testers' dialog: a main page (the order input, switches, information texts and
// the cheat buttons), the experiments, the command log and the price test page. It opens only
// while test mode is on. Its operations are static and take the order input's text, so that the
// driver runs them with the form closed; the buttons pass the input's text to them.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/ui/UGuiForm.h"
#include "shell/ui/UITestingMode.h"

namespace Engine {
class GameObject;
class InputField;
class RectTransform;
class Text;
class Toggle;
}  // namespace Engine

namespace DrelkGame {

class DebugDialog : public UGuiForm {
  public:
    static constexpr int FormId = 10998;
    // design names
    static constexpr const char* DebugDialogBlockUserGuide = "DebugDialogBlockUserGuide";
    static constexpr const char* PartMessageKey = "kpartMessage_DebugLog";
    static inline bool& UITesting = UITestingMode::s_On;  // the shell holds it for its readers
    static inline bool addebug = false;
    // The log page's least content height.
    static constexpr float LogMinHeight = 552.0f;
    static constexpr int LogShownEntries = 50;

    // design names
    Engine::InputField* orderInputField = nullptr;
    Engine::Toggle* aDToggle = nullptr;
    Engine::Toggle* aDCacheToggle = nullptr;
    Engine::Toggle* levelCtrlToggle = nullptr;
    Engine::Toggle* androidToggle = nullptr;
    Engine::Toggle* iosToggle = nullptr;
    Engine::Toggle* debugInfoToggle = nullptr;
    std::vector<Engine::RectTransform*> fitters;
    Engine::RectTransform* logContent = nullptr;
    Engine::Toggle* BlockGuideToggle = nullptr;
    Engine::GameObject* mainITF = nullptr;
    Engine::GameObject* expITF = nullptr;
    Engine::GameObject* debugLogITF = nullptr;
    Engine::GameObject* priceTestITF = nullptr;
    Engine::Text* chapterID = nullptr;
    Engine::Text* taskID = nullptr;
    Engine::Text* partID = nullptr;
    Engine::Text* levelCycleCount = nullptr;
    Engine::Text* levelVersion = nullptr;
    Engine::Text* expText = nullptr;
    Engine::Text* debugLogText = nullptr;
    std::string platformLabel;
    int32_t platformType = 0;
    bool platformSwitchEnabled = false;
    bool debugInfoShown = false;
    Engine::GameObject* FontPnl = nullptr;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // design names
    void OnClickClose() { Close(true); }
    void ShowPage(int page);
    void ClickToMainInterface() { ShowPage(0); }
    void ClickToExpInterface() { ShowPage(1); }
    void ClickToPriceTestInterface() { ShowPage(3); }
    void ClickToLogInterface();
    void ClearLog();
    void SetAttributeValue() { RefreshInfoTexts(); }
    void ForceReflashLayout();
    void RefreshInfoTexts();
    void RefreshPartText();
    void RefreshLogView();
    void OnDebugInfoToggleChanged(bool isOn);
    void ControlAdPlay(bool isOn);
    void ControlAdCachePlay(bool isOn);
    void ControlToIOS(bool isOn);
    void ControlToAndroid(bool isOn);
    void OpenDialog() { OpenDialog(OrderText()); }
    static void OnClickTestAllAssetBundle();
    static void ClearCacheData();
    static void OnClickCopyFCMToken();
    void OpenTitles();
    static void GainMessage() {}
    static void GainMessage_Static() {}
    void ParseCommandWithParm();

    std::string OrderText() const;

    // The order input's number: a 32-bit decimal (spaces and a sign allowed); anything else is 0.
    static int32_t TypedNumber(const std::string& order);
    // A command's number; none when the text is not one.
    static std::optional<int32_t> ReadNumber(const std::string& text);

    // --- operations on the typed text (the cheats, the form's tools and the text commands) ---
    static void OpenDialog(const std::string& order);
    // Runs the text command; false when a parameter did not read (the command stopped there).
    static bool RunCommand(const std::string& order);
    // A cheat by its name with the typed text; false for an unknown name.
    static bool RunOperation(const std::string& name, const std::string& order, bool levelCtrl = false);
    static std::vector<std::string> OperationNames();
    // Closes the open dialog at once (the operations that close it do so through here).
    static void CloseForm();

    // design names
    static void Add10000Coin();
    static void AddCoinByInput(int32_t coin);
    static void Add10000Diamond();
    static void AddDiamondByInput(int32_t diamond);
    static void Add100SliverCoin();
    static void Add1Live();
    static void AddNoConsume();
    static void SetNoConsume(int32_t Time);
    static void AddBooster();
    static void AddBoosterbyInput();
    static void ClearBooster();
    static void AddMovesBooster();
    static void OpenCommonReward(const std::string& strRewards);
    static void SkipLevel(const std::string& order);
    static void SetMaxLevel(int32_t level);
    static void GameWin();
    static void DirectStartGame();
    static void AirTestBoom(int32_t param);
    static void ChangeMove(int32_t moves);
    static void OnClickToGetLevel(bool levelCtrl, bool isByVersion, const std::string& order);
    static void ResetLevelGuide();
    static void ResetLevelGuideParam(const std::string& key);
    static void ModifyTimeScale();
    static void ChangeTimeScale(int32_t rate);
    static void AddConsecutiveSuccessCount(int32_t n);
    static void AddMoneyBoxCoin();
    static void OnClickToAddCollectItem(int32_t n);
    static void OnClickToAddFantasyPassCrown(int32_t n);
    static void OnClickSetHoildayGift(int32_t n);
    static void ChapterAutoTest();
    static void OnClickChapter();
    static void OnClickRemoveOneTask();
    static void OnClickSwitchTaskGroup();
    static void OnClickWholeChapter();
    static void SetTaskListGroupID(int32_t id);
    static void SiwtchChapterID(int32_t chapterId);
    static void ChanOneTimeSkin(int32_t taskId);
    static void SkipStory();
    static void OnClickAutoRunStory();
    static void ReloadCurrentLevel();

  protected:
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  private:
    void BindControls();
    bool m_Bound = false;
};

}  // namespace DrelkGame

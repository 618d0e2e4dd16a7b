#pragma once
// The home page (form 10000): the top bar (lives with their countdown, diamonds, coins), the
// settings button, the entrances of the shop, the events and the VIP club on both sides, the task
// button with the chapter's progress, the play button showing the next level, and the bottom tab
// bar. The scene's character stands behind it. Opened by the home scene procedure with itself as
// the open data.
//
// Entrances of areas that are not open yet show a toast saying so.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Timer.h"
#include "engine/tween/Sequence.h"
#include "foundations/pool/PoolPrefabBase.h"
#include "makeover/tasks/DressUpTaskInfo.h"
#include "player/lives/IHomePageTabs.h"
#include "player/lives/ILiveAndDiamondBar.h"
#include "player/model/TaskFeedbackData.h"
#include "shell/event/EventDelegate.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/ui/UGuiForm.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class ClickMatchButton;
class DRSkins;
class DRTasks;
class HomeTaskSkinCell;

enum class MainPageViewMode { Home = 0, DressUp = 1 };

class MainPageUI : public UGuiForm, public ILiveAndDiamondBar, public IHomePageTabs {
  public:
    // Top-bar items that other forms lift above their overlays.
    static constexpr int kLifeItem = 0;
    static constexpr int kDiamondItem = 1;
    static constexpr int kCoinItem = 2;
    // Paths below the form.
    static constexpr const char* kValueArea = "ValueArea";
    static constexpr const char* kLifeCell = "ValueArea/LiveCurrentCell";
    static constexpr const char* kDiamondCell = "ValueArea/DiamondCurrentCell";
    static constexpr const char* kCoinCell = "ValueArea/CoinCurrentCell";
    static constexpr const char* kTaskButton = "BottomMainPanel/TaskBtn";
    static constexpr const char* kPlayButton = "BottomMainPanel/ThreeMatchBtn";
    static constexpr const char* kTaskProgressText = "BottomMainPanel/TaskBtn/ProgressBg/txtTaskProgress";
    static constexpr const char* kTaskProgressFill = "BottomMainPanel/TaskBtn/ProgressBg/imgTaskProgress";
    static constexpr const char* kSkinView = "ChangeSkinView";
    static constexpr const char* kSkinCells = "ChangeSkinView/CellContain";
    static constexpr const char* kSkinConfirm = "ChangeSkinView/BtnConfirm";
    static constexpr const char* kSkinCancel = "ChangeSkinView/BtnCancel";
    // Where the dress-up effects draw while the page shows: above its panels, below later forms.
    static constexpr const char* kParticleLayer = "ParticleLayer";
    static constexpr int kParticleLayerOrder = 50;
    static constexpr const char* kCrystalCount = "RightArea/benefitBtn/CrystalCount/txtCrystalCount";
    static constexpr const char* kGainAnim = "RightArea/benefitBtn";
    static constexpr const char* kHomeAtlas = "atlas/HomePage";
    // The vibe theme pack's entrance: its look follows the pack's phase.
    static constexpr const char* kVibeCell = "RightArea/vibeCell";
    static constexpr const char* kVibeLeftTime = "RightArea/vibeCell/vibeLeftTimeTxt";
    static constexpr const char* kVibeOff = "RightArea/vibeCell/vibeOffText";
    // The limited coin packs' entrance, the purchase guide into the discount store; it stands in the
    // vibe entrance's place, as the two never show together.
    static constexpr const char* kSalesCell = "RightArea/SalesCell";
    static constexpr const char* kSalesOff = "RightArea/SalesCell/OffTextContainer";
    static constexpr const char* kSalesOffText = "RightArea/SalesCell/OffTextContainer/OffText";
    static constexpr const char* kGiftAtlas = "atlas/GiftPack";
    static constexpr int32_t kSalesLevel = 18;
    static constexpr const char* kThemeRedDot = "RightArea/TileThemeBtn/TileThemeRed";
    static constexpr const char* kStoryIcon = "BottomBar/storyIconBtn";
    static constexpr const char* kDressIcon = "BottomBar/dressIconBtn";
    static constexpr const char* kWardrobeIcon = "BottomBar/wardrobeIcomBtn";
    static constexpr const char* kBottomIcons[] = {kStoryIcon, kDressIcon, kWardrobeIcon};
    // The dress-up mode's panels.
    static constexpr const char* kBackToMainBtn = "BackToMainBtn";
    static constexpr const char* kBottomDress = "bottomdress";
    static constexpr const char* kRightBar = "RightDressUpSrollView";
    static constexpr const char* kRightBarCells = "RightDressUpSrollView/UnlockArea";
    static constexpr const char* kRightBarLock = "RightDressUpSrollView/LockIcon";
    static constexpr const char* kRightLockBgSprite = "atlas/HomePage:right_bar_locked";
    static constexpr const char* kRightUnlockBgSprite = "atlas/HomePage:right_bar";
    // Views of the home camera, as its view-port numbers.
    static constexpr int kViewDressUp = 0;
    static constexpr int kViewMakeUp = 1;
    static constexpr int kViewNoseHair = 7;
    static constexpr int kViewRoom = 8;
    static constexpr int kViewFaceCloseUp = 9;
    static constexpr int kViewSunblock = 10;
    static constexpr float kCameraSeconds = 0.3f;
    // The first story task shows the finger hint on its first look.
    static constexpr int32_t kFirstStoryTaskId = 101;
    // Sounds: a tap, a look kept, a look tried.
    static constexpr int kSoundTap = 2003;
    static constexpr int kSoundConfirm = 2004;
    static constexpr int kSoundChoose = 2005;
    // Shown by entrances whose area is not open yet.
    static constexpr const char* kNotOpenKey = "10269";

    Engine::Ref<PoolPrefabBase> CurrentMixSkinManager;   // design name
    MainPageViewMode viewMode = MainPageViewMode::Home;  // design name
    // The scene the player came from; -1 until a procedure opened the page.
    int32_t lastSceneId = -1;  // design name
    int32_t LastSceneId() const { return lastSceneId; }

    // The "+N" crystal gain over the VIP entrance; the counter shows the new count as it lands.
    void ShowAddCrystalAnim(int num);
    // The silver-coin variant.
    void ShowAddSliverAnim(int num);  // design name

    // Top-bar lift: item 0 life, 1 diamond, 2 coin; other items do nothing.
    void HighlightTopBarItem(int sortingOrder, int itemIndex);
    void RemoveHighlightTopBarItem(int index);
    void HighlightLiveAndDiamondBar(int sortingOrder) override;
    void RemoveHighlightOfLiveAndDiamondBar() override;
    // The order a lifted cell is drawn at; 0 while it is in place.
    int LiftedTo(int itemIndex) const;

    // The task being shown or finished, and the look chosen in the skin view.
    DressUpTaskRef currentTask;  // design name
    const DRSkins* selectedSkin = nullptr;

    // Whether a finished task shows its feedback lines; the finished-task bar's re-choice does not.
    bool showTaskFeedback = true;       // design name
    bool skinViewFromRightBar = false;  // design name

    // A task the task dialog has just paid for, routed by its kind: its looks to choose from (an
    // ordinary task), worn at once or with its animation (one-time and finish tasks), or the
    // stand-in of a dialog not open yet.
    void RouteToSkinView(const DressUpTaskRef& model);
    void ClickRightBar(const DressUpTaskRef& model, bool shouldShowCancelBtn, bool showOnNextFrame,
                       bool showTaskFeedBack, bool showSkinViewFromRightBar);
    // The home panels or the dress panels, sliding when animated; `complete` runs at the slide's
    // end (a slide killed by the next one never completes).
    void ShowMainUI(bool show, bool needAnim = false, std::function<void()> complete = {});
    void ShowDressUpUI(bool show, bool needAnim = false, std::function<void()> complete = {});
    void ShowCurrentModeUI(bool show);
    void JoinShowAnim(Engine::Sequence& seq, const char* path, bool show, bool isVertical, float distance,
                      float duration);
    void KillPanelSequence();
    // The dress-up mode: into it on its clothing tab, back home, the tabs.
    void ClickClothReselectBtn();
    void ClickBackToHomeBtn();
    void SwitchTab(int index);
    void SelectTabBar(int index);
    void ChangeCameraByTab(int index);
    // The bar of finished tasks of a section (0 dress-up, 1 make-up, 2 room, 3 furniture).
    void RefreshTaskList(int32_t sceneType);
    bool HasUnlockedTask() const;
    bool HasUnlockedTask(int32_t sceneType) const;
    void ClickRightLockedPanel();
    void CheckTaskArrow();
    // The first guide line's home steps: the task button (0 and 4) and the match button (2), shown
    // when due and no exclusive dialog covers the page; rechecked as forms over it close.
    void CheckNewPlayerGuide();
    void OnFormClosedForGuide(const EventArgs& args);
    Engine::Coroutine CheckNewPlayerGuideLater(float seconds);
    // The selected tab: 0 clothing (or room), 1 make-up (or decor).
    int TabBarSelectIndex() const override { return m_TabBarSelectIndex; }
    void ShowSkinView(bool show);
    void OnSkinCellClick(const DRSkins* data, HomeTaskSkinCell* cell);
    // unlock_tape: "diamond" or "ad" when the look was unlocked first, else empty.
    void ConfirmChangeSkinView(const std::string& unlock_tape = {});  // design name
    void CloseSkinView() override;
    // The task's looks that need no other look, or whose look they build on is worn.
    static std::vector<const DRSkins*> SkinChoices(const DressUpTaskInfo& task,
                                                   const std::function<bool(const std::string&)>& wears);

    // The camera view a make-up one-time task of this type moves to; -1: no move.
    static int MakeUpOneTimeView(int32_t type);
    // The top bar with its diamond cell only, or whole, or hidden.
    void SetValueAreaState(bool showDiamond, bool hideOtherCell);

    // The show after a finished task.
    void AutoPlayCharacterAnim();
    void OnAutoPlayAnimationDone();
    void ShowTaskFeedback();
    bool HasTaskFeedback() const;
    void OnTaskFeedbackDone();
    void FlyTaskProgressParticle();
    // The start (a look tried) or end (a look kept) sparkles of the current task on the character.
    void PlayTaskParticle(bool isEnd);
    void ReportTaskFinished(int32_t diamondCost);
    // The task's feedback lines in order: texts other than "-1.0", localized when an id is given,
    // with the task's icon.
    static std::vector<TaskFeedbackData> FeedbackLines(const DRTasks& task);

    void ShowTaskDialog();
    void ClickTaskBtn();
    void ClickThreeMatchBtn();
    void ClickTileThemeBtn();
    // The vibe pack's entrance shows while its phase's pack is open and not bought, with the
    // phase's look, its discount and a countdown ticking every second.
    // The sales entrance shows above level 18 while a limited coin pack is left and no vibe pack
    // runs, with the first pack's look and discount.
    void RefreshSalesEntrances();
    void ClickPurchaseGuideEntrance();
    void UpdateVibeLeftTime();
    void ShowVibeThemeDialog();
    // The bottom bar's story, dress-up and wardrobe icons: the pressed look, 0.1 s, all three back
    // to normal, 0.1 s, then the icon's action.
    void OnClickStoryIconBtn();
    void OnClickDressIconBtn();
    void OnClickWardrobeIcomBtn();
    void PlayBottomIconPress(const char* path, std::function<void()> action);
    // The child "TestButton" shows exactly while the test mode is on.
    void TryShowTestButton();
    bool FromDozevGameScene() const;
    bool FromDressUpScene() const;
    // Into the next level with the page's source, through the lives dialog when no life is left.
    void StartPlayFlow();
    static void StartLevel(const std::string& source);
    void RefreshPlayButton();
    // The task list moves on when its group is done, then the percent text and the fill of the
    // chapter's progress (the fill tweens over 0.6 s).
    void RefreshTaskProgress();
    // The same at once, without moving the task list.
    void SetTaskProgressNow();
    void RefreshCurrencies();
    void RefreshCrystalCount();
    std::string GetPageSource() const;
    void HideTaskArrow();

    // "24:00:00" up to a day, "1d 0h" above it.
    static std::string FormatGiftCountdown(double cd);
    // The stand-in of an area that is not open yet.
    static void ShowNotOpenYet(const char* key = kNotOpenKey);

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    std::vector<HomeTaskSkinCell*> SkinCells() const;
    void SetActiveAt(const char* path, bool active);
    void RefreshSkinView(const DressUpTaskRef& cellData, bool shouldShowCancelBtn);
    void OneTimeSteps(const DressUpTaskRef& model);
    // Opens the decoration dialog of a paid dinner, nail art, pumpkin, special or click task.
    void OpenDecorationDialog(const DressUpTaskRef& model);
    static bool IsHumanCharacter();
    static void MoveCamera(int view, Engine::Vector3 position);
    void BindSkinView();
    void BindDressUp();
    Engine::Sequence panelSequence;  // design name
    void BindButtons();
    void LocalizeLabels();
    void OnCurrencyChanged(const EventArgs& args);
    void OnTaskProgressChanged(const EventArgs& args);
    void OnLevelChanged(const EventArgs& args);
    void OnCrystalChanged(const EventArgs& args);
    void MakeParticleLayer();
    Engine::GameObject* TopBarCell(int itemIndex) const;
    Engine::Text* TextAt(const std::string& path) const;

    void OnSalesChanged(const EventArgs& args);
    Engine::Timer vibeTimer;  // design name
    Engine::Timer bottomIconTimer;
    void SetBottomIconPressed(const char* path, bool pressed);
    std::map<int, int> m_Lifted;
    std::shared_ptr<bool> m_AnimationDone;
    int m_TabBarSelectIndex = 0;
};

}  // namespace DrelkGame

#pragma once
// The task dialog (form 10102): the next unfinished tasks of the chapter's current group (two at
// most), the chapter's progress bar and the group's title. Tapping a task pays its coin cost and
// finishes it; the home page then dresses the character. Short of coins, nothing is paid and the
// player is sent to win some; a coming-soon entry says that the story goes on later.
//
// Paying and recording the task happen in one save (the dress-up manager's RemoveTask), one frame
// after the tap; taps in between pay nothing more.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "makeover/tasks/DressUpTaskInfo.h"
#include "shell/event/EventDelegate.h"
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

class TaskCell;

struct TaskDlgData {
    std::string source;
    bool AutoUnLockNewStory = false;  // design name
};

class TaskDialog : public BaseDialog {
  public:
    static constexpr int MaxCellCount = 2;  // design name
    static constexpr const char* kCellParent = "Panel/CellContain";
    static constexpr const char* kTitle = "Panel/Title";
    static constexpr const char* kProgress = "Panel/Progress";
    static constexpr const char* kChapterBox = "Panel/Progress/Gift";
    static constexpr const char* kCloseButton = "Panel/BtnClose";
    static constexpr const char* kHint = "Panel/Hint";
    static constexpr const char* kAdPlacement = "KZ_task_list_coin";
    // Short of coins: a message whose play button leads into the next level.
    static constexpr const char* kCoinsShortDialog = "ui/UICommonDialog.json";
    static constexpr const char* kCoinsShortGroup = "Dialog-0";
    static constexpr const char* kLevelSource = "task_dialog";
    // The home page's top-bar coin, where paid coins fly from.
    static constexpr const char* kTopBarCoin = "ValueArea/CoinCurrentCell/Coin";

    // The unfinished entries of `current`, in order, at most `max`.
    static std::vector<DressUpTaskRef> ListEntries(const std::vector<DressUpTaskRef>& current,
                                                   const std::vector<int32_t>& finished, int max);

    std::vector<DressUpTaskRef> DataList;  // design name
    TaskDlgData data;                      // design name
    bool ShowingAnimation = false;         // design name
    bool IsPlayingAnimation = false;       // design name
    bool IsHideAdEntrance = false;         // design name
    // The cell of the task finished last; the next opening plays its finish on it. Kept while the
    // dialog is closed (the form object is reused).
    TaskCell* LaskClickFinishCell = nullptr;  // design name

    // The ad coin cell's facts that the list decides: one entry, none of them an ad, free or
    // affordable with `coins`.
    static bool ListWantsAdCell(const std::vector<DressUpTaskRef>& list, int32_t coins);

    void Awake() override;
    // Lists the next tasks; with spawnCell a row that shows a new task grows in.
    void RefreshUI(bool spawnCell);
    void ClickCell(const DressUpTaskRef& cellData, TaskCell* cell);
    void OnClickCloseBtn();
    // The first guide line's task-list steps (1, 5 and 8): shown 0.3 s after the list opens,
    // completed by a tap on an ordinary task cell.
    static void ShowNewPlayerGuide();
    static void CloseNewPlayerGuide();
    // What a tap on an entry leads to, before anything is paid.
    enum class ClickResult { Ignored, ComingSoon, NotEnoughCoins, Pay };
    static ClickResult ClassifyClick(const DressUpTaskInfo& entry, int32_t coins, int32_t cost, bool busy);
    // Into the next level from the task dialog, through the lives dialog when no life is left.
    static void JumpTosThreeMatch();
    static void OpenLevelGoalDialog();

  protected:
    void BeforeScaleAnimation(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    void AfterCoinAnimationAction(const DressUpTaskRef& cellData, TaskCell* cell);
    void showCoinAnimation(TaskCell* cell, std::function<void()> completion);  // design name
    bool InsertAdCoinCell(std::vector<DressUpTaskRef>& list);
    void ClickAdCell(const DressUpTaskRef& cellData, TaskCell* cell);
    void PlayTaskFinishAnimation();

    void FinishTask(const DressUpTaskRef& cellData, TaskCell* cell);
    void AddIAPLockItem(const DressUpTaskInfo& entry);
    void ShowCoinNotEnough();
    void ShowComingSoon();
    void RefreshProgress();
    void ChangeTaskList(const EventArgs& args);
    std::vector<TaskCell*> Cells() const;
    bool m_Bound = false;
    std::vector<Engine::Vector2> m_Slots;
    Engine::Sequence CellRowAnimationQueue;  // design name
};

}  // namespace DrelkGame

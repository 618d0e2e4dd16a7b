/*
 * Runs the task list dialog: it fills the rows, takes payment for a tapped task and shows the
 * result at the next opening. A tap goes from ClickCell through ClassifyClick, an optional coin
 * flight and AfterCoinAnimationAction to FinishTask, which closes the dialog and leaves the paid
 * row in LaskClickFinishCell. When BeforeScaleAnimation finds that row, it plays the finish
 * animation before relisting. ShowingAnimation and IsPlayingAnimation block payments, and the
 * second also blocks OnClickCloseBtn, so each path that sets them has to clear them. Row order
 * comes from the children's order and is matched by index to m_Slots and DataList.
 */
#include "home/tasks/TaskDialog.h"

#include "shop/vip/GlobalVipDataManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "ads/AdCoinManager.h"
#include "ads/AdManager.h"
#include "engine/tween/Tween.h"
#include "foundations/time/TimeUtility.h"
#include "framework/ui/UIComponent.h"
#include "guides/NewPlayerGuideUI.h"
#include "home/page/MainPageUI.h"
#include "home/rewards/ChapterCompleteRewardDialog.h"
#include "home/rewards/CommonRewardDialog.h"
#include "home/rewards/NextStoryTipsDialog.h"
#include "home/tasks/ChapterTaskProgress.h"
#include "home/tasks/HomeText.h"
#include "home/tasks/TaskCell.h"
#include "home/tasks/TaskLockPick.h"
#include "home/tasks/TaskProgressBase.h"
#include "makeover/pictures/HeroPictureManager.h"
#include "makeover/tasks/DressUpManager.h"
#include "player/lives/EnergyCDManager.h"
#include "player/lives/GetLifeDialog.h"
#include "player/lives/IRewardedAds.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRTasks.h"
#include "shell/constant/Constant.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/CommonDialogData.h"
#include "shell/ui/FormDelay.h"
#include "shell/ui/UIExtension.h"
#include "shop/gifts/StoryGiftManager.h"
#include "shop/vip/CurrencyHelpDialogs.h"
#include "story/StoryLineManager.h"
#include "story/directory/StoryDirOpenParams.h"
#include "tracking/FBRemoteConfigManager.h"
#include "tracking/GameEventTracker.h"
#include "ui/UIManager.h"
#include "ui/effects/EffectMoveManager.h"

namespace DrelkGame {

// Keeps the order of the current list and drops null and finished entries. Dropped ones do not use
// up the limit: tasks 1, 2, 3 with 2 finished and max 2 give 1 and 3. An entry without a task is
// kept, since it has no id to compare.
std::vector<DressUpTaskRef> TaskDialog::ListEntries(const std::vector<DressUpTaskRef>& current,
                                                    const std::vector<int32_t>& finished, int max) {
    std::vector<DressUpTaskRef> list;
    for (const DressUpTaskRef& entry : current) {
        if (static_cast<int>(list.size()) >= max) break;
        if (!entry) continue;
        if (entry->task && std::find(finished.begin(), finished.end(), entry->task->Id()) != finished.end())
            continue;
        list.push_back(entry);
    }
    return list;
}

// True only when a single ordinary task is left and the player cannot pay for it. With cost 80, 50
// coins give true and 80 coins give false; a free task gives false too.
bool TaskDialog::ListWantsAdCell(const std::vector<DressUpTaskRef>& list, int32_t coins) {
    if (list.size() != 1) return false;
    for (const DressUpTaskRef& entry : list) {
        if (!entry || !entry->task || entry->isToBeContinue) return false;
        if (entry->entryType == DressUpTaskType::DressUpTaskTypeAd) return false;
        const int32_t cost =
            DressUpManager::Instance().GetRealUnlockCost(entry->task->Id(), entry->task->UnlockCost());
        if (cost < 1 || coins >= cost) return false;
    }
    return true;
}

// The order of the checks matters. A coming-soon entry answers even while an animation runs or
// without a task; every other tap is dropped while busy. Having exactly the cost is enough: 30
// coins for cost 30 gives Pay.
TaskDialog::ClickResult TaskDialog::ClassifyClick(const DressUpTaskInfo& entry, int32_t coins, int32_t cost,
                                                  bool busy) {
    if (entry.isToBeContinue) return ClickResult::ComingSoon;
    if (busy || !entry.task) return ClickResult::Ignored;
    return coins < cost ? ClickResult::NotEnoughCoins : ClickResult::Pay;
}

// Returns the rows in child order, hidden ones included. Index i therefore belongs to slot i,
// until SetAsLastSibling changes the order on purpose.
std::vector<TaskCell*> TaskDialog::Cells() const {
    std::vector<TaskCell*> cells;
    Engine::Transform* parent = transform()->Find(kCellParent);
    if (!parent) return cells;
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* cell = parent->GetChild(i)->gameObject()->GetComponent<TaskCell>()) cells.push_back(cell);
    return cells;
}

void TaskDialog::Awake() {
    BaseDialog::Awake();
    // Binding twice would add the slots and the close handler a second time.
    if (m_Bound) return;
    m_Bound = true;
    // Where the rows stand, in order; a row moved by the finish animation goes back to its slot.
    for (TaskCell* cell : Cells())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(cell->transform()))
            m_Slots.push_back(rect->anchoredPosition());
    if (Engine::Transform* t = transform()->Find(kCloseButton))
        if (auto* button = t->gameObject()->GetComponent<Engine::Button>())
            button->onClick().Add([this] { OnClickCloseBtn(); });
    if (Engine::Transform* t = transform()->Find(kHint))
        if (auto* text = t->gameObject()->GetComponent<Engine::Text>())
            text->SetText(HomeText::Localized("10272"));
}

// Prepares each opening. Both flags are cleared before the finish animation starts, because an
// earlier opening may have left them set and that animation sets IsPlayingAnimation itself.
void TaskDialog::BeforeScaleAnimation(const std::any& userData) {
    AddEventListener(Constant::Event::CurrentTaskGroupFinishNotify,
                     EventDelegate(this, &TaskDialog::ChangeTaskList), "");
    data = {};
    // The opener may pass full data or just a source string. The pointer form of any_cast gives
    // null on another type, so anything else leaves the defaults.
    if (auto* p = std::any_cast<TaskDlgData>(&userData)) data = *p;
    if (auto* s = std::any_cast<std::string>(&userData)) data.source = *s;
    ShowingAnimation = false;
    IsPlayingAnimation = false;
    // A row remembered from a payment means its completion still has to be shown; relisting now
    // would overwrite that row first.
    if (LaskClickFinishCell)
        PlayTaskFinishAnimation();
    else
        RefreshUI(false);
    RefreshProgress();
    // The top bar's coins show above the dialog while it is open.
    FormDelay::DelayFrames(this, 1, [this] {
        if (auto* main =
                dynamic_cast<MainPageUI*>(UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI)))
            if (auto* canvas = gameObject()->GetComponent<Engine::Canvas>())
                main->HighlightTopBarItem(canvas->sortingOrder() + 1, MainPageUI::kCoinItem);
    });
    GameEventTracker::TrackTodoListShow(data.source);
    StartCoroutine(FormDelay::DelaySeconds(this, 0.3f, [] { ShowNewPlayerGuide(); }));
}

// Shows at most one guide: the first step whose status check passes wins.
void TaskDialog::ShowNewPlayerGuide() {
    using Step = UserModel::NewPlayerGuideStep;
    auto user = ProxyManager::userProxy();
    if (!user) return;
    if (user->CheckNewUserGuideStatus(Step::TaskItemClick, Step::Dimen1, Step::Dimen2))
        NewPlayerGuideUI::ShowTaskItemGuide1();
    else if (user->CheckNewUserGuideStatus(Step::TaskItemClick2, Step::Dimen1, Step::Dimen2))
        NewPlayerGuideUI::ShowTaskItemGuide2();
    else if (user->CheckNewUserGuideStatus(Step::WileyOfficeTaskItem1, Step::Dimen1, Step::Dimen2))
        NewPlayerGuideUI::ShowWileyOfficeTaskItemGuide1();
}

void TaskDialog::CloseNewPlayerGuide() {
    using Step = UserModel::NewPlayerGuideStep;
    // Stops at the first guide that reports it was closed.
    for (Step step : {Step::TaskItemClick, Step::TaskItemClick2, Step::WileyOfficeTaskItem1})
        if (NewPlayerGuideUI::CloseGuide(step, Step::Dimen1, Step::Dimen2, false)) return;
}

void TaskDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // On shutdown the main page is not looked up; otherwise the highlight set at opening is taken
    // back.
    if (isShutdown) return;
    if (auto* main =
            dynamic_cast<MainPageUI*>(UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI)))
        main->RemoveHighlightTopBarItem(MainPageUI::kCoinItem);
}

// A group was completed while the dialog was open: the next opening simply lists.
void TaskDialog::ChangeTaskList(const EventArgs&) {
    LaskClickFinishCell = nullptr;
}

// Waits 0.6 seconds, stamps and fades the paid row, slides the rows below it up, then relists with
// the new task growing in. IsPlayingAnimation stays set throughout, so taps and the close button
// do nothing.
void TaskDialog::PlayTaskFinishAnimation() {
    TaskCell* finished = LaskClickFinishCell;
    // The rows stand as they were when the task was paid, the finished one still in place.
    finished->ShowConfirmBtn(false);
    IsPlayingAnimation = true;
    StartCoroutine(FormDelay::DelaySeconds(this, 0.6f, [this, finished] {
        // The remembered row can be cleared during the wait, by ChangeTaskList or by a completed
        // chapter. The animation is then dropped and the list is drawn plainly.
        if (LaskClickFinishCell != finished) {
            IsPlayingAnimation = false;
            RefreshUI(false);
            return;
        }
        finished->ComleteAnimation([this, finished] {
            // The rows below move up one slot, then the finished row goes last and shows the next task.
            std::vector<TaskCell*> cells = Cells();
            // If the row is not found, the index equals the number of cells and the loop below
            // moves nothing.
            const auto at = std::find(cells.begin(), cells.end(), finished) - cells.begin();
            CellRowAnimationQueue = Engine::Sequence::Create();
            // Each visible row below goes to the slot above it. With the finished row at index 1
            // of 4, rows 2 and 3 move to slots 1 and 2 together, as Join runs them in parallel.
            for (size_t j = static_cast<size_t>(at) + 1; j < cells.size() && j < m_Slots.size(); ++j) {
                auto* rect = dynamic_cast<Engine::RectTransform*>(cells[j]->transform());
                if (!rect || !cells[j]->gameObject()->activeSelf()) continue;
                Engine::Ref<Engine::RectTransform> row(rect);
                CellRowAnimationQueue.Join(
                    Engine::Tween::To([row] { return row ? row->anchoredPosition().y : 0.0f; },
                                      [row](float y) {
                                          // Only y is animated; x is read again at each step and
                                          // kept.
                                          if (row) row->SetAnchoredPosition({row->anchoredPosition().x, y});
                                      },
                                      m_Slots[j - 1].y, 0.5f));
            }
            // When the finished row is the last one no tween is joined, and this empty interval is
            // the sequence's only entry.
            CellRowAnimationQueue.AppendInterval(0.0f).OnComplete([this, finished] {
                // The flag is cleared before RefreshUI, which sets it again for rows that spawn;
                // the other way round would unlock taps while they grow.
                IsPlayingAnimation = false;
                // Moving the row last lines the cells up with the new list. Rows A, B, C with A
                // finished become B, C, A; for tasks B, C, D the first two are kept and A's row
                // spawns as D.
                finished->transform()->SetAsLastSibling();
                LaskClickFinishCell = nullptr;
                RefreshUI(true);
            });
        });
    }));
}

// Updates the bar and, when it reports the chapter complete, opens the reward and closes the
// dialog. The callback may come later, so it holds the dialog by Ref and tests it first.
void TaskDialog::RefreshProgress() {
    Engine::Transform* t = transform()->Find(kProgress);
    auto* bar = t ? t->gameObject()->GetComponent<TaskProgress>() : nullptr;
    if (!bar) return;
    Engine::Ref<TaskDialog> self(this);
    bar->RefreshUI(false, [self](bool complete) {
        if (!complete || !self) return;
        // The chapter's tasks are all done: its reward box flies out of the bar's gift.
        Engine::Transform* box = self->transform()->Find(kChapterBox);
        // Without the gift box in the template the reward starts from the zero position.
        ChapterCompleteRewardDialog::Open(box ? box->position() : Engine::Vector3::zero());
        // No finish animation holds the dialog open: the chapter is over.
        self->LaskClickFinishCell = nullptr;
        self->IsPlayingAnimation = false;
        self->OnClickCloseBtn();
        if (auto user = ProxyManager::userProxy(); user && user->Model().CurrentCharacter)
            HeroPictureManager::Instance().PrepareHeroPicture(user->Model().CurrentCharacter->characID);
    });
}

// Rebuilds the list and assigns entries to rows by index. With spawnCell false every shown row is
// redrawn at full alpha; with true, rows that still show the same task are left alone and the
// others grow in.
void TaskDialog::RefreshUI(bool spawnCell) {
    DressUpManager& manager = DressUpManager::Instance();
    // Runs before CurrentTaskList is read, so that a switch of the list made here is already in
    // what gets drawn.
    manager.CheckNeedSwitchTaskList(false, true);
    auto user = ProxyManager::userProxy();
    // Stands in for the finished ids when there is no user, so that nothing is filtered out.
    static const std::vector<int32_t> none;
    DataList = ListEntries(manager.CurrentTaskList, user ? user->Model().FinishTaskIDs : none, MaxCellCount);
    // The ad cell is added after the cut to MaxCellCount, so it takes no place from a task.
    InsertAdCoinCell(DataList);
    std::vector<TaskCell*> cells = Cells();
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool shown = i < DataList.size();
        // Rows beyond the list are hidden. Entries beyond the number of rows are not drawn.
        cells[i]->gameObject()->SetActive(shown);
        if (!shown) continue;
        TaskCell* cell = cells[i];
        const DressUpTaskRef& entry = DataList[i];
        // Entry type is compared as well as the id, so an ad cell is never taken for a task with
        // the same id.
        const bool same = cell->model && cell->model->task && entry->task &&
                          cell->model->entryType == entry->entryType &&
                          cell->model->task->Id() == entry->task->Id();
        // Undoes the slide of the finish animation: after the reorder the rows belong to other
        // slots.
        if (i < m_Slots.size())
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(cell->transform()))
                rect->SetAnchoredPosition(m_Slots[i]);
        // Set before the skip below, so kept rows have their handler too.
        cell->ClickAction = [this](const DressUpTaskRef& e, TaskCell* c) { ClickCell(e, c); };
        if (spawnCell && same) continue;
        cell->RefreshUI(entry);
        if (!spawnCell) {
            cell->SetAlpha(1.0f);
            continue;
        }
        // Blocks taps and closing until the row has grown in.
        IsPlayingAnimation = true;
        // SpawnAnimation fades up from the current alpha, so it has to be 0 here.
        cell->SetAlpha(0.0f);
        cell->SpawnAnimation([this] { IsPlayingAnimation = false; });
    }
    if (Engine::Transform* t = transform()->Find(kTitle))
        if (auto* text = t->gameObject()->GetComponent<Engine::Text>()) {
            // The title is the localized one unless its id is empty or "-1", then the config's
            // plain text, and "10280" when that is empty or there is no config.
            const auto& config = manager.CurrentConfigModel;
            std::string title = config ? config->taskTitleText : std::string();
            if (config && !config->taskTitleLocalId.empty() && config->taskTitleLocalId != "-1")
                title = HomeText::Localized(config->taskTitleLocalId);
            text->SetText(title.empty() ? HomeText::Localized("10280") : title);
        }
}

// Takes a tap from a row, classifies it and starts the payment path. Nothing is paid here; that
// waits for FinishTask.
void TaskDialog::ClickCell(const DressUpTaskRef& cellData, TaskCell* cell) {
    if (!cellData) return;
    auto user = ProxyManager::userProxy();
    // Without a user the balance counts as 0, so a priced task ends in NotEnoughCoins.
    const int32_t coins = user ? user->Model().CoinCount : 0;
    const int32_t cost = cellData->task ? DressUpManager::Instance().GetRealUnlockCost(
                                              cellData->task->Id(), cellData->task->UnlockCost())
                                        : 0;
    const int32_t taskId = cellData->task ? cellData->task->Id() : 0;
    switch (ClassifyClick(*cellData, coins, cost, ShowingAnimation || IsPlayingAnimation)) {
        case ClickResult::Ignored:
            return;
        case ClickResult::ComingSoon:
            ShowComingSoon();
            // Closes directly rather than through OnClickCloseBtn, which would refuse during an
            // animation, while a coming-soon tap is accepted even then.
            UIExtension::CloseUIForm(UIExtension::UI(), this);
            return;
        case ClickResult::NotEnoughCoins:
            CloseNewPlayerGuide();
            ShowCoinNotEnough();
            GameEventTracker::TrackTodoListClick(data.source, std::to_string(taskId), "out_of_coins");
            GameEventTracker::TrackGameEntrance("coin_shortage_popup", "", "", "");
            return;
        case ClickResult::Pay:
            if (cellData->entryType != DressUpTaskType::DressUpTaskTypeAd) CloseNewPlayerGuide();
            break;
    }
    // An ad entry leaves here, before the busy flag is set and before any task is finished.
    if (cellData->entryType == DressUpTaskType::DressUpTaskTypeAd) {
        ClickAdCell(cellData, cell);
        return;
    }
    // Until the finishing step runs, further taps pay nothing.
    IsPlayingAnimation = true;
    GameEventTracker::TrackTodoListClick(data.source, std::to_string(taskId), "success");
    // A free task has no coins to fly and goes straight on. The lambda copies the entry, since the
    // row may show another by the time the coins land.
    if (cost == 0)
        AfterCoinAnimationAction(cellData, cell);
    else
        showCoinAnimation(cell, [this, cellData, cell] { AfterCoinAnimationAction(cellData, cell); });
}

// Flies coins from the top bar to the row and then runs completion. ShowingAnimation is set
// meanwhile and cleared by done.
void TaskDialog::showCoinAnimation(TaskCell* cell, std::function<void()> completion) {
    ShowingAnimation = true;
    auto* main = dynamic_cast<MainPageUI*>(UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI));
    Engine::Transform* from = main ? main->transform()->Find(kTopBarCoin) : nullptr;
    Engine::Transform* to = cell ? cell->transform()->Find(cell->CoinIcon) : nullptr;
    // The callback sits in shared storage because done is copied. The first call empties it, so a
    // second call finds nothing and the payment step cannot run twice.
    auto once = std::make_shared<std::function<void()>>(std::move(completion));
    Engine::Ref<TaskDialog> self(this);
    auto done = [self, once] {
        if (self) self->ShowingAnimation = false;
        if (auto run = std::move(*once)) {
            *once = nullptr;
            run();
        }
    };
    // If either end is missing or the effect does not start, done is called at once and the
    // payment still goes ahead.
    if (!from || !to ||
        !EffectMoveManager::ShowCoinAnimation(from->gameObject(), to->gameObject(), true, done))
        done();
}

// Last step before payment. It waits one frame, releases both flags and calls FinishTask.
void TaskDialog::AfterCoinAnimationAction(const DressUpTaskRef& cellData, TaskCell* cell) {
    if (!cellData || !cellData->task || !cell) {
        Engine::Log::Error(!cellData ? "cellData is null"
                                     : (!cellData->task ? "cellData.task  is null" : "cell is null"));
        // Clearing the flags here keeps the dialog usable after an incomplete call; otherwise it
        // would ignore taps and the close button.
        ShowingAnimation = IsPlayingAnimation = false;
        return;
    }
    FormDelay::DelayFrames(this, 1, [this, cellData, cell] {
        // The flags are cleared before the active check, so a hidden dialog is not left locked,
        // and before FinishTask, whose OnClickCloseBtn would do nothing while IsPlayingAnimation
        // is set.
        ShowingAnimation = false;
        IsPlayingAnimation = false;
        // If the dialog was hidden during the flight, the task is not finished and nothing is
        // paid.
        if (!gameObject()->activeInHierarchy()) return;
        FinishTask(cellData, cell);
    });
}

// Collects the facts, lets AdCoinManager decide and appends one ad entry if it agrees. Returns
// true only when the list was changed.
bool TaskDialog::InsertAdCoinCell(std::vector<DressUpTaskRef>& list) {
    if (IsHideAdEntrance) return false;
    auto user = ProxyManager::userProxy();
    AdCoinManager& adCoins = AdCoinManager::Instance();
    AdCoinManager::Facts facts;
    facts.adCached = (IRewardedAds::Current() && IRewardedAds::Current()->HasCachedRewardedAd());
    const StoryLineManager& line = StoryLineManager::Instance();
    facts.firstChapterOfLine = line.IsFirstChapter();
    facts.chapterIndex = user ? StoryLineManager::GetChapterIndex(user->Model().ChapterID) : 0;
    facts.listSize = static_cast<int32_t>(list.size());
    // The fact is the reverse of ListWantsAdCell, so it is also true for an empty list or one with
    // two or more tasks.
    facts.anyAdFreeOrAffordable = !ListWantsAdCell(list, user ? user->Model().CoinCount : 0);
    facts.nowSeconds = TimeUtility::GetUnixNow(true);
    adCoins.FillStored(facts);
    if (!AdCoinManager::ShouldInsert(facts)) return false;
    auto entry = std::make_shared<DressUpTaskInfo>();
    entry->entryType = DressUpTaskType::DressUpTaskTypeAd;
    entry->adCoinCount = adCoins.GetAdCoinReward();
    // The blank task keeps the entry past the null checks in RefreshUI and ClassifyClick. adTask
    // owns it and task is only a raw pointer to it, so both must stay in the same entry.
    entry->adTask = std::make_shared<DRTasks>();
    entry->task = entry->adTask.get();
    list.push_back(std::move(entry));
    // Records the same time the decision was based on, not a later reading.
    adCoins.MarkInserted(facts.nowSeconds);
    return true;
}

void TaskDialog::ClickAdCell(const DressUpTaskRef& cellData, TaskCell*) {
    Engine::Ref<TaskDialog> self(this);
    // Copied before RefreshUI, because cellData refers to the row's own model, which the refresh
    // may replace.
    const int32_t coins = cellData ? cellData->adCoinCount : 0;
    // The ad is shown: the list goes on without its cell.
    IsHideAdEntrance = true;
    RefreshUI(false);
    // The entrance is hidden for the refresh above and for the rest of this frame; later refreshes
    // may offer the cell again.
    FormDelay::DelayFrames(this, 1, [self] {
        if (self) self->IsHideAdEntrance = false;
    });
    // Without an ad service nothing is shown and no coins are given.
    if (IRewardedAds* ads = IRewardedAds::Current())
        ads->ShowRewardedAD(kAdPlacement, [self, coins](const std::string&, const Services::AdReward&) {
            if (!self) return;
            // The view is counted in the reward callback, so an ad that gives no reward does not
            // count.
            AdCoinManager::Instance().AddTaskCoinAdWatchTimes();
            // The reward dialog pays and saves the coins at once, before anything flies.
            CommonRewardDialog::ShowDialog(0, coins, "task_list", [] {
                auto* page = dynamic_cast<MainPageUI*>(
                    UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI));
                if (page && GlobalVipDataManager::Instance().ShowAdRewardSliverTip())
                    page->ShowAddSliverAnim(2);
            });
            self->RefreshUI(false);
        });
}

// Completes the task according to its type. A new story goes to the directory, which finishes it
// there; the other types are paid through RemoveTask, then the dialog closes and the skin view or
// the next list follows.
void TaskDialog::FinishTask(const DressUpTaskRef& cellData, TaskCell* cell) {
    DressUpManager& manager = DressUpManager::Instance();
    const auto type = static_cast<TaskType>(cellData->task->TaskType());
    if (type == TaskType::TaskTypeNewStory) {
        // The directory unlocks the next chapter and finishes the task; its close may offer the
        // story gift.
        OnClickCloseBtn();
        StoryDirOpenParams params;
        params.sourceType = 2;
        params.onClose = [] {
            if (Engine::Application::quitRequested()) return;
            if (StoryGiftManager* gift = StoryGiftManager::Instance()) gift->CheckOpenStoryGift();
        };
        params.taskFlag = true;
        params.taskInfo = cellData;
        Engine::Ref<TaskDialog> self(this);
        // The row is remembered only when the player starts the story, so leaving the directory
        // without playing leaves no finish animation behind.
        params.onPlay = [self, cell] {
            if (self) self->LaskClickFinishCell = cell;
        };
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::StoryCharacterDirSystemUI, std::any(params),
                                true, false);
        return;
    }
    if (static_cast<int>(type) > static_cast<int>(TaskType::TaskTypeHangFinish)) return;
    // RemoveTask is the payment. On failure the method returns before the lock, the remembered row
    // and the close, so the dialog stays as it was.
    if (!manager.RemoveTask(cellData)) {
        Engine::Log::Warning("TaskDialog: the task was not paid; nothing changes");
        return;
    }
    AddIAPLockItem(*cellData);
    // Set after the payment, so the next opening plays the finish on this row.
    LaskClickFinishCell = cell;
    if (type == TaskType::TaskTypeFinishChapter) {
        OnClickCloseBtn();
        // The end of a chapter opens no skin view; the task list is checked for a switch instead.
        manager.CheckNeedSwitchTaskList(true, true);
        return;
    }
    if (auto* main =
            dynamic_cast<MainPageUI*>(UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI)))
        main->RouteToSkinView(cellData);
    OnClickCloseBtn();
}

// Locks one look for the paid task. An IAPLockID of 1 or more is used directly, so 7 locks look 7;
// 0 picks one of the entry's skins; a negative value locks nothing.
void TaskDialog::AddIAPLockItem(const DressUpTaskInfo& entry) {
    // An automatic UI test locks no look, so that it can wear any.
    if (UIExtension::UITesting()) return;
    auto user = ProxyManager::userProxy();
    if (!user || !entry.task) return;
    const int32_t lock = entry.task->IAPLockID();
    if (lock >= 1) {
        user->AddIAPLockID(lock);
    } else if (lock == 0 && !entry.skins.empty()) {
        const int pick = TaskLockPick::Pick(static_cast<int>(entry.skins.size()));
        // A negative pick means no choice; a null skin or an id below 1 is skipped as well.
        const DRSkins* skin = pick >= 0 ? entry.skins[static_cast<size_t>(pick)] : nullptr;
        if (skin && skin->Id() > 0) user->AddIAPLockID(skin->Id());
    }
}

void TaskDialog::ShowCoinNotEnough() {
    // The coin help offers the ways to earn coins: a level, or the lucky spin while it runs.
    Engine::Ref<TaskDialog> self(this);
    auto data = std::make_shared<NotEnoughCoinDlgData>();
    data->OnClickStartBtn = [self] {
        // The dialog may be gone when the button is tapped, so it is closed only if it still
        // exists; the jump is static and runs either way.
        if (self) UIExtension::CloseUIForm(UIExtension::UI(), self.get());
        JumpTosThreeMatch();
    };
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::NotEnoughCoinDialog, std::any(data), true, false);
}

// Starts a level if the player has a life or lives are not being consumed, so 0 lives still play
// during that time. Otherwise the refill dialog opens with the level start as its play action.
void TaskDialog::JumpTosThreeMatch() {
    auto user = ProxyManager::userProxy();
    if ((user && user->Model().LiveCount > 0) || EnergyCDManager::Instance().IsInNoConsumeStatus()) {
        OpenLevelGoalDialog();
        return;
    }
    auto lives = std::make_shared<GetLifeDialog::Data>();
    lives->playAfterWatchAd = false;
    lives->PlayAction = &TaskDialog::OpenLevelGoalDialog;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::RefillLiveDialog, lives, true, false);
}

void TaskDialog::OpenLevelGoalDialog() {
    MainPageUI::StartLevel(kLevelSource);
}

void TaskDialog::ShowComingSoon() {
    // Read once, so the dialog and the tracking agree; the event is sent only while no new chapter
    // is out.
    const bool newChapterOut = FBRemoteConfigManager::Instance()->NewChapterHasUpadated();
    NextStoryTipsDialog::ShowComingSoon(newChapterOut);
    if (!newChapterOut) GameEventTracker::TrackChapterComingSoon();
}

void TaskDialog::OnClickCloseBtn() {
    // Closing now would cut off a payment or a row animation, so code that must close clears the
    // flag first or calls CloseUIForm directly.
    if (IsPlayingAnimation) return;
    UIExtension::CloseUIForm(UIExtension::UI(), this);
}

}  // namespace DrelkGame

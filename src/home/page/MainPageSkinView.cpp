// The home page's skin view and the routing of a paid task: the task's looks in a strip the player
// tries on and confirms; one-time tasks the character wears at once; the chapter's progress moves
// on when the look is kept.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "home/page/HomeCharacter.h"
#include "home/page/HomeSkinUnlock.h"
#include "home/page/HomeTaskSkinCell.h"
#include "home/page/MainPageUI.h"
#include "makeover/CameraManager.h"
#include "makeover/decoration/DecorationDialogData.h"
#include "makeover/effects/ParticlesManager.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/tasks/DressUpManager.h"
#include "player/proxy/ConfigGroupKeys.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRTasks.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/FormDelay.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

// Cells come back in child order, which is the order RefreshSkinView fills them in. Their active
// state is not tested, so a cell hidden for a short list is found again when a longer list needs
// it.
std::vector<HomeTaskSkinCell*> MainPageUI::SkinCells() const {
    std::vector<HomeTaskSkinCell*> cells;
    Engine::Transform* parent = transform()->Find(kSkinCells);
    if (!parent) return cells;
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* cell = parent->GetChild(i)->gameObject()->GetComponent<HomeTaskSkinCell>())
            cells.push_back(cell);
    return cells;
}

// The node is looked up on each call, and a path the layout lacks is passed over, so callers need
// no check of their own.
void MainPageUI::SetActiveAt(const char* path, bool active) {
    if (Engine::Transform* t = transform()->Find(path)) t->gameObject()->SetActive(active);
}

// Switches just the view's own node. The panels around it are the caller's job through
// ShowCurrentModeUI, and the strip's content comes from RefreshSkinView.
void MainPageUI::ShowSkinView(bool show) {
    // The tap sparkle of an earlier view goes out of sight.
    if (ParticlesManager* effects = show ? ParticlesManager::Instance() : nullptr)
        if (effects->DressUpClickParticle)
            effects->DressUpClickParticle->transform()->SetLocalPosition({0, -2000, 0});
    SetActiveAt(kSkinView, show);
}

// Hides the mode's panels and opens the strip, now or one frame later. The last two flags are kept
// for the end of the show: ShowTaskFeedback reads showTaskFeedback and sets it back to true, so a
// false here mutes one show, and skinViewFromRightBar makes OnTaskFeedbackDone refresh the bar
// directly instead of flying the particle.
void MainPageUI::ClickRightBar(const DressUpTaskRef& model, bool shouldShowCancelBtn, bool showOnNextFrame,
                               bool showTaskFeedBack, bool showSkinViewFromRightBar) {
    if (!model || !model->task) return;
    ShowCurrentModeUI(false);
    if (showOnNextFrame) {
        // The closure copies the task reference because it runs after this call has returned.
        // Until then currentTask still holds the earlier task, since RefreshSkinView is what
        // replaces it.
        FormDelay::DelayFrames(this, 1, [this, model, shouldShowCancelBtn] {
            ShowSkinView(true);
            RefreshSkinView(model, shouldShowCancelBtn);
        });
    } else {
        RefreshSkinView(model, shouldShowCancelBtn);
        ShowSkinView(true);
    }
    showTaskFeedback = showTaskFeedBack;
    skinViewFromRightBar = showSkinViewFromRightBar;
}

// Picks the show by the task's type. AutoPlayCharacterAnim and OpenDecorationDialog depend on
// currentTask, so their branches set it first; OneTimeSteps sets it itself, and the normal branch
// leaves it to RefreshSkinView.
void MainPageUI::RouteToSkinView(const DressUpTaskRef& model) {
    if (!model || !model->task) return;
    const DRTasks& task = *model->task;
    const bool human = IsHumanCharacter();
    switch (static_cast<TaskType>(task.TaskType())) {
        case TaskType::TaskTypeNormal:
            // A character that is not human gets the room view whatever the scene. For a human,
            // SceneType 0 gives the dress-up view and another value the make-up view.
            MoveCamera(!human                  ? kViewRoom
                       : task.SceneType() != 0 ? kViewMakeUp
                                               : kViewDressUp,
                       task.TaskCameraPos());
            // No cancel button, opened on the next frame, with feedback lines, and not marked as
            // coming from the right bar, so the progress particle may fly at the end.
            ClickRightBar(model, false, true, true, false);
            break;
        case TaskType::TaskTypeOneTime:
            if (task.SceneType() == static_cast<int32_t>(ChangeSectionType::ChangeSectionTypeMakeUp)) {
                // A negative view means the camera stays where it is; the task still plays.
                if (const int view = MakeUpOneTimeView(task.Type()); view >= 0)
                    MoveCamera(view, task.TaskCameraPos());
                currentTask = model;
                AutoPlayCharacterAnim();
            } else {
                MoveCamera(kViewDressUp, {0, 0, 0});
                OneTimeSteps(model);
            }
            break;
        case TaskType::TaskTypeRoomFinish:
        case TaskType::TaskTypeHangFinish:
            currentTask = model;
            AutoPlayCharacterAnim();
            // For a multi-part look AutoPlayCharacterAnim returns without touching the bar, so
            // this call is what moves it. On the animated path the end of the show updates it
            // again.
            RefreshTaskProgress();
            break;
        case TaskType::TaskTypeDinner:
        case TaskType::TaskTypeNailArt:
        case TaskType::TaskTypePumpkin:
        case TaskType::TaskTypeSpecialTask:
        case TaskType::TaskTypeSpecialClickTask:
            currentTask = model;
            OpenDecorationDialog(model);
            break;
        default:
            // Finish-chapter and new-story tasks have no view; unknown kinds have no route.
            break;
    }
}

// Maps a make-up task's Type to a camera view, with -1 for "do not move". For example 12 gives -1,
// 36 the face close-up, and a value not listed, such as 14, the plain make-up view.
int MainPageUI::MakeUpOneTimeView(int32_t type) {
    switch (type) {
        case 12:
        case 13:
        case 15:
        case 58:
        case 59:
            return -1;
        case 36:
        case 39:
        case 57:
            return kViewFaceCloseUp;
        case 38:
            return kViewNoseHair;
        case 53:
            return kViewSunblock;
        default:
            return kViewMakeUp;
    }
}

// Handles the short kinds completely within this call and hands the others to
// AutoPlayCharacterAnim. The task's row must not be null here; RouteToSkinView has checked it.
void MainPageUI::OneTimeSteps(const DressUpTaskRef& model) {
    currentTask = model;
    MixAndMatchSkinBaseManager* composer = HomeCharacter::Composer();
    ShowCurrentModeUI(false);
    const DRTasks& task = *model->task;
    const DRSkins* first = model->skins.empty() ? nullptr : model->skins.front();
    // Type 2 changes one look, plays the end sparkle and refreshes the bar; type 11 goes through
    // ChangeSkin, has no sparkle and flies the particle; type 4 skips this block and plays the
    // character's animation.
    if (task.Type() < 3 || task.Type() == 11) {
        if (composer && first) {
            if (task.Type() == 11)
                composer->ChangeSkin(static_cast<ChangeSectionType>(task.SceneType()), task.Type(),
                                     {first->SkinPath()}, nullptr, &task, "", false, nullptr);
            else
                composer->SingleChangeSkin(*first, nullptr, &task, "");
            // ConfirmSkin is given the character and not the look, so the change has to reach the
            // composer before it.
            composer->ConfirmSkin(HomeCharacter::CurrentCharacterId());
            if (task.Type() < 3) PlayTaskParticle(true);
        } else if (!first) {
            Engine::Log::Warning(Engine::Str("MainPageUI: task ", task.Id(), " has no look to put on"));
        }
        // Reached with or without a look or a composer, so the panels hidden above come back and
        // the task is still reported.
        PlayUISound(kSoundConfirm);
        ShowCurrentModeUI(true);
        ReportTaskFinished(0);
        // The chapter's bar moves on with the task, even without a flight.
        if (task.Type() == 11)
            FlyTaskProgressParticle();
        else
            RefreshTaskProgress();
        return;
    }
    // On the animated path OnAutoPlayAnimationDone later confirms the look, reports the task and
    // leads to the panels' return.
    AutoPlayCharacterAnim();
}

// Opens the dialog that belongs to the task's type. The task is reported at opening, before the
// player confirms anything, and ReportTaskFinished reads currentTask, so the caller must have set
// that to this model.
void MainPageUI::OpenDecorationDialog(const DressUpTaskRef& model) {
    const DRTasks& task = *model->task;
    ReportTaskFinished(0);
    // The dialog's callbacks run later, when the page may be gone, so both helpers test this
    // reference before they use the page.
    Engine::Ref<MainPageUI> page(this);
    auto refresh = [page] {
        if (page) page->RefreshTaskProgress();
    };
    auto showMode = [page] {
        if (page) page->ShowCurrentModeUI(true);
    };
    auto* ui = UIExtension::UI();
    switch (static_cast<TaskType>(task.TaskType())) {
        case TaskType::TaskTypeDinner: {
            auto data = std::make_shared<BookDinnerDialogData>();
            data->dinnerProcessType = static_cast<DinnerProcessType>(task.Type());
            data->ConfirmBlock = [showMode, refresh] {
                showMode();
                refresh();
            };
            UIExtension::OpenUIForm(ui, UIFormType::BookDinnerDialog, std::any(data), true, false);
            break;
        }
        case TaskType::TaskTypeNailArt: {
            auto data = std::make_shared<NailArtDlgData>();
            data->task = model;
            data->ConfirmBlock = [refresh] {
                if (MixAndMatchSkinBaseManager* composer = HomeCharacter::Composer())
                    composer->ResetLastSkins();
                refresh();
            };
            UIExtension::OpenUIForm(ui, UIFormType::NailArtDialog, std::any(data), true, false);
            break;
        }
        case TaskType::TaskTypePumpkin: {
            auto data = std::make_shared<PumpkinDialogData>();
            data->task = model;
            // Confirming brings the panels back, while the bar waits for the close action. The
            // dinner dialog does both on confirm.
            data->ConfirmBlock = showMode;
            data->closeAction = refresh;
            UIExtension::OpenUIForm(ui, UIFormType::PumpkinDialogDialog, std::any(data), true, false);
            break;
        }
        case TaskType::TaskTypeSpecialTask: {
            auto data = std::make_shared<SpecialTaskCommonDlgData>();
            data->task = &task;
            // The task reference is copied into the closure because AfterSpecialSpineAction needs
            // the whole task info after this function has returned.
            data->ConfirmBlock = [model] {
                if (MixAndMatchSkinBaseManager* composer = HomeCharacter::Composer())
                    composer->AfterSpecialSpineAction(*model);
            };
            data->closeAction = refresh;
            UIExtension::OpenUIForm(ui, UIFormType::SpecialTaskCommonDialog, std::any(data), true, false);
            break;
        }
        case TaskType::TaskTypeSpecialClickTask: {
            auto data = std::make_shared<DifferClickTaskCommonDialogData>();
            data->task = &task;
            data->SpineId = task.SpecialSpineId();
            // The bar (and with it a chapter's end) moves once the dialog and its bubbles are
            // gone, not while they still stand over the page.
            data->ConfirmBlock = [row = &task, refresh] {
                if (MixAndMatchSkinBaseManager* composer = HomeCharacter::Composer())
                    composer->UnderTakeSpecialClickTask(*row);
                refresh();
            };
            UIExtension::OpenUIForm(ui, UIFormType::SpecialClickTaskDialog, std::any(data), true, false);
            break;
        }
        default:
            break;
    }
}

// With no user or no character row the answer is human, so RouteToSkinView keeps choosing between
// the make-up and dress-up views.
bool MainPageUI::IsHumanCharacter() {
    auto user = ProxyManager::userProxy();
    const DRCharacters* row = user ? user->GetCurrentDRCharacter() : nullptr;
    return !row || row->IsHuman() == 1;
}

// The int is cast unchecked, so a negative result of MakeUpOneTimeView must be filtered out before
// the call.
void MainPageUI::MoveCamera(int view, Engine::Vector3 position) {
    if (CameraManager* camera = CameraManager::Instance())
        camera->ChangeViewPortType(static_cast<CameraViewPortType>(view), nullptr, position, kCameraSeconds);
}

// Keeps the order of task.skins. A look whose RelySkinPath is "-1.0" depends on nothing and is
// offered; another is offered only if the callback says the path it relies on is worn. Without a
// callback just the independent looks remain.
std::vector<const DRSkins*> MainPageUI::SkinChoices(const DressUpTaskInfo& task,
                                                    const std::function<bool(const std::string&)>& wears) {
    std::vector<const DRSkins*> choices;
    for (const DRSkins* skin : task.skins)
        if (skin && (skin->RelySkinPath() == "-1.0" || (wears && wears(skin->RelySkinPath()))))
            choices.push_back(skin);
    return choices;
}

// Makes the task current, works out which looks to offer and fills the cells. The selection and
// the confirm button are cleared first, so a choice made for an earlier task cannot be confirmed
// for this one.
void MainPageUI::RefreshSkinView(const DressUpTaskRef& cellData, bool shouldShowCancelBtn) {
    currentTask = cellData;
    MixAndMatchSkinBaseManager* composer = HomeCharacter::Composer();
    std::vector<const DRSkins*> choices = SkinChoices(
        *cellData, [composer](const std::string& path) { return composer && composer->HasSkinPath(path); });
    // For scene 0 the composer's mixed looks replace the filtered list rather than add to it; an
    // empty result keeps the filtered list.
    if (composer && cellData->task->SceneType() == 0) {
        std::vector<const DRSkins*> mixed = composer->GetMixResultDressSkin(*cellData->task);
        if (!mixed.empty()) choices = mixed;
    }
    selectedSkin = nullptr;
    SetActiveAt(kSkinConfirm, false);
    auto user = ProxyManager::userProxy();
    const int32_t characterId = HomeCharacter::CurrentCharacterId();
    // Compares with the path the user proxy holds for the row's own scene and type, not with what
    // the composer draws at the moment.
    auto worn = [&](const DRSkins& row) {
        return user && user->GetSkinPath(characterId, static_cast<ChangeSectionType>(row.SceneType()),
                                         row.Type()) == row.SkinPath();
    };
    std::vector<HomeTaskSkinCell*> cells = SkinCells();
    if (choices.size() > cells.size())
        Engine::Log::Warning(Engine::Str("MainPageUI: task ", cellData->task->Id(), " offers ",
                                         choices.size(), " looks; the view shows ", cells.size()));
    // With 3 looks and 5 cells, cells 0 to 2 are filled and cells 3 and 4 hidden. With more looks
    // than cells the surplus is not shown, hence the warning above.
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool shown = i < choices.size();
        cells[i]->gameObject()->SetActive(shown);
        if (!shown) continue;
        const DRSkins* row = choices[i];
        bool selected = false;
        if (row->IsMultiSkin()) {
            // A multi-part look counts as worn when its list is not empty and each part has a row
            // and is worn; one missing part is enough to clear the mark.
            selected = !row->MultiSkins().empty();
            for (int32_t id : row->MultiSkins()) {
                const DRSkins* part = HomeCharacter::SkinRow(id);
                if (!part || !worn(*part)) selected = false;
            }
        } else if (worn(*row)) {
            // A worn single look becomes the selection at once, so it can be confirmed without a
            // tap. For a worn multi-part look just the cell is marked.
            selected = true;
            selectedSkin = row;
            SetActiveAt(kSkinConfirm, true);
            if (composer) composer->SingleChangeSkin(*row, nullptr, cellData->task, "");
        }
        cells[i]->RefreshUI(row, selected, cellData->task);
        // The pointing finger appears on the first cell of the first story task, and only when the
        // view has no cancel button.
        cells[i]->ShowFinger(!shouldShowCancelBtn && cellData->task->Id() == kFirstStoryTaskId && i == 0);
        // The cell pointer is captured by value because both the index and the local vector are
        // gone by the time of a tap.
        cells[i]->ClickAction = [this, cell = cells[i]](const DRSkins* skin) { OnSkinCellClick(skin, cell); };
    }
    SetActiveAt(kSkinCancel, shouldShowCancelBtn);
    SetValueAreaState(true, true);
}

// Tries a look on without confirming it: the composer draws it and selectedSkin remembers it for
// ConfirmChangeSkinView. The confirm button appears last, when there is something to confirm.
void MainPageUI::OnSkinCellClick(const DRSkins* data, HomeTaskSkinCell* cell) {
    if (!data || !currentTask) return;
    // The sparkle plays on the tapped look, above the strip.
    if (ParticlesManager* effects = ParticlesManager::Instance()) {
        Engine::Transform* picture = cell ? cell->transform()->Find("Content") : nullptr;
        const Engine::Vector3 at = ParticlesManager::WorldPointOf(picture ? picture
                                                                  : cell  ? cell->transform()
                                                                          : nullptr);
        effects->PlayDressUpClickParticle({at.x, at.y, 0});
    }
    if (MixAndMatchSkinBaseManager* composer = HomeCharacter::Composer()) {
        if (data->IsMultiSkin())
            composer->MultiChangeSkin(*data, currentTask->task);
        else
            composer->SingleChangeSkin(*data, nullptr, currentTask->task, "");
    }
    // The finger goes from every cell, the tapped one included, while the selected mark goes from
    // the others, which leaves one marked cell.
    for (HomeTaskSkinCell* other : SkinCells()) {
        other->CleanFinger();
        if (other != cell) other->SetSelect(false);
    }
    cell->SetSelect(true);
    selectedSkin = data;
    PlayUISound(kSoundChoose);
    PlayTaskParticle(false);
    SetActiveAt(kSkinConfirm, true);
}

// Runs twice for a locked look: the first pass ends once the unlock dialog is open, and its
// callback calls again with "diamond" or "ad". That second pass reads selectedSkin afresh and goes
// through the same lock check before the look is kept.
void MainPageUI::ConfirmChangeSkinView(const std::string& unlock_tape) {
    if (!selectedSkin || !currentTask) return;
    Engine::Ref<MainPageUI> self(this);
    if (HomeSkinUnlock::OpenIfLocked(*selectedSkin, [self](bool isDiamond) {
            if (self) self->ConfirmChangeSkinView(isDiamond ? "diamond" : "ad");
        }))
        return;
    // The price counts as spent only when diamonds opened the look; "ad" and a look that needed no
    // unlocking report 0.
    const int32_t diamondCost =
        unlock_tape == "diamond" ? ConfigGroupKeys::GetLockTaskDiamondCount(selectedSkin->Id()) : 0;
    ShowSkinView(false);
    if (MixAndMatchSkinBaseManager* composer = HomeCharacter::Composer()) {
        // A look marked ConfirmSkinAfterAnimation is left out here and, if the make-up animation
        // plays, confirmed in its callback.
        if (!selectedSkin->ConfirmSkinAfterAnimation())
            composer->ConfirmSkin(HomeCharacter::CurrentCharacterId());
        if (composer->ShouldPlayMakeUpAnimation()) {
            composer->ResetLastSkins();
            // The callback needs its own copy, since a refresh of the strip during the animation
            // sets selectedSkin to null.
            const DRSkins* chosen = selectedSkin;
            composer->PlayMakeUpAnimation([this, chosen] {
                if (MixAndMatchSkinBaseManager* c = HomeCharacter::Composer();
                    c && chosen->ConfirmSkinAfterAnimation()) {
                    c->ConfirmSkin(HomeCharacter::CurrentCharacterId());
                    c->ResetLastSkins();
                }
                if (HasTaskFeedback()) PlayTaskParticle(true);
                ShowTaskFeedback();
            });
        } else {
            composer->ConfirmSkin(HomeCharacter::CurrentCharacterId());
            if (HasTaskFeedback()) PlayTaskParticle(true);
            ShowTaskFeedback();
        }
    } else {
        ShowTaskFeedback();
    }
    // Does not wait for a make-up animation, which may still be running; its callback handles the
    // sparkle and the feedback.
    ReportTaskFinished(diamondCost);
    PlayUISound(kSoundConfirm);
    if (viewMode == MainPageViewMode::DressUp) SetValueAreaState(false, true);
}

// Leaves without keeping the look: the composer resets instead of confirming, and nothing is
// reported. currentTask and selectedSkin keep their values until the next RefreshSkinView.
void MainPageUI::CloseSkinView() {
    ShowCurrentModeUI(true);
    ShowSkinView(false);
    if (MixAndMatchSkinBaseManager* composer = HomeCharacter::Composer()) composer->ResetLastSkins();
    if (viewMode == MainPageViewMode::DressUp) SetValueAreaState(false, true);
}

// The second flag is inverted: true hides the life and coin cells. The open strip uses (true,
// true), which shows the value area alone; dress-up mode returns to (false, true), which hides all
// three.
void MainPageUI::SetValueAreaState(bool showDiamond, bool hideOtherCell) {
    SetActiveAt(kValueArea, showDiamond);
    SetActiveAt(kLifeCell, !hideOtherCell);
    SetActiveAt(kCoinCell, !hideOtherCell);
}

// Called from OnInit and not from OnOpen, because the listeners add up: binding at each opening
// would confirm several times for one tap.
void MainPageUI::BindSkinView() {
    if (Engine::Transform* t = transform()->Find(kSkinConfirm))
        if (auto* button = t->gameObject()->GetComponent<Engine::Button>())
            button->onClick().Add([this] { ConfirmChangeSkinView(); });
    if (Engine::Transform* t = transform()->Find(kSkinCancel))
        if (auto* button = t->gameObject()->GetComponent<Engine::Button>())
            button->onClick().Add([this] { CloseSkinView(); });
    ShowSkinView(false);
}

}  // namespace DrelkGame

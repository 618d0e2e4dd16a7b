/*
 * Takes a special task from the choice of a look to its end. OnOpen prepares the spine, the
 * background and the cells, RefreshUI filters the table down to the looks on offer, and a tapped
 * cell previews its look on the spine. ClickConfirm freezes the choice through m_Confirmed and
 * starts the animation; then the animation's callback or a timer, whichever comes first, ends the
 * task, and m_Ended stops the other. The selected row is held here and mirrored into the spine
 * manager, so both have to be set together.
 */
#include "makeover/decoration/SpecialTaskCommonDialog.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/decoration/DecorationBottomBar.h"
#include "makeover/decoration/DecorationSkin.h"
#include "makeover/decoration/DecorationTaskFeedback.h"
#include "makeover/decoration/DecorationView.h"
#include "makeover/decoration/DifferTaskCommonSpineManager.h"
#include "makeover/tasks/DressUpTypes.h"
#include "player/model/CharacterModel.h"
#include "player/model/UserModel.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRSpecialTaskSkin.h"
#include "player/tables/DRSpecialTaskSpine.h"
#include "player/tables/DRTasks.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

namespace {

// Null when there is no data table component, so callers test the result before they read rows.
template <class Row>
const Framework::DataTable<Row>* TableOf() {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    return tables ? tables->GetDataTable<Row>() : nullptr;
}

}  // namespace

void SpecialTaskCommonDialog::Awake() {
    UGuiForm::Awake();
    // The handler is added in Awake and not in OnOpen, so opening the same dialog again does not
    // make one tap confirm twice.
    if (Engine::GameObject* go = DecorationChild(gameObject(), ConfirmBtn))
        if (auto* button = go->GetComponent<Engine::Button>())
            button->onClick().Add([this] { ClickConfirm(); });
}

void SpecialTaskCommonDialog::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    data = BeginOpening<SpecialTaskCommonDlgData>(
        userData, "SpecialTaskCommonDialog: opened without its data; lists nothing");
    // Cleared at each opening: with m_Confirmed left over from an earlier one, cell taps and the
    // confirm button would be ignored.
    m_Confirmed = m_Ended = false;
    CurrentSelectSkinModel = nullptr;
    Engine::GameObject* sceneObj = DecorationChild(gameObject(), Scene);
    m_Spine = Engine::Ref<DifferTaskCommonSpineManager>(
        sceneObj ? sceneObj->GetComponent<DifferTaskCommonSpineManager>() : nullptr);
    InitCells(CellList, CollectionCell, Container);
    DecorationSetText(gameObject(), ConfirmBtn + "/Label", DecorationText(kConfirmKey, ""));
    if (m_Spine) {
        // The spine stays hidden until the end of RefreshUI, when the first look is already on it.
        // For a task that is not a special task RefreshUI returns early and the spine remains
        // hidden.
        m_Spine->ShowSpineObj(false);
        m_Spine->CurrentSelectSkinModel = nullptr;
        if (data->task) m_Spine->Init(data->task->SpecialSpineId());
        m_Spine->SpineAniamtionCompletionAction = InThisOpening([this] { OnAnimationCompleted(); });
    }
    const auto* spines = TableOf<DRSpecialTaskSpine>();
    const DRSpecialTaskSpine* spine =
        spines && data->task ? spines->GetDataRow(data->task->SpecialSpineId()) : nullptr;
    // A row without a background leaves the image with the sprite it already has.
    if (spine && !DecorationSkin::IsNone(spine->HomeBg()))
        if (Engine::GameObject* bg = DecorationChild(gameObject(), HomeBg))
            if (auto* image = bg->GetComponent<Engine::Image>())
                image->SetSprite(Engine::UIAssetResolver::ResolveSprite(
                    DecorationIconKey("SpecialIcons", spine->HomeBg())));
    RefreshUI();
}

void SpecialTaskCommonDialog::RefreshUI() {
    if (!data->task || data->task->TaskType() != static_cast<int32_t>(TaskType::TaskTypeSpecialTask)) return;
    std::vector<const DRSpecialTaskSkin*> rows;
    auto user = ProxyManager::userProxy();
    // Without a user the list is empty, and then only looks that rely on nothing are offered.
    const std::vector<std::string> owned =
        user ? user->Model().CurrentCharacter->cacheSpecialSpineSkinList : std::vector<std::string>{};
    const auto& ids = data->task->SkinsArr();
    if (const auto* table = TableOf<DRSpecialTaskSkin>())
        for (const DRSpecialTaskSkin* row : table->GetAllDataRows()) {
            // Rows are gathered in the table's order, not in the order of the task's ids, and the
            // first of them becomes the preselected look.
            if (std::find(ids.begin(), ids.end(), row->Id()) == ids.end()) continue;
            // Every rely skin that is named must be owned; kNone asks for nothing. With RelySkin1
            // "a", the other three kNone and only "b" owned, the row is left out.
            bool relies = true;
            for (const std::string* rely :
                 {&row->RelySkin1(), &row->RelySkin2(), &row->RelySkin3(), &row->RelySkin4()})
                if (*rely != DecorationSkin::kNone &&
                    std::find(owned.begin(), owned.end(), *rely) == owned.end())
                    relies = false;
            if (relies) rows.push_back(row);
        }
    Engine::GameObject* bar = DecorationChild(gameObject(), BottomeBar);
    // The bar and the title start hidden. Only a list with rows slides the bar in, and the title
    // also needs a dialog title in the first row.
    if (bar) bar->SetActive(false);
    Engine::GameObject* titleFrame = DecorationChild(gameObject(), "TitleFrame");
    if (titleFrame) titleFrame->SetActive(false);
    if (!rows.empty()) {
        StartCoroutine(DecorationBottomBar::SlideIn(bar));
        CellList.SetCount(static_cast<int32_t>(rows.size()));
        for (int32_t i = 0; i < CellList.Count(); ++i) {
            SpecialTaskCollectionCell* c = CellList.GetItem(i);
            c->RefreshUI(*rows[static_cast<size_t>(i)]);
            c->Selected(false);
            // The handler is assigned rather than added, so a cell that is reused by a later
            // refresh still has just one. It gets the row as an argument and therefore holds no
            // row of its own.
            c->clickBlock = [this](const DRSpecialTaskSkin& row, SpecialTaskCollectionCell* tapped) {
                if (m_Confirmed) return;
                ClickCollectionCell(row, tapped);
                PlayUISound(DecorationTaskFeedback::kSoundPick);
            };
        }
        // Runs after the loop, which deselects each cell as it fills it. Calling the method
        // directly instead of the cell's clickBlock preselects the first look without the pick
        // sound.
        ClickCollectionCell(*rows.front(), CellList.GetItem(0));
        const DRSpecialTaskSkin& first = *rows.front();
        if (first.DialogTitle() != DecorationSkin::kNone && titleFrame) {
            titleFrame->SetActive(true);
            DecorationSetText(gameObject(), HomeTitle,
                              DecorationText(first.DialogTitleLocalId(), first.DialogTitle()));
        }
    } else {
        // With nothing to offer the dialog closes by itself after 1.5 seconds. It goes straight to
        // CloseView and not through EndTask.
        CellList.SetCount(0);
        AfterSeconds(kEmptyCloseSeconds, [this] { CloseView(); });
    }
    if (CurrentSelectSkinModel) UpdateSpine();
    if (bar) bar->transform()->SetAsLastSibling();
    if (m_Spine) m_Spine->ShowSpineObj(true);
}

void SpecialTaskCommonDialog::ClickCollectionCell(const DRSpecialTaskSkin& row,
                                                  SpecialTaskCollectionCell* cell) {
    CurrentSelectSkinModel = &row;
    if (m_Spine) m_Spine->CurrentSelectSkinModel = &row;
    // Deselecting the whole list first leaves a single cell marked, without having to remember the
    // previous one. A null cell still changes the look but marks nothing.
    for (int32_t i = 0; i < CellList.Count(); ++i)
        if (SpecialTaskCollectionCell* c = CellList.GetItem(i)) c->Selected(false);
    if (cell) cell->Selected(true);
    UpdateSpine();
}

void SpecialTaskCommonDialog::UpdateSpine() {
    if (!m_Spine || !CurrentSelectSkinModel || !data->task) return;
    // The slot to change comes from the task's Type(), which is a different column from the
    // TaskType() that RefreshUI checks; the look itself comes from the selected row.
    m_Spine->ChangeSkin(static_cast<SpecialTaskSkinType>(data->task->Type()),
                        CurrentSelectSkinModel->SkinPath());
}

void SpecialTaskCommonDialog::ClickConfirm() {
    if (m_Confirmed || !CurrentSelectSkinModel) return;
    // Set before the animation starts, because OnAnimationCompleted ignores calls until it is
    // true; a completion reported at once would otherwise be lost.
    m_Confirmed = true;
    DecorationBottomBar::TakeAway(DecorationChild(gameObject(), BottomeBar));
    if (m_Spine) {
        m_Spine->AddSkinPath(CurrentSelectSkinModel->SkinPath());
        m_Spine->StartAnimation(CurrentSelectSkinModel->SkinAnimationName(),
                                CurrentSelectSkinModel->AnimationSkinPath());
    }
    PlayUISound(DecorationTaskFeedback::kSoundConfirm);
    if (data->task && data->task->TaskSound() > 0) PlayUISound(data->task->TaskSound());
    // Without an animation (or one that never ends) the task still comes to its end.
    const bool animates = !DecorationSkin::IsNone(CurrentSelectSkinModel->SkinAnimationName());
    // The wait is 8 seconds with an animation and half a second without. If the animation has
    // already reported its end, this call finds m_Ended set and returns.
    AfterSeconds(animates ? kAnimationTimeoutSeconds : 0.5f, [this] { OnAnimationCompleted(); });
}

void SpecialTaskCommonDialog::OnAnimationCompleted() {
    // Drops completions that arrive while the player is still choosing, as well as the second of
    // the two calls that follow a confirmation.
    if (!m_Confirmed || m_Ended) return;
    m_Ended = true;
    EndTask(
        data ? data->task : nullptr, [this] { CloseView(); }, data ? data->closeAction : nullptr);
}

void SpecialTaskCommonDialog::CloseView() {
    CloseOnce(
        [this] {
            if (m_Spine) m_Spine->ShowSpineObj(false);
        },
        data ? data->ConfirmBlock : nullptr);
}

}  // namespace DrelkGame

/*
 * Runs one pumpkin stage from choice to feedback. OnOpen fills the cells for the task's stage and
 * picks the first; taps go through OnTap to ClickCollectionCell, which dresses the pumpkin.
 * ClickConfirm starts the animation, and its completion or a timeout reaches OnAnimationCompleted.
 * m_Confirmed shuts out taps and early completions, while m_Ended makes the ending run once. The
 * carve stage stores the chosen shape's index, which the light stage uses to select its single
 * row.
 */
#include "makeover/decoration/PumpkinDialog.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "makeover/decoration/DecorationTaskFeedback.h"
#include "makeover/decoration/DecorationView.h"
#include "makeover/decoration/PumpkinSpineManager.h"
#include "player/model/CharacterModel.h"
#include "player/model/UserModel.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRTasks.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

// Without a task the stage is 0, outside the range 1 to 4, so OnOpen sets an empty title.
PumkinProcessType PumpkinDialog::Stage() const {
    const DRTasks* task = data && data->task ? data->task->task : nullptr;
    return static_cast<PumkinProcessType>(task ? task->Type() : 0);
}

void PumpkinDialog::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    data = BeginOpening<PumpkinDialogData>(userData, "PumpkinDialog: opened without its data; lists nothing");
    m_Confirmed = m_Ended = false;
    m_Spine = Engine::Ref<PumpkinSpineManager>(gameObject()->GetComponent<PumpkinSpineManager>());
    PreparePick();
    const int stage = static_cast<int>(Stage());
    // Stages count from 1 and the array from 0: stage 1 takes 36104 and stage 4 takes 36107. The
    // range test keeps other values from indexing outside the array.
    DecorationSetText(gameObject(), Title,
                      stage >= 1 && stage <= 4 ? DecorationText(kTitleKeys[stage - 1], "") : "");
    if (m_Spine) m_Spine->ShowSpineObj(true);
    if (m_Spine) m_Spine->SpineAniamtionCompletionAction = InThisOpening([this] { OnAnimationCompleted(); });
    RefreshUI();
}

void PumpkinDialog::RefreshUI() {
    if (Engine::GameObject* bar = DecorationChild(gameObject(), BottomeBar)) bar->SetActive(false);
    std::vector<const DRSkins*> rows;
    const std::vector<const DRSkins*> all = data->task ? data->task->skins : std::vector<const DRSkins*>{};
    switch (Stage()) {
        case PumkinProcessType::PumkinProcessTypeClean:
        case PumkinProcessType::PumkinProcessTypeScoop:
        case PumkinProcessType::PumkinProcessTypeCarve:
            rows = all;
            break;
        // Lighting offers only the row at the carved shape's index. With shape 2 and four rows,
        // all[2] is the one cell shown; with shape 4 the list stays empty.
        case PumkinProcessType::PumkinProcessTypeLight: {
            auto user = ProxyManager::userProxy();
            const int32_t shape = user ? user->Model().CurrentCharacter->pumkinShapeType : 0;
            // The test for a negative shape comes before the cast, which would turn it into a huge
            // index.
            if (shape >= 0 && static_cast<size_t>(shape) < all.size())
                rows.push_back(all[static_cast<size_t>(shape)]);
            break;
        }
        default:
            break;
    }
    if (Engine::GameObject* bar = DecorationChild(gameObject(), BottomeBar)) bar->SetActive(true);
    ShowCells(rows, [this](const DRSkins& row, NailArtDialogCollectionCell* tapped) { OnTap(row, tapped); });
    if (!rows.empty()) {
        // The first choice skips OnTap, so opening the dialog plays no pick sound or particles.
        // That also skips the saving of the shape, so for carving the index 0 is stored separately
        // to match the row shown.
        ClickCollectionCell(*rows.front(), CellList.GetItem(0));
        if (Stage() == PumkinProcessType::PumkinProcessTypeCarve)
            if (auto user = ProxyManager::userProxy()) user->SetPumkinShapeType(0);
    }
    UpdateSpine();
}

void PumpkinDialog::OnTap(const DRSkins& row, NailArtDialogCollectionCell* cell) {
    // After confirming, the look must stay as it is while the stage animation plays.
    if (m_Confirmed) return;
    ClickCollectionCell(row, cell);
    if (Stage() == PumkinProcessType::PumkinProcessTypeCarve) {
        // Stores the cell's position, not a row id; the light stage indexes its own rows with this
        // number.
        if (auto user = ProxyManager::userProxy()) user->SetPumkinShapeType(CellList.IndexOf(cell));
        PlayParticles(NailStart);
    }
    PlayUISound(DecorationTaskFeedback::kSoundPick);
}

void PumpkinDialog::ClickCollectionCell(const DRSkins& row, NailArtDialogCollectionCell* cell) {
    Pick(cell);
    if (m_Spine && data->task && data->task->task) m_Spine->UpdateSkin(Stage(), row, *data->task->task);
}

void PumpkinDialog::UpdateSpine() {
    if (!m_Spine) return;
    m_Spine->ResetLastSkin();
    m_Spine->UpdateSkin();
}

void PumpkinDialog::ClickConfirm() {
    if (m_Confirmed) return;
    // Set before the animation starts, because OnAnimationCompleted ignores any completion that
    // comes while this is still false.
    m_Confirmed = true;
    if (m_Spine) m_Spine->StartAnimation();
    PlayUISound(DecorationTaskFeedback::kSoundConfirm);
    if (Engine::GameObject* bar = DecorationChild(gameObject(), BottomeBar)) bar->SetActive(false);
    // If the animation ended in time, m_Ended is already true and this does nothing. If the
    // timeout comes first, a late completion is ignored in the same way.
    AfterSeconds(kAnimationTimeoutSeconds, [this] {
        if (m_Ended) return;
        Engine::Log::Warning("PumpkinDialog: the stage animation did not end; the task goes on");
        OnAnimationCompleted();
    });
}

void PumpkinDialog::OnAnimationCompleted() {
    // Only the confirmed stage's animation ends the dialog.
    if (!m_Confirmed || m_Ended) return;
    m_Ended = true;
    // Taken before the feedback and the close, so the call at the end does not depend on data
    // still being there.
    auto closeAction = data ? data->closeAction : nullptr;
    // Given to the feedback to call later, so it first checks that this dialog is still the form
    // open under its id.
    auto closeSelf = InThisOpening([this] {
        if (UIExtension::GetUIForm(UIExtension::UI(), kFormId) == this) Close(true);
    });
    if (data && data->task && data->task->task)
        DecorationTaskFeedback::Show(*data->task->task, closeSelf);
    else
        closeSelf();
    if (closeAction) closeAction();
}

// Closes directly, with no animation or feedback. It runs ConfirmBlock first, whereas the ending
// after an animation runs closeAction.
void PumpkinDialog::CloseView() {
    auto confirm = data ? data->ConfirmBlock : nullptr;
    if (confirm) confirm();
    Close(true);
}

}  // namespace DrelkGame

/*
 * Runs the nail picking dialog. OnOpen takes the data, finds the hand's manager and fills the
 * cells; each tap goes to ClickCollectionCell, which saves and shows the design at once, so
 * ClickConfirm has no choice left to store. Confirming plays the end effect and, after a delay,
 * closes the dialog and shows the feedback. Two views are kept in step: the manager's hand and the
 * preview hand under handSpine, whose slots are set again after a change.
 */
#include "makeover/decoration/NailArtDialog.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "makeover/decoration/DecorationTaskFeedback.h"
#include "makeover/decoration/DecorationView.h"
#include "makeover/decoration/ManicureSpineManager.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRTasks.h"

namespace DrelkGame {

void NailArtDialog::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    data = BeginOpening<NailArtDlgData>(userData, "NailArtDialog: opened without its data; lists nothing");
    // The form can be opened again, so the confirm latch is cleared for each opening.
    m_Confirmed = false;
    // Looked up before RefreshUI, which ends by drawing the nails through it.
    m_Spine = Engine::Ref<ManicureSpineManager>(gameObject()->GetComponent<ManicureSpineManager>());
    PreparePick();
    DecorationSetText(gameObject(), Title, DecorationText(kTitleKey, ""));
    if (m_Spine) m_Spine->ShowSpineObj(true);
    RefreshUI();
}

void NailArtDialog::RefreshUI() {
    if (Engine::GameObject* bar = DecorationChild(gameObject(), BottomeBar)) {
        // Switching an active bar on would change nothing; going off first makes it a real
        // activation on each refresh.
        bar->SetActive(false);
        bar->SetActive(true);
    }
    const auto& rows = data->task ? data->task->skins : std::vector<const DRSkins*>{};
    ShowCells(rows, [this](const DRSkins& row, NailArtDialogCollectionCell* tapped) {
        ClickCollectionCell(row, tapped);
    });
    // The preview needs the hand skin set before UpdateSpine resets its slots, as the nails are
    // added into that skin.
    if (Engine::GameObject* hand = DecorationChild(gameObject(), handSpine))
        if (auto* view = hand->GetComponent<Engine::SkeletonGraphic>(); view && view->skeleton())
            view->skeleton()->SetSkin(ManicureSpineManager::kHandSkin);
    UpdateSpine();
}

// Goes back to the character's saved nails before drawing, dropping any other path the manager
// held.
void NailArtDialog::UpdateSpine() {
    if (!m_Spine) return;
    m_Spine->ResetLastSkin();
    m_Spine->UpdateSkin();
    // The preview hand shows the same data's hand skin; set its slots again to show the nails.
    if (Engine::GameObject* hand = DecorationChild(gameObject(), handSpine))
        if (auto* view = hand->GetComponent<Engine::SkeletonGraphic>(); view && view->skeleton())
            view->skeleton()->SetSlotsToSetupPose();
}

// The manager's update comes before the preview's slot reset; in the other order the preview would
// set its slots from the skin without the new nails.
void NailArtDialog::ClickCollectionCell(const DRSkins& row, NailArtDialogCollectionCell* cell) {
    Pick(cell);
    if (m_Spine) m_Spine->UpdateSkin(row.SkinPath());
    if (Engine::GameObject* hand = DecorationChild(gameObject(), handSpine))
        if (auto* view = hand->GetComponent<Engine::SkeletonGraphic>(); view && view->skeleton())
            view->skeleton()->SetSlotsToSetupPose();
    PlayParticles(NailStart);
    PlayUISound(DecorationTaskFeedback::kSoundPick);
}

// The latch lets only the first confirm through, so repeated taps during the one second wait do
// not queue a second close or a second feedback.
void NailArtDialog::ClickConfirm() {
    if (m_Confirmed) return;
    m_Confirmed = true;
    AfterSeconds(kCloseSeconds, [this] {
        if (Engine::GameObject* bar = DecorationChild(gameObject(), BottomeBar)) bar->SetActive(false);
        if (m_Spine) m_Spine->ShowSpineObj(false);
        // The task is taken before CloseView and used after it, so the feedback does not depend on
        // the dialog's data once it has closed.
        auto task = data ? data->task : nullptr;
        CloseView();
        if (task && task->task) DecorationTaskFeedback::Show(*task->task, nullptr);
    });
    if (Engine::GameObject* start = DecorationChild(gameObject(), NailStart))
        if (auto* p = start->GetComponent<Engine::ParticleSystem>()) {
            // Ends the pick effect and removes its live particles, so they do not mix with the end
            // effect started next.
            p->Stop(true);
            p->Clear(true);
        }
    PlayParticles(NailEnd);
    PlayUISound(DecorationTaskFeedback::kSoundConfirm);
}

// ConfirmBlock goes along with the close; without data there is none to pass.
void NailArtDialog::CloseView() {
    CloseOnce({}, data ? data->ConfirmBlock : nullptr);
}

// Shows the feedback without closing the dialog, and does nothing if any link down to the task row
// is missing.
void NailArtDialog::ShowFeedBack() {
    if (data && data->task && data->task->task) DecorationTaskFeedback::Show(*data->task->task, nullptr);
}

}  // namespace DrelkGame

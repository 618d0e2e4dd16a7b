/*
 * Removes the launch canvas from under the UI root and holds one subscription to form-open notices
 * from OnEnter to OnLeave, passing each notice to OnOpenUIFormSuccess.
 */
#include "boot/procedure/ProcedureSceneBase.h"

#include "boot/entry/GameEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/ui/UIComponent.h"

namespace DrelkGame {

void ProcedureSceneBase::RemoveLaunchCanvas() {
    Framework::UIComponent* ui = GameEntry::UI();
    Engine::Transform* root = ui ? ui->InstanceRoot() : nullptr;
    Engine::Transform* canvas = root ? root->Find(kLaunchCanvas) : nullptr;
    if (canvas) Engine::Object::Destroy(canvas->gameObject());
}

void ProcedureSceneBase::RemoveLaunchCanvasOnFirstEnter() {
    // The flag belongs to each procedure object and is cleared even if no canvas is found, so the
    // search is made once per object.
    if (!isFirstIntoHall) return;
    isFirstIntoHall = false;
    RemoveLaunchCanvas();
}

void ProcedureSceneBase::OnEnter(Framework::ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    if (Framework::EventComponent* events = GameEntry::Event())
        m_OpenToken = events->Subscribe<Framework::OpenUIFormSuccessEventArgs>(
            [this](const void*, const Framework::OpenUIFormSuccessEventArgs& e) { OnOpenUIFormSuccess(e); });
}

void ProcedureSceneBase::OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) {
    ProcedureBase::OnLeave(owner, isShutdown);
    if (Framework::EventComponent* events = GameEntry::Event(); events && m_OpenToken)
        events->Unsubscribe(Framework::OpenUIFormSuccessEventArgs::EventId, m_OpenToken);
    // Zero stands for no subscription, so a further leave without an enter does not give the same
    // token back again.
    m_OpenToken = 0;
}

}  // namespace DrelkGame

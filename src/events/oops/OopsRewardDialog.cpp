/*
 * Holds the opener's close action from OnOpen until the close button is tapped, then runs it after
 * the dialog has been told to close.
 */
#include "events/oops/OopsRewardDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace DrelkGame {

void OopsRewardDialog::Awake() {
    BaseDialog::Awake();
    Engine::Ref<OopsRewardDialog> self(this);
    Engine::Transform* close = transform()->Find("Panel/BtnClose");
    if (auto* button = close ? close->gameObject()->GetComponent<Engine::Button>() : nullptr)
        button->onClick().Add([self] {
            if (self) self->OnCloseClick();
        });
}

void OopsRewardDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    const auto* given = std::any_cast<std::shared_ptr<OopsRewardDialogData>>(&userData);
    data = given ? *given : nullptr;
}

void OopsRewardDialog::OnCloseClick() {
    // Moved out before Close, so the action no longer depends on this dialog's member, and a
    // second tap finds no action to run again.
    std::shared_ptr<OopsRewardDialogData> opened = std::move(data);
    Close(true);
    if (opened && opened->OnCloseAction) opened->OnCloseAction();
}

}  // namespace DrelkGame

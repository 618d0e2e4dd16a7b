/*
 * Opens a dialog that demonstrates one booster and describes it. Awake looks up the widgets by
 * path and gets the demo board from BoosterGuideUI::Attach. OnOpen then copies the caller's Data,
 * starts the demo and times the close button. OnClose hands control back through closeAction and
 * puts the board at rest. A widget that was not found stays null, and its step is skipped.
 */
#include "guides/booster/BoosterGuideDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guides/GuideText.h"
#include "guides/booster/BoosterGuideUI.h"

namespace DrelkGame {

// On a null result OnOpen leaves the description text as it was.
const char* BoosterGuideDialog::DescriptionKey(BoosterType type) {
    switch (type) {
        case BoosterType::Gloves:
            return "30538";
        case BoosterType::Rollback:
            return "30539";
        case BoosterType::Fan:
            return "30540";
        case BoosterType::Magnet:
            return "30541";
        default:
            return nullptr;
    }
}

void BoosterGuideDialog::Awake() {
    BaseDialog::Awake();
    GuideLabels(transform(), {{"Panel/Title", "35084"}});
    boosterGuideUI = BoosterGuideUI::Attach(transform()->Find("Panel/DemoHolder"));
    if (Engine::Transform* t = transform()->Find("Panel/BtnClose")) {
        btnClose = t->gameObject();
        if (auto* button = btnClose->GetComponent<Engine::Button>()) {
            Engine::Ref<BoosterGuideDialog> self(this);
            button->onClick().Add([self] {
                if (self) self->OnClickClose();
            });
        }
    }
    if (Engine::Transform* t = transform()->Find("Panel/Desc"))
        boosterDescriptionText = t->gameObject()->GetComponent<Engine::Text>();
}

void BoosterGuideDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // Cleared first, so an opening whose userData holds no Data falls back to Gloves and cannot
    // run the previous caller's action.
    data = {};
    if (const auto* d = std::any_cast<Data>(&userData)) data = *d;
    if (btnClose) btnClose->SetActive(false);
    if (boosterGuideUI) boosterGuideUI->Show(data.type, "guide");
    if (const char* key = DescriptionKey(data.type); key && boosterDescriptionText)
        boosterDescriptionText->SetText(GuideText(key));
    StartCoroutine(DelayAction(kCloseButtonDelay, [this] {
        if (btnClose) btnClose->SetActive(true);
    }));
}

void BoosterGuideDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // Moved out before the call, so one opening runs the action at most once; on shutdown it is
    // dropped without running.
    if (auto action = std::move(data.closeAction); action && !isShutdown) action();
    data.closeAction = nullptr;
    if (boosterGuideUI) boosterGuideUI->Reset();
}

}  // namespace DrelkGame

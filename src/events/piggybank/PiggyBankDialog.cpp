/*
 * Runs two dialogs whose content is copied from a template under the "Panel" child, or under the
 * dialog itself when there is no such child. The bank's dialog prefers a panel already in the
 * form, unpacks the open data and leaves the drawing to the panel. The rules dialog sets its own
 * texts and can close itself after a delay.
 */
#include "events/piggybank/PiggyBankDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "events/EventUi.h"
#include "foundations/asset/AssetUtility.h"

namespace DrelkGame {

namespace {
// Null when there is no parent or the template doesn't load, so callers check the result.
Engine::GameObject* CopyUnder(Engine::GameObject* parent, const char* path) {
    if (!parent) return nullptr;
    auto tpl = AssetUtility::LoadGameobjecSync(path);
    return tpl ? Engine::Instantiate(*tpl, parent->transform(), false) : nullptr;
}
}  // namespace

void PiggyBankDialog::Awake() {
    BaseDialog::Awake();
    panel = gameObject()->GetComponentInChildren<PiggyBankDlgPanel>(true);
    if (!panel) {
        Engine::GameObject* holder = EventUi::Find(transform(), "Panel");
        if (Engine::GameObject* copy =
                CopyUnder(holder ? holder : gameObject(), PiggyBankDlgPanel::TemplatePath))
            panel = copy->GetComponent<PiggyBankDlgPanel>();
    }
    if (!panel) Engine::Log::Error("PiggyBankDialog: no panel template; the dialog closes as it opens");
}

void PiggyBankDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    if (!panel) {
        Close(true);
        return;
    }
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // Only screens more than twice as tall as wide get the top bar: 1080 by 2340 gives 0.46 and
    // shows it, 1080 by 1920 gives 0.56 and hides it. The height test comes first to keep the
    // division off zero.
    EventUi::SetShown(transform(), topBar, h > 0 && w / h < 0.5f);
    std::optional<Data> data;
    // any_cast matches the exact type, so the source must be passed as a std::string; a bare
    // literal would be stored as a const char pointer and match none of the three forms.
    if (const auto* given = std::any_cast<Data>(&userData))
        data = *given;
    else if (const auto* source = std::any_cast<std::string>(&userData))
        data = Data{*source};
    else if (const auto* shared = std::any_cast<std::shared_ptr<Data>>(&userData); shared && *shared)
        data = **shared;
    panel->Open(data);
}

void MoneyBoxTipsDialog::Awake() {
    BaseDialog::Awake();
    Engine::GameObject* holder = EventUi::Find(transform(), "Panel");
    Engine::GameObject* copy = CopyUnder(holder ? holder : gameObject(), TemplatePath);
    if (!copy) Engine::Log::Error("MoneyBoxTipsDialog: no panel template");
    Engine::Transform* t = copy ? copy->transform() : transform();
    EventUi::SetText(t, "Ribbon/Title", EventUi::Localized("30483"));
    EventUi::SetText(t, "Desc", EventUi::Localized("30484"));
    Engine::Ref<MoneyBoxTipsDialog> self(this);
    EventUi::OnClick(t, "BtnClose", [self] {
        if (self) self->OnCloseClick();
    });
}

void MoneyBoxTipsDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    bool autoClose = false;
    if (const auto* data = std::any_cast<MoneyBoxTipsDialogData>(&userData)) autoClose = data->autoClose;
    if (const auto* flag = std::any_cast<bool>(&userData)) autoClose = *flag;
    if (!autoClose) return;
    // The dialog may be gone before the 3 seconds are over, hence the checked reference.
    Engine::Ref<MoneyBoxTipsDialog> self(this);
    StartCoroutine(DelayAction(3.0f, [self] {
        if (self) self->Close(true);
    }));
}

void MoneyBoxTipsDialog::OnCloseClick() {
    Close(true);
}

}  // namespace DrelkGame

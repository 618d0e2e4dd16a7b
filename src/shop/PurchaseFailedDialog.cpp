/*
 * Fills the failed-purchase notice with localized texts and wires its close button, both in Awake.
 * Reflect may replace the button's path, so it has to run before Awake. A missing text is passed
 * over, while a missing button is logged, since OnClickClose is then not wired to a click.
 */
#include "shop/PurchaseFailedDialog.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"

namespace DrelkGame {

void PurchaseFailedDialog::Reflect(Engine::FieldVisitor& v) {
    v.Field("close", m_ClosePath);
}

void PurchaseFailedDialog::Awake() {
    BaseDialog::Awake();
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    // Without the localization component the key itself becomes the text, so the title would read
    // 30160.
    for (auto [path, key] : {std::pair{"Panel/Title", "30160"}, std::pair{"Panel/Context", "30162"}})
        if (Engine::Transform* t = transform()->Find(path))
            if (auto* text = t->gameObject()->GetComponent<Engine::Text>())
                text->SetText(localization ? localization->GetString(key) : std::string(key));
    Engine::Transform* t = transform()->Find(m_ClosePath);
    auto* button = t ? t->gameObject()->GetComponent<Engine::Button>() : nullptr;
    if (!button) {
        Engine::Log::Warning(Engine::Str("PurchaseFailedDialog: no button '", m_ClosePath, "'"));
        return;
    }
    // The handler tests its Ref first, so a click after the dialog is gone does nothing.
    Engine::Ref<PurchaseFailedDialog> self(this);
    button->onClick().Add([self] {
        if (self) self->OnClickClose();
    });
}

void PurchaseFailedDialog::OnClickClose() {
    Close();
}

}  // namespace DrelkGame

/*
 * Hosts the season panel inside a form: Awake finds or builds the panel, and OnOpen and OnClose
 * pass the form's events on to it. The open data is unpacked here, so the panel receives a plain
 * value.
 */
#include "events/season/VelmoraSeasonDialog.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "events/EventUi.h"
#include "foundations/asset/AssetUtility.h"

namespace DrelkGame {

void VelmoraSeasonDialog::Awake() {
    UGuiForm::Awake();
    panel = gameObject()->GetComponentInChildren<VelmoraSeasonUI>(true);
    if (panel) return;
    Engine::GameObject* holder = EventUi::Find(transform(), "Panel");
    if (!holder) holder = gameObject();
    if (auto tpl = AssetUtility::LoadGameobjecSync(VelmoraSeasonUI::TemplatePath))
        if (Engine::GameObject* copy = Engine::Instantiate(*tpl, holder->transform(), false)) {
            // Anchors at the holder's corners with no extra size make the copy fill the holder at
            // whatever size it has.
            auto* rect = copy->rectTransform();
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetSizeDelta({0, 0});
            rect->SetAnchoredPosition({0, 0});
            panel = copy->GetComponent<VelmoraSeasonUI>();
        }
    if (!panel) Engine::Log::Error("VelmoraSeasonDialog: no panel template; the screen closes as it opens");
}

void VelmoraSeasonDialog::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Awake may have ended without a panel, so the form closes itself here instead of staying up
    // empty.
    if (!panel) {
        Close(true);
        return;
    }
    // Open data of another type, or none, leaves the defaults: source 0, no animation and no close
    // callback.
    Data data;
    if (const auto* shared = std::any_cast<std::shared_ptr<Data>>(&userData); shared && *shared)
        data = **shared;
    else if (const auto* given = std::any_cast<Data>(&userData))
        data = *given;
    panel->OnOpen(data);
}

void VelmoraSeasonDialog::OnClose(bool isShutdown, const std::any& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    if (panel) panel->OnClose(isShutdown);
}

}  // namespace DrelkGame

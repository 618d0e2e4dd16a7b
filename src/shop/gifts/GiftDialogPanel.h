#pragma once
// What the gift dialogs (new player gift, discount store) and their panels share when they wake:
// the panel under their panel root, made from its template when the layout holds none, and the
// buttons bound to their owner.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "foundations/asset/AssetUtility.h"

namespace DrelkGame::GiftDialogPanel {

// Null, with a log line naming `dialog`, when neither the layout nor the template gives one.
template <class Panel>
Panel* FindOrMake(Engine::GameObject& root, const char* dialog) {
    Panel* panel = root.GetComponentInChildren<Panel>(true);
    if (!panel)
        if (auto tpl = AssetUtility::LoadGameobjecSync(Panel::TemplatePath))
            if (Engine::GameObject* copy = Engine::Instantiate(*tpl, root.transform(), false))
                panel = copy->GetComponent<Panel>();
    if (!panel)
        Engine::Log::Error(std::string(dialog) + ": no panel template; the dialog closes as it opens");
    return panel;
}

// `onClick` runs only while `owner` lives.
template <class Owner>
void BindButton(Engine::GameObject* button, Owner* owner, void (Owner::*onClick)()) {
    auto* b = button ? button->GetComponent<Engine::Button>() : nullptr;
    if (!b) return;
    Engine::Ref<Owner> self(owner);
    b->onClick().Add([self, onClick] {
        if (self) (self.get()->*onClick)();
    });
}

}  // namespace DrelkGame::GiftDialogPanel

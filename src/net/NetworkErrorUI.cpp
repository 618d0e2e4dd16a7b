/*
 * Binds the panel's two buttons to their handlers when it wakes; a button the scene lacks is
 * skipped.
 */
#include "net/NetworkErrorUI.h"

#include "engine/ui/Button.h"

namespace DrelkGame {

void NetworkErrorUI::Awake() {
    if (!s_Instance) s_Instance = this;
    Engine::Ref<NetworkErrorUI> self(this);
    auto bind = [&](const char* path, void (NetworkErrorUI::*handler)()) {
        Engine::Transform* t = transform()->Find(path);
        auto* button = t ? t->gameObject()->GetComponent<Engine::Button>() : nullptr;
        if (button)
            button->onClick().Add([self, handler] {
                if (self) (self.get()->*handler)();
            });
    };
    bind(kCloseButton, &NetworkErrorUI::OnClickCloseBtn);
    bind(kAgainButton, &NetworkErrorUI::OnClickAgainBtn);
}

void NetworkErrorUI::OnClickAgainBtn() {
    // Hidden before the retry runs, so a retry that shows the panel again on the spot keeps it
    // shown.
    Hide();
    if (m_Retry) m_Retry();
}

}  // namespace DrelkGame

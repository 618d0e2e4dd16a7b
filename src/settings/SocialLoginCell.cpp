/*
 * Shows or hides its own button by the sign-in state and passes clicks to the login engine.
 */
#include "settings/SocialLoginCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundations/constant/Constant.h"
#include "net/UserLoginEngine.h"
#include "player/proxy/UserProxy.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

void SocialLoginCell::Awake() {
    // Subscribed until OnDestroy, not just while visible: the handler hides this very object and
    // must still hear the sign-out that shows it again.
    EventManager::Instance().AddEventListener(Constant::Event::UserLoginStatusChanged,
                                              EventDelegate(this, &SocialLoginCell::RefreshVisibility));
    // Sets the first state by hand, since no event may come.
    RefreshVisibility({});
    if (auto* button = gameObject()->GetComponent<Engine::Button>()) {
        Engine::Ref<SocialLoginCell> self(this);
        button->onClick().Add([self] {
            if (self) self->OnClick();
        });
    }
}

void SocialLoginCell::OnDestroy() {
    // The delegate is built anew and has to name the same object and method as in Awake.
    EventManager::Instance().RemoveEventListener(Constant::Event::UserLoginStatusChanged,
                                                 EventDelegate(this, &SocialLoginCell::RefreshVisibility));
}

void SocialLoginCell::RefreshVisibility(const EventArgs&) {
    auto user = ProxyManager::userProxy();
    // Without a user proxy the button is shown.
    gameObject()->SetActive(!(user && user->IsLoginUser()));
}

void SocialLoginCell::OnClick() {
    UserLoginEngine::Login(UserLoginEngine::LoginEngineTypeFaceBook, kSourceSettings, nullptr);
}

}  // namespace DrelkGame

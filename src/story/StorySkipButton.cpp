/*
 * Turns show and hide events into the visibility of its own object, and a press into a click event
 * that the talk screen listens for. Awake subscribes and OnDestroy unsubscribes with the same
 * owner and keys.
 */
#include "story/StorySkipButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"

namespace DrelkGame {

void StorySkipButton::Awake() {
    Engine::Ref<StorySkipButton> self(this);
    if (auto* b = GetComponent<Engine::Button>())
        b->onClick().Add([self] {
            if (self) self->OnClickButton();
        });
    auto& events = EventManager::Instance();
    events.AddEventListener(Constant::Event::StorySkipButtonShow,
                            EventDelegate(this, "Show", [self](const EventArgs&) {
                                if (self) self->Show(true);
                            }));
    events.AddEventListener(Constant::Event::StorySkipButtonHide,
                            EventDelegate(this, "Hide", [self](const EventArgs&) {
                                if (self) self->Show(false);
                            }));
    // Hidden until a show event arrives, so the listeners have to be reached while the object is
    // inactive.
    gameObject()->SetActive(false);
}

void StorySkipButton::OnDestroy() {
    auto& events = EventManager::Instance();
    // The handler is empty because this delegate serves for lookup; the owner and key have to
    // match those used in Awake.
    events.RemoveEventListener(Constant::Event::StorySkipButtonShow,
                               EventDelegate(this, "Show", [](const EventArgs&) {}));
    events.RemoveEventListener(Constant::Event::StorySkipButtonHide,
                               EventDelegate(this, "Hide", [](const EventArgs&) {}));
}

void StorySkipButton::Show(bool show) {
    gameObject()->SetActive(show);
}

void StorySkipButton::OnClickButton() {
    EventManager::Instance().NotifyEvent(Constant::Event::StorySkipButtonClick, {});
}

}  // namespace DrelkGame

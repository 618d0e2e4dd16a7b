/*
 * Shows or hides a button on an event and, on a click, leaves the story scene. The button starts
 * hidden and waits for StoryBackButtonShow, whose first argument says whether to show it.
 * ClickBackBtn starts the black transition, resets the replay id and asks for the directory panel.
 */
#include "story/StoryBackButton.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/SceneTransition.h"
#include "story/StoryCharacterCatalog.h"

namespace DrelkGame {

void StoryBackButton::Reflect(Engine::FieldVisitor& v) {
    v.Field("btnBack", btnBack);
}

// With an empty btnBack the target is this object itself, which Show then switches on and off
// whole.
Engine::GameObject* StoryBackButton::Back() const {
    if (btnBack.empty()) return gameObject();
    Engine::Transform* t = transform()->Find(btnBack);
    return t ? t->gameObject() : nullptr;
}

void StoryBackButton::Awake() {
    Engine::Ref<StoryBackButton> self(this);
    if (Engine::GameObject* go = Back())
        if (auto* b = go->GetComponent<Engine::Button>())
            b->onClick().Add([self] {
                if (self) self->ClickBackBtn();
            });
    EventManager::Instance().AddEventListener(Constant::Event::StoryBackButtonShow,
                                              EventDelegate(this, "Show", [self](const EventArgs& args) {
                                                  // An event with no argument, or whose first one is
                                                  // not exactly a bool, is ignored: an int 1 does not
                                                  // show the button.
                                                  if (!self || args.empty()) return;
                                                  if (const bool* show = std::any_cast<bool>(&args[0]))
                                                      self->Show(*show);
                                              }));
    // The listener is already added, so the event can bring the button back even when this very
    // object is the one switched off.
    Show(false);
}

void StoryBackButton::OnDestroy() {
    // Owner and name must match the pair given in Awake.
    EventManager::Instance().RemoveEventListener(Constant::Event::StoryBackButtonShow,
                                                 EventDelegate(this, "Show", [](const EventArgs&) {}));
}

void StoryBackButton::Show(bool show) {
    if (Engine::GameObject* go = Back()) go->SetActive(show);
}

void StoryBackButton::ClickBackBtn() {
    ISceneSwitcher* switcher = ISceneSwitcher::Current();
    if (SceneTransition* transition = SceneTransition::Instance())
        transition->PerformBlackTransition(
            Constant::Config::DressUpScene, 0.0f, [switcher](const std::string& key) {
                if (switcher)
                    switcher->SwitchScene(key, true, false, false, Constant::Config::StoryScene, -1);
            });
    // This and the event stand outside the callback, so they run with or without a transition.
    StoryCharacterCatalog::ReplayChapterId = -1;
    EventManager::Instance().NotifyEvent(Constant::Event::StoryDirsytemPanelShow, {});
}

}  // namespace DrelkGame

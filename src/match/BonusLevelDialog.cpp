/*
 * Ties the offer's widgets to the request handed over by the screen that opened it. OnInit hooks
 * up the two buttons, OnOpen replaces the request in data and writes the level number, and a press
 * runs the matching action of that request and closes the form. A missing request is allowed for
 * throughout: the level then shows as 0, tracking gets an empty source and a press just closes the
 * form.
 */
#include "match/BonusLevelDialog.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/ui/UIExtension.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

void BonusLevelDialog::OnInit(const std::any& userData) {
    BaseDialog::OnInit(userData);
    // Each listener tests this reference before it calls the handler, so a click is ignored once
    // the reference is empty. A path or Button that can't be found leaves its listener out without
    // an error.
    Engine::Ref<BonusLevelDialog> self(this);
    auto bind = [&](const char* path, void (BonusLevelDialog::*handler)()) {
        if (Engine::Transform* found = transform()->Find(path))
            if (auto* button = found->gameObject()->GetComponent<Engine::Button>())
                button->onClick().Add([self, handler] {
                    if (self) (self.get()->*handler)();
                });
    };
    bind(playButton, &BonusLevelDialog::OnPlayButtonPressed);
    bind(closeButton, &BonusLevelDialog::OnCloseButtonPressed);
}

void BonusLevelDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // Cleared first, so a reopened form can't keep the last request when userData holds neither
    // type. A shared pointer is shared with the caller, while a plain value is copied.
    data = nullptr;
    if (auto* p = std::any_cast<std::shared_ptr<LevelGoalDialogData>>(&userData)) data = *p;
    if (auto* p = std::any_cast<LevelGoalDialogData>(&userData))
        data = std::make_shared<LevelGoalDialogData>(*p);
    const int level = data ? data->levelNum : 0;
    if (Engine::Transform* found = transform()->Find(levelText))
        if (auto* text = found->gameObject()->GetComponent<Engine::Text>())
            if (auto* localization = Framework::Components::Get<Framework::LocalizationComponent>())
                text->SetText(localization->GetString("20051") + " " + std::to_string(level));
    GameEventTracker::TrackGameEntrance(data ? data->source : std::string(), "show", std::to_string(level),
                                        "");
}

void BonusLevelDialog::OnPlayButtonPressed() {
    // Kept: the action may open the next screen before this form goes.
    std::shared_ptr<LevelGoalDialogData> request = data;
    if (request && request->playAction) request->playAction();
    UIExtension::CloseUIForm(UIExtension::UI(), this);
}

void BonusLevelDialog::OnCloseButtonPressed() {
    // The local copy keeps the request alive while the form closes, since closeAction is read
    // after that.
    std::shared_ptr<LevelGoalDialogData> request = data;
    UIExtension::CloseUIForm(UIExtension::UI(), this);
    if (request && request->closeAction) request->closeAction();
}

}  // namespace DrelkGame

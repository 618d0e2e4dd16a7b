/*
 * Fills a one-line feedback form, slides it up into view and closes it on the first press. OnOpen
 * copies the opener's data into viewModel, sets text and icon, then starts the slide. OnUpdate
 * polls for a press each frame and hands over to OnClickClose, which ends the form and runs the
 * opener's action at most once per opening.
 */
#include "home/tasks/TaskFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

namespace {

constexpr float kHiddenY = -100.0f;
constexpr float kShownY = 28.0f;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

// The name "-1.0" counts as no icon, like an empty one. A name "smile" gives
// "atlas/HomePage:smile".
std::string TaskFeedback::IconKey(const std::string& spriteName) {
    if (spriteName.empty() || spriteName == "-1.0") return kDefaultIcon;
    return kIconAtlas + spriteName;
}

void TaskFeedback::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Cleared on each opening, since OnClickClose leaves the flag set and a form opened again
    // would ignore presses.
    m_Closing = false;
    viewModel = {};
    if (auto* data = std::any_cast<TaskFeedbackData>(&userData))
        viewModel = *data;
    else
        Engine::Log::Warning("TaskFeedback: opened without a feedback line");
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform()->Find(kContainView));
    if (rect) rect->SetAnchoredPosition({0.0f, kHiddenY});
    if (Engine::Transform* t = transform()->Find(kContentLab))
        if (auto* text = t->gameObject()->GetComponent<Engine::Text>()) {
            auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
            if (localization && localization->GetLanguage() == Framework::Language::Japanese)
                text->SetResizeTextMinSize(13);
            text->SetText(viewModel.text);
        }
    if (Engine::Transform* t = transform()->Find(kIcon))
        if (auto* icon = t->gameObject()->GetComponent<Engine::Image>()) {
            // A name that resolves to no sprite falls back to the default icon, so a wrong key
            // does not leave the image blank.
            auto sprite = Engine::UIAssetResolver::ResolveSprite(IconKey(viewModel.SpriteName));
            icon->SetSprite(sprite ? sprite : Engine::UIAssetResolver::ResolveSprite(kDefaultIcon));
        }
    if (rect) {
        // The tween's callbacks hold a Ref and test it on each call, so a form that goes away
        // during the slide is not touched.
        Engine::Ref<Engine::RectTransform> target(rect);
        Engine::Tween::To([target] { return target ? target->anchoredPosition().y : kShownY; },
                          [target](float y) {
                              if (target) target->SetAnchoredPosition({target->anchoredPosition().x, y});
                          },
                          kShownY, kSlideSeconds)
            .SetTarget(rect);
    }
}

void TaskFeedback::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    const bool pressed =
        Engine::Input::GetMouseButtonDown(0) ||
        (Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began);
    if (pressed) OnClickClose();
}

void TaskFeedback::OnClickClose() {
    if (m_Closing) return;
    // Set before closing, so a second press or a call made during the close returns at the guard
    // above.
    m_Closing = true;
    // The action may open the next form; it runs once this one is gone.
    auto closeBlock = std::move(viewModel.closeBlock);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    viewModel.closeBlock = nullptr;
    UIExtension::CloseUIForm(UIExtension::UI(), this);
    if (closeBlock) closeBlock();
}

}  // namespace DrelkGame

/*
 * Connects the two dialog buttons to handlers that hide the dialog, and lets start-up continue
 * through the HideBlock callback that Hide runs. Awake binds the buttons, and Start claims the
 * shared instance and creates its counter, so the static entry points find a dialog only after
 * Start has run. Both buttons go through Hide, which is why either one releases a waiting
 * start-up.
 */
#include "boot/version/NewVersionDialog.h"

#include <exception>
#include <utility>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "foundations/time/TimeUtility.h"
#include "foundations/util/UiHelperExtensions.h"
#include "services/ServiceLocator.h"
#include "services/native/NativeHelper.h"

namespace DrelkGame {

void NewVersionDialog::Reflect(Engine::FieldVisitor& v) {
    v.Field("closeButton", m_CloseButtonPath);
    v.Field("startButton", m_StartButtonPath);
}

void NewVersionDialog::Awake() {
    Engine::Ref<NewVersionDialog> self(this);
    // The click handler holds a Ref and tests it, so a click after the dialog is gone does
    // nothing. A missing button is only logged, and the other one is still bound.
    auto bind = [this, self](const std::string& path, void (NewVersionDialog::*handler)()) {
        Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
        auto* button = t ? t->gameObject()->GetComponent<Engine::Button>() : nullptr;
        if (!button) {
            Engine::Log::Warning(Engine::Str("NewVersionDialog: no button at '", path, "'"));
            return;
        }
        button->onClick().Add([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    bind(m_CloseButtonPath, &NewVersionDialog::OnClickCloseBtn);
    bind(m_StartButtonPath, &NewVersionDialog::OnClickStart);
}

void NewVersionDialog::Start() {
    // A later dialog object returns here without a counter while the first one still exists.
    if (s_Instance) return;
    s_Instance = this;
    OpenCounter = std::make_unique<DailyCounter>(keyCheckNewVersionDialogOpen, true, false);
}

void NewVersionDialog::Show() {
    gameObject()->SetActive(true);
    for (size_t i = 0; i < gameObject()->childCount(); ++i)
        if (Engine::GameObject* child = gameObject()->child(i)) child->SetActive(true);
}

void NewVersionDialog::Hide() {
    for (size_t i = 0; i < gameObject()->childCount(); ++i)
        if (Engine::GameObject* child = gameObject()->child(i)) child->SetActive(false);
    // Emptied before it is called, so a block that hides the dialog again does not run twice, and
    // one that sets a new HideBlock keeps it for the next Hide.
    if (auto block = std::exchange(HideBlock, nullptr)) block();
}

void NewVersionDialog::OnClickCloseBtn() {
    Hide();
    // Midnight rather than the moment of the click, so closes on the same day store the same
    // value, as decimal text.
    const int64_t midnight = TimeUtility::ToUnixSeconds(TimeUtility::GetTodayMidnight());
    Engine::Preferences::SetString(keyLastClickCancelTimeStamp, std::to_string(midnight));
}

void NewVersionDialog::OnClickStart() {
    // Hiding comes first, so a waiting start-up goes on before the data's action runs and the
    // store page opens.
    Hide();
    if (data && data->OnClickStartBtn) data->OnClickStartBtn();
    // The native side opens the store page; nothing comes back.
    Services::ServiceLocator::Native().OpenStorePage();
}

void NewVersionDialog::CheckUpdate(std::function<void()> Completion) {
    // Runs before the instance is looked up, so the caller gets its answer even when the check
    // cannot be counted.
    if (Completion) Completion();
    NewVersionDialog* instance = Instance();
    if (!instance || !instance->OpenCounter) {
        Engine::Log::Error("NewVersionDialog: no dialog in the scene; the update check is not counted");
        return;
    }
    instance->OpenCounter->Increase();
}

void NewVersionDialog::ShowForStartUp(std::function<void()> continueStartUp) {
    NewVersionDialog* instance = Instance();
    if (!instance) {
        Engine::Log::Error(
            "NewVersionDialog: no dialog in the scene to recommend the update; start-up goes on");
        if (continueStartUp) continueStartUp();
        return;
    }
    if (continueStartUp) {
        // Whatever a caller set before still runs, first.
        instance->HideBlock = [before = std::move(instance->HideBlock), next = std::move(continueStartUp)] {
            if (before) before();
            next();
        };
    }
    instance->Show();
}

bool NewVersionDialog::IsUpdateRecommended(int32_t recommendedAppVersion) {
    // Strictly below: with 12 recommended, version 11 gives true and version 12 gives false.
    return UiHelperExtensions::GetAppVersionNumber() < recommendedAppVersion;
}

}  // namespace DrelkGame

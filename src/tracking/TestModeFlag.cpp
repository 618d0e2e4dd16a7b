/*
 * Reads and writes the test-mode flag in the setting store and lets the debug dialog open only
 * while it is set. The flag is read afresh on each query, so a change counts from the next call.
 */
#include "tracking/TestModeFlag.h"

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

bool TestModeFlag::ReadTestMode() {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    // No setting component counts as test mode off.
    return settings && settings->GetBool(Key, false);
}

void TestModeFlag::SetTestMode(bool value) {
    if (auto* settings = Framework::Components::Get<Framework::SettingComponent>())
        settings->SetBool(Key, value);
}

bool DebugDialogGate::Open() {
    if (!TestModeFlag::ReadTestMode()) {
        Engine::Log::Warning("DebugDialog: test mode is off; the dialog stays closed");
        return false;
    }
    // True only if the UI returned a value for the form; a false result can therefore also occur
    // with test mode on.
    return UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::DebugDialog, {}, true, false).has_value();
}

}  // namespace DrelkGame

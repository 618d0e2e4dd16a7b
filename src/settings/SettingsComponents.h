#pragma once
// Registers the settings area's components (its dialogs) with the engine's component registry.
namespace DrelkGame {
void RegisterSettingsComponents();
}

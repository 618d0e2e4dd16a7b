#include "settings/SettingsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "settings/LoginFailDialog.h"
#include "settings/LoginReplaceUserDataDialog.h"

namespace DrelkGame {

void RegisterSettingsComponents() {
    Engine::ComponentRegistry::Register<LoginFailDialog>("LoginFailDialog");
    Engine::ComponentRegistry::Register<LoginReplaceUserDataDialog>("LoginReplaceUserDataDialog");
}

}  // namespace DrelkGame

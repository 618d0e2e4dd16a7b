#include "settings/SettingsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "settings/CloseAccountSuccessDialog.h"
#include "settings/CloseAccountTipsDialog.h"
#include "settings/LoginFailDialog.h"
#include "settings/LoginReplaceUserDataDialog.h"
#include "settings/SettingDialog.h"
#include "settings/SettingLanguageDialog.h"
#include "settings/SocialLoginCell.h"

namespace DrelkGame {

void RegisterSettingsComponents() {
    Engine::ComponentRegistry::Register<LoginFailDialog>("LoginFailDialog");
    Engine::ComponentRegistry::Register<LoginReplaceUserDataDialog>("LoginReplaceUserDataDialog");
    Engine::ComponentRegistry::Register<SettingDialog>("SettingDialog");
    Engine::ComponentRegistry::Register<SettingLanguageDialog>("SettingLanguageDialog");
    Engine::ComponentRegistry::Register<SocialLoginCell>("SocialLoginCell");
    Engine::ComponentRegistry::Register<CloseAccountTipsDialog>("CloseAccountTipsDialog");
    Engine::ComponentRegistry::Register<CloseAccountSuccessDialog>("CloseAccountSuccessDialog");
}

}  // namespace DrelkGame

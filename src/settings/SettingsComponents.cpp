/*
 * Binds string keys to the component classes of the settings area in the engine's registry, in a
 * single function that holds no state of its own.
 */
#include "settings/SettingsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "settings/CloseAccountSuccessDialog.h"
#include "settings/CloseAccountTipsDialog.h"
#include "settings/EmailGatherDialog.h"
#include "settings/LoginFailDialog.h"
#include "settings/LoginReplaceUserDataDialog.h"
#include "settings/SettingDialog.h"
#include "settings/SettingLanguageDialog.h"
#include "settings/SocialLoginCell.h"
#include "settings/localization/LocalizationForUndeal.h"
#include "settings/localization/LocalizationText.h"
#include "settings/localization/TrailerTitle.h"
#include "settings/localization/UIImageLocalization.h"
#include "settings/localization/UITTFLocalization.h"

namespace DrelkGame {

// Each key is a literal written apart from its class, so renaming a class in code leaves the key
// as it was, and the compiler does not notice when the two differ. A new component needs both its
// include above and a line here.
void RegisterSettingsComponents() {
    Engine::ComponentRegistry::Register<LoginFailDialog>("LoginFailDialog");
    Engine::ComponentRegistry::Register<LoginReplaceUserDataDialog>("LoginReplaceUserDataDialog");
    Engine::ComponentRegistry::Register<SettingDialog>("SettingDialog");
    Engine::ComponentRegistry::Register<SettingLanguageDialog>("SettingLanguageDialog");
    Engine::ComponentRegistry::Register<SocialLoginCell>("SocialLoginCell");
    Engine::ComponentRegistry::Register<CloseAccountTipsDialog>("CloseAccountTipsDialog");
    Engine::ComponentRegistry::Register<CloseAccountSuccessDialog>("CloseAccountSuccessDialog");
    Engine::ComponentRegistry::Register<EmailGatherDialog>("EmailGatherDialog");
    // From here on the entries are the localization components, which are not dialogs but share
    // the same registry.
    Engine::ComponentRegistry::Register<LocalizationText>("LocalizationText");
    Engine::ComponentRegistry::Register<LocalizationForUndeal>("LocalizationForUndeal");
    Engine::ComponentRegistry::Register<UIImageLocalization>("UIImageLocalization");
    Engine::ComponentRegistry::Register<UITTFLocalization>("UITTFLocalization");
    Engine::ComponentRegistry::Register<TrailerTitle>("TrailerTitle");
}

}  // namespace DrelkGame

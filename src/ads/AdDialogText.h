#pragma once
// The ads dialogs' texts: keys of the localization dictionary.
#include <string>

#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"

namespace DrelkGame::AdDialogText {

inline std::string Get(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

}  // namespace DrelkGame::AdDialogText

#pragma once
// Dictionary texts of the home page and its dialogs.
#include <string>

#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"

namespace DrelkGame::HomeText {

inline std::string Localized(const std::string& key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : key;
}

}  // namespace DrelkGame::HomeText

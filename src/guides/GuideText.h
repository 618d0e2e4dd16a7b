#pragma once
// The dictionary's text of a key, or the key itself outside a running framework.
#include <string>

#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"

namespace DrelkGame {

inline std::string GuideText(const std::string& key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : key;
}

inline Framework::Language GuideLanguage() {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetLanguage() : Framework::Language::English;
}

}  // namespace DrelkGame

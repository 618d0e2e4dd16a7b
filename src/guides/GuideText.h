#pragma once
// The dictionary's text of a key, or the key itself outside a running framework.
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"

namespace DrelkGame {

inline std::string GuideText(const std::string& key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : key;
}

// The template's words from the dictionary, by object path and key; without a dictionary the
// template's own words stay.
inline void GuideLabels(Engine::Transform* root,
                        std::initializer_list<std::pair<const char*, const char*>> labels) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    if (!localization || !root) return;
    for (const auto& [path, key] : labels)
        if (Engine::Transform* t = root->Find(path))
            if (auto* text = t->gameObject()->GetComponent<Engine::Text>())
                text->SetText(localization->GetString(key));
}

inline Framework::Language GuideLanguage() {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetLanguage() : Framework::Language::English;
}

}  // namespace DrelkGame

/*
 * Gives the continue cells two lookups, a localized string and a text component by path, both of
 * which tolerate a missing target.
 */
#include "events/ActivityContinueCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"

namespace DrelkGame {

std::string ActivityContinueCell::Localized(const std::string& key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : key;
}

Engine::Text* ActivityContinueCell::TextAt(const std::string& path) const {
    Engine::Transform* t = path.empty() ? transform() : transform()->Find(path);
    // Null covers both a path that leads nowhere and an object without a Text, so callers check
    // once.
    return t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
}

}  // namespace DrelkGame

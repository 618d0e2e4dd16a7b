/*
 * Turns a raw text and a localization id into the text to show; the component is fetched on every
 * call, so nothing is cached here.
 */
#include "story/StoryLocalization.h"

#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"

namespace DrelkGame {

std::string StoryLocalization::Text(const std::string& raw, int32_t localizationId) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    if (!localization || localizationId <= 0) return raw;
    return localization->GetString(std::to_string(localizationId));
}

}  // namespace DrelkGame

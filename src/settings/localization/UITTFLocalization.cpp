/*
 * Start remembers the text's own font, subscribes to language changes and applies the font once by
 * hand. Each later event runs ApplyFont again, which picks the language's font or goes back to the
 * remembered one.
 */
#include "settings/localization/UITTFLocalization.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "foundations/constant/Constant.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "settings/localization/SupportedLanguages.h"
#include "shell/event/EventManager.h"

namespace DrelkGame {

void UITTFLocalization::Start() {
    text = gameObject()->GetComponent<Engine::Text>();
    // Must be read before the first ApplyFont, which overwrites the font name; read later, a
    // language's font could be taken for the default.
    if (text) defaultFont = text->fontName();
    EventManager::Instance().AddEventListener(Constant::Event::LanguageChangeSuccess,
                                              EventDelegate(this, &UITTFLocalization::ApplyFont));
    m_Started = true;
    ApplyFont({});
}

void UITTFLocalization::OnDestroy() {
    // Without Start no handler was added, and asking to remove one could log an error.
    if (!m_Started) return;
    EventManager::Instance().RemoveEventListener(Constant::Event::LanguageChangeSuccess,
                                                 EventDelegate(this, &UITTFLocalization::ApplyFont));
}

void UITTFLocalization::ApplyFont(const EventArgs&) {
    if (!text) return;
    try {
        auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
        const char* chosen =
            localization ? SupportedLanguages::FontFor(localization->GetLanguage()) : nullptr;
        // Empty means that no special font was chosen and the default is in use.
        fontPath = chosen ? chosen : "";
        text->SetFontName(chosen ? fontPath : defaultFont);
    } catch (const std::exception& e) {
        Engine::Log::Warning(Engine::Str("UITTFLocalization: ", e.what()));
    }
}

}  // namespace DrelkGame

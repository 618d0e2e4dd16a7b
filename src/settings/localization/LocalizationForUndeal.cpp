/*
 * Shows a dictionary text, with its placeholders filled, in the text component of its own object.
 * Reflect loads the key and the replacements, Awake finds the component and Start subscribes to
 * the language change. Each of these later steps, like a new key, ends in Refresh, which builds
 * the string anew from the dictionary. OnDestroy undoes the subscription.
 */
#include "settings/localization/LocalizationForUndeal.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "foundations/constant/Constant.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/event/EventManager.h"

namespace DrelkGame {

// The template writes the replacements as [{"holder": "{num}", "placement": "30"}, ...].
void LocalizationForUndeal::Reflect(Engine::FieldVisitor& v) {
    v.Field("localizationKey", localizationKey);
    // The JSON mirror is filled before the field is visited when writing and unpacked after it
    // when reading, so the order around the visit matters.
    if (!v.reading()) {
        m_ReplaceJson = nlohmann::json::array();
        for (const StrReplace& r : replaceList)
            m_ReplaceJson.push_back({{"holder", r.holder}, {"placement", r.placement}});
    }
    v.Field("replaceList", m_ReplaceJson);
    if (v.reading()) {
        replaceList.clear();
        if (m_ReplaceJson.is_array())
            for (const auto& r : m_ReplaceJson) {
                // Entries that are not objects are dropped, but an object without a text holder
                // stays with an empty one, and GetReplacedString then gives no text at all.
                if (!r.is_object()) continue;
                StrReplace item;
                if (r.contains("holder") && r["holder"].is_string())
                    item.holder = r["holder"].get<std::string>();
                if (r.contains("placement") && r["placement"].is_string())
                    item.placement = r["placement"].get<std::string>();
                replaceList.push_back(std::move(item));
            }
    }
}

void LocalizationForUndeal::Awake() {
    // One text component on the object serves as both kinds the design names.
    uiText = gameObject()->GetComponent<Engine::Text>();
    meshText = nullptr;
    // A form opened mid-frame is drawn before its Start: show the key's text from the first drawing.
    Refresh();
}

void LocalizationForUndeal::Start() {
    EventManager::Instance().AddEventListener(Constant::Event::LanguageChangeSuccess,
                                              EventDelegate(this, &LocalizationForUndeal::OnLanguageChanged));
    isListening = true;
    Refresh();
}

void LocalizationForUndeal::OnDestroy() {
    // An object destroyed before its Start has no listener to remove.
    if (!isListening) return;
    EventManager::Instance().RemoveEventListener(
        Constant::Event::LanguageChangeSuccess,
        EventDelegate(this, &LocalizationForUndeal::OnLanguageChanged));
    isListening = false;
}

void LocalizationForUndeal::OnLanguageChanged(const EventArgs&) {
    Refresh();
}

void LocalizationForUndeal::SetLocalizationKey(const std::string& key) {
    localizationKey = key;
    Refresh();
}

std::optional<std::string> LocalizationForUndeal::GetReplacedString() const {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    if (!localization || localizationKey.empty()) return std::nullopt;
    std::string text = localization->GetString(localizationKey);
    // Each replacement works on the result of the one before, so a later holder can match inside
    // an earlier placement.
    for (const StrReplace& r : replaceList) {
        if (r.holder.empty()) return std::nullopt;
        std::string out;
        size_t from = 0;
        // The search resumes behind the holder, so a placement that contains its own holder is not
        // expanded again. With "{num}" and "30", "Win {num}!" matches at 4, gives "Win 30", and
        // the tail from 9 adds "!".
        for (size_t at; (at = text.find(r.holder, from)) != std::string::npos; from = at + r.holder.size())
            out.append(text, from, at - from).append(r.placement);
        out.append(text, from);
        text = std::move(out);
    }
    return text;
}

void LocalizationForUndeal::Refresh() {
    for (Engine::Text* target : {uiText, meshText}) {
        if (!target) continue;
        // With no string to show, the component keeps the text it has.
        if (std::optional<std::string> text = GetReplacedString()) target->SetText(*text);
    }
}

}  // namespace DrelkGame

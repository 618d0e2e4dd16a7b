/*
 * Asks the server for its texts in the current language, keeps the list in one static store and
 * builds display strings from it. RequestLocalization posts the request, from_json checks and
 * reads the answer, and the success callback stores the list before it sends the event.
 * LocalizationTxt then takes its text through GetServerText and fills in the placeholders. Until a
 * list has arrived, models show their own text.
 */
#include "settings/localization/ServerLocalizationStore.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "foundations/constant/Constant.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "net/NetManager.h"
#include "net/NetResponse.h"
#include "shell/event/EventManager.h"

namespace DrelkGame::ServerTexts {

namespace {

// A missing or null field counts as no text, while a field of another kind throws and so refuses
// the whole answer.
std::optional<std::string> OptionalText(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw std::invalid_argument(std::string("\"") + name + "\" is not a text");
    return it->get<std::string>();
}

}  // namespace

void from_json(const nlohmann::json& j, ServerLocalizationListData& d) {
    if (!j.is_object()) throw std::invalid_argument("the data is not an object");
    auto list = j.find("localization");
    if (list == j.end() || list->is_null()) return;
    if (!list->is_array()) throw std::invalid_argument("\"localization\" is not a list");
    // The list is built aside and moved into d only at the end, so a throw halfway leaves d as it
    // was.
    std::vector<ServerLocalizationModel> out;
    for (const auto& e : *list) {
        if (!e.is_object()) throw std::invalid_argument("a text is not an object");
        ServerLocalizationModel m;
        auto id = e.find("id");
        if (id == e.end() || !id->is_number_integer())
            throw std::invalid_argument("a text's id is not a whole number");
        // Read at 64 bits first, so that an id such as 3000000000 is refused instead of being
        // narrowed to another number.
        const auto value = id->get<int64_t>();
        if (value < INT32_MIN || value > INT32_MAX)
            throw std::invalid_argument("a text's id is out of range");
        m.id = static_cast<int32_t>(value);
        m.text = OptionalText(e, "text");
        auto map = e.find("map");
        if (map != e.end() && !map->is_null()) {
            if (!map->is_array()) throw std::invalid_argument("a text's map is not a list");
            for (const auto& p : *map) {
                if (!p.is_object()) throw std::invalid_argument("a placeholder is not an object");
                // A missing holder becomes empty and is skipped when the text is built; a missing
                // placement stays unset and later erases its holder.
                m.map.push_back({OptionalText(p, "holder").value_or(""), OptionalText(p, "placement")});
            }
        }
        out.push_back(std::move(m));
    }
    d.localization = std::move(out);
}

nlohmann::ordered_json LocalizationRequest::ToJson() const {
    nlohmann::ordered_json j = NetRequest::ToJson();
    j["language"] = language;
    return j;
}

void ServerLocalizationStore::RequestLocalization() {
    LocalizationRequest request;
    // Without a localization component the language is sent empty.
    if (auto* localization = Framework::Components::Get<Framework::LocalizationComponent>())
        request.language = std::string(Framework::LanguageName(localization->GetLanguage()));
    auto passes = [](const NetResponse<ServerLocalizationListData>* r) {
        return r && r->error_code == 0 && r->data.has_value();
    };
    NetManager::Post<ServerLocalizationListData>(
        kPath, request.ToJson(), kRetries, kRetryDelay, passes, nullptr,
        [passes](const NetResponse<ServerLocalizationListData>& response) {
            // An accepted answer without a list keeps the earlier texts and sends no event.
            if (!passes(&response) || !response.data->localization) return;
            // Stored before the event goes out, so that listeners already read the new texts.
            serverTexts = *response.data->localization;
            EventManager::Instance().NotifyEvent(Constant::Event::ServerLanguageRequestSucceed, {});
        },
        [](const std::string& error) {
            Engine::Log::Warning(
                Engine::Str("ServerLocalizationStore: the server texts did not come: ", error));
        });
}

std::optional<std::string> ServerLocalizationStore::GetServerText(const ServerLocalizationModel* model) {
    if (!model) return std::nullopt;
    if (!serverTexts) return model->text;
    // An entry with the right id but no text is passed over, so the model's own text can still
    // serve.
    for (const ServerLocalizationModel& entry : *serverTexts)
        if (entry.id == model->id && entry.text) return entry.text;
    return model->text;
}

std::optional<std::string> ServerLocalizationModel::LocalizationTxt() const {
    std::optional<std::string> text = ServerLocalizationStore::GetServerText(this);
    if (!text) return std::nullopt;
    for (const ServerLocalizationPlacement& p : map) {
        // An empty holder would match at the same place forever, since the search position would
        // never advance.
        if (p.holder.empty()) continue;
        const std::string placement = p.placement.value_or("");
        std::string out;
        size_t from = 0;
        // Text put in by this placeholder is not searched again for it, but the placeholders after
        // it do see it.
        for (size_t at; (at = text->find(p.holder, from)) != std::string::npos; from = at + p.holder.size())
            out.append(*text, from, at - from).append(placement);
        out.append(*text, from);
        *text = std::move(out);
    }
    return text;
}

}  // namespace DrelkGame::ServerTexts

/*
 * Holds the service settings as one JSON object in memory, keyed by section. LoadFile reads the
 * text and hands it to LoadText, which replaces the whole object; Set and SetSection change parts
 * of it. Readers get either a copy of a section or a pointer into the object. Nothing here locks,
 * so callers must not change settings while another thread reads them.
 */
#include "services/core/ServiceSettings.h"

#include <fstream>
#include <sstream>

#include "engine/core/JsonBounds.h"
#include "engine/log/Log.h"
#include "services/core/ServiceSettingLookup.h"

namespace Services {
namespace {
nlohmann::json& Root() {
    static nlohmann::json root = nlohmann::json::object();
    return root;
}
}  // namespace

bool ServiceSettings::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Engine::Log::Warning(
            Engine::Str("service settings not found at ", path, "; using built-in defaults"));
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadText(ss.str(), path);
}

bool ServiceSettings::LoadText(const std::string& text, const std::string& name) {
    // A settings file is a few kilobytes of sections a level or two deep.
    static const Engine::JsonBounds kBounds{256 * 1024, 8, 20000};
    std::string why;
    nlohmann::json parsed = kBounds.Parse(text, &why);
    if (!parsed.is_discarded() && !parsed.is_object()) why = "is not a JSON object";
    if (!why.empty()) {
        Engine::Log::Error(Engine::Str("service settings ", name, ": ", why, "; using built-in defaults"));
        // Bad text also clears values loaded earlier, so none of them linger after the message.
        Root() = nlohmann::json::object();
        return false;
    }
    Root() = std::move(parsed);
    return true;
}

nlohmann::json ServiceSettings::Section(const std::string& name) {
    auto it = Root().find(name);
    if (it == Root().end() || !it->is_object()) return nlohmann::json::object();
    return *it;
}

const nlohmann::json* FindServiceSetting(const std::string& section, const std::string& key) {
    auto it = Root().find(section);
    if (it == Root().end() || !it->is_object()) return nullptr;
    auto v = it->find(key);
    // Points into Root: a later load, Set, SetSection or Reset may leave it dangling, so use it at
    // once.
    return v == it->end() ? nullptr : &*v;
}

void ServiceSettings::Set(const std::string& section, const std::string& key, nlohmann::json value) {
    auto& s = Root()[section];
    // Indexing a number or text by key would throw, so such a section is replaced by an empty
    // object first.
    if (!s.is_object()) s = nlohmann::json::object();
    s[key] = std::move(value);
}

void ServiceSettings::SetSection(const std::string& section, nlohmann::json value) {
    Root()[section] = std::move(value);
}

void ServiceSettings::Reset() {
    Root() = nlohmann::json::object();
}

}  // namespace Services

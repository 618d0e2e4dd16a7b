/*
 * Keeps the key-to-text map and answers lookups from it, while a replaceable reader fills it
 * through AddRawString. GetString goes through FindValue, then either MissingKey or, when
 * arguments are given, Format. The set of missing keys already logged is mutable, so const lookups
 * can extend it; RemoveAllRawStrings clears it together with the texts.
 */
#include "framework/localization/LocalizationManager.h"

#include <exception>

#include "engine/log/Log.h"
#include "framework/localization/DefaultDictionaryParser.h"

namespace Framework {

LocalizationManager::LocalizationManager() : m_Parser(std::make_unique<DefaultDictionaryParser>()) {}

Language LocalizationManager::GetLanguage() const {
    if (m_Language != Language::Unspecified) return m_Language;
    if (m_SystemLanguage != Language::Unspecified) return m_SystemLanguage;
    return Language::English;
}

// m_Parser is never left null, which LoadDictionary and GetDictionaryParser rely on when they
// dereference it.
void LocalizationManager::SetDictionaryParser(std::unique_ptr<DictionaryParser> parser) {
    m_Parser = parser ? std::move(parser) : std::make_unique<DefaultDictionaryParser>();
}

LoadResult LocalizationManager::LoadDictionary(std::string_view dictionaryName, std::string_view assetName,
                                               std::string_view text) {
    std::string error;
    bool ok = false;
    // A std::exception from a plugged-in reader becomes an ordinary failure: ok stays false and
    // its message becomes the error. Entries added before the throw are not rolled back.
    try {
        ok = m_Parser->ParseDictionary(text, *this, error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (ok) return LoadResult::Success();
    if (error.empty()) error = "the dictionary reader refused it";
    Engine::Log::Error(
        Engine::Str("Dictionary '", dictionaryName, "' from '", assetName, "' failed to load: ", error));
    return LoadResult::Failure(std::move(error));
}

LoadResult LocalizationManager::LoadDictionary(std::string_view dictionaryName, std::string_view assetName,
                                               std::span<const uint8_t> bytes) {
    return LoadDictionary(dictionaryName, assetName,
                          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// One pass from left to right: "{1} of {0}" with "a" and "b" gives "b of a". Inserted text is not
// scanned again, so braces inside an argument stay as they are.
std::string LocalizationManager::Format(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            size_t j = i + 1;
            size_t index = 0;
            // Takes at most six digits, which keeps index below 1000000 and free of overflow; a
            // seventh digit stands where "}" is needed, so the placeholder stays as text.
            while (j < format.size() && format[j] >= '0' && format[j] <= '9' && j - i <= 6) {
                index = index * 10 + static_cast<size_t>(format[j] - '0');
                ++j;
            }
            if (j > i + 1 && j < format.size() && format[j] == '}' && index < args.size()) {
                out += args[index];
                i = j + 1;
                continue;
            }
        }
        // After a failed match just the "{" is copied and the scan resumes at the next character,
        // so "{{0}" still has its inner placeholder replaced.
        out.push_back(format[i++]);
    }
    return out;
}

// The pointer leads into the map and holds only until that entry is removed or the map is cleared.
const std::string* LocalizationManager::FindValue(std::string_view key) const {
    if (key.empty()) throw std::invalid_argument(InvalidKeyMessage);
    auto it = m_Strings.find(key);
    return it == m_Strings.end() ? nullptr : &it->second;
}

std::string LocalizationManager::MissingKey(std::string_view key) const {
    if (m_LoggedMissing.find(key) == m_LoggedMissing.end()) {
        m_LoggedMissing.emplace(key);
        Engine::Log::Warning(
            Engine::Str("Localization: no text for the key '", key, "' (shown as ", NoKeyPrefix, key, ")"));
    }
    return std::string(NoKeyPrefix) + std::string(key);
}

// Unlike GetString, an empty key does not throw here; it gives false, since AddRawString never
// stores one.
bool LocalizationManager::HasRawString(std::string_view key) const {
    return m_Strings.find(key) != m_Strings.end();
}

bool LocalizationManager::AddRawString(std::string_view key, std::string_view value) {
    if (key.empty() || m_Strings.find(key) != m_Strings.end()) return false;
    m_Strings.emplace(std::string(key), std::string(value));
    return true;
}

bool LocalizationManager::RemoveRawString(std::string_view key) {
    auto it = m_Strings.find(key);
    if (it == m_Strings.end()) return false;
    m_Strings.erase(it);
    return true;
}

}  // namespace Framework

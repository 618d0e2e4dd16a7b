#pragma once
// The text dictionary of the current language and the language settings.
//
// Languages: the system language is whatever the device service reports (Unspecified until it
// does); the current language falls back to it, and to English when neither is known. The pending
// language is a second value the language dialog fills before it applies a choice.
//
// Lookups: GetString(key) gives the key's text, "<NoKey>" + key when the dictionary lacks it, and
// throws std::invalid_argument("Key is invalid.") for an empty key. A missing key is logged once
// for each dictionary that lacks it. With arguments, "{0}", "{1}", ...
// in the text are replaced by the arguments in that order; a placeholder with no argument stays.
#include <memory>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/datatable/LoadResult.h"
#include "framework/localization/DictionaryParser.h"
#include "framework/localization/Language.h"

namespace Framework {

class LocalizationManager {
  public:
    static constexpr std::string_view NoKeyPrefix = "<NoKey>";
    static constexpr const char* InvalidKeyMessage = "Key is invalid.";

    LocalizationManager();

    Language GetLanguage() const;
    void SetLanguage(Language language) { m_Language = language; }
    Language SystemLanguage() const { return m_SystemLanguage; }
    void SetSystemLanguage(Language language) { m_SystemLanguage = language; }
    Language LanguageTemp() const { return m_LanguageTemp; }
    void SetLanguageTemp(Language language) { m_LanguageTemp = language; }

    // Replaces the reader used by LoadDictionary; nullptr restores the default one.
    void SetDictionaryParser(std::unique_ptr<DictionaryParser> parser);
    DictionaryParser& GetDictionaryParser() const { return *m_Parser; }

    // Adds the entries of one dictionary file; one error line is logged when the reader refuses it.
    LoadResult LoadDictionary(std::string_view dictionaryName, std::string_view assetName,
                              std::string_view text);
    // The bytes are taken as UTF-8 text.
    LoadResult LoadDictionary(std::string_view dictionaryName, std::string_view assetName,
                              std::span<const uint8_t> bytes);

    template <class... Args>
    std::string GetString(std::string_view key, const Args&... args) const {
        const std::string* value = FindValue(key);
        if (!value) return MissingKey(key);
        if constexpr (sizeof...(Args) == 0) {
            return *value;
        } else {
            std::vector<std::string> texts{ToText(args)...};
            return Format(*value, texts);
        }
    }
    // "{n}" replaced by args[n]; placeholders without an argument are kept as written.
    static std::string Format(std::string_view format, std::span<const std::string> args);

    bool HasRawString(std::string_view key) const;
    // The stored text without formatting; the same missing- and empty-key rules as GetString.
    std::string GetRawString(std::string_view key) const { return GetString(key); }
    // False for an empty key, or when the key is present already (the stored text is kept).
    bool AddRawString(std::string_view key, std::string_view value);
    bool RemoveRawString(std::string_view key);
    void RemoveAllRawStrings() {
        m_Strings.clear();
        m_LoggedMissing.clear();
    }
    size_t DictionaryCount() const { return m_Strings.size(); }

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    // Throws for an empty key; nullptr when the key is absent.
    const std::string* FindValue(std::string_view key) const;
    // "<NoKey>" + key, logged the first time the key is asked for.
    std::string MissingKey(std::string_view key) const;

    template <class A>
    static std::string ToText(const A& arg) {
        if constexpr (std::is_convertible_v<const A&, std::string_view>) {
            return std::string(std::string_view(arg));
        } else if constexpr (std::is_same_v<A, bool>) {
            return arg ? "true" : "false";
        } else {
            std::ostringstream os;
            os << arg;
            return os.str();
        }
    }

    Language m_Language = Language::Unspecified;
    Language m_SystemLanguage = Language::Unspecified;
    Language m_LanguageTemp = Language::Unspecified;
    std::unique_ptr<DictionaryParser> m_Parser;
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> m_Strings;
    mutable std::unordered_set<std::string, Hash, std::equal_to<>> m_LoggedMissing;
};

}  // namespace Framework

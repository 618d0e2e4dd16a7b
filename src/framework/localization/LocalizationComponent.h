#pragma once
// The framework's localization component: the languages and the dictionary, and loading
// dictionary files through the resource component. A load reads the asset on a later frame
// (bytes when the asset name ends in ".bytes", taken as UTF-8 text), adds its entries through the
// dictionary reader and raises the load success or failure notice with the request's user data.
#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/FrameworkComponent.h"
#include "framework/localization/LocalizationManager.h"

namespace Framework {

class LocalizationComponent : public FrameworkComponent {
  public:
    LocalizationManager& Manager() { return m_Manager; }
    const LocalizationManager& Manager() const { return m_Manager; }

    Language GetLanguage() const { return m_Manager.GetLanguage(); }
    void SetLanguage(Language language) { m_Manager.SetLanguage(language); }
    Language SystemLanguage() const { return m_Manager.SystemLanguage(); }
    void SetSystemLanguage(Language language) { m_Manager.SetSystemLanguage(language); }
    Language LanguageTemp() const { return m_Manager.LanguageTemp(); }
    void SetLanguageTemp(Language language) { m_Manager.SetLanguageTemp(language); }
    void SetDictionaryParser(std::unique_ptr<DictionaryParser> parser) {
        m_Manager.SetDictionaryParser(std::move(parser));
    }

    // `dictionaryName` is what the notices carry ("uiText_English").
    void LoadDictionary(const std::string& dictionaryName, const std::string& dictionaryAssetName,
                        int priority = 0, std::any userData = {});

    template <class... Args>
    std::string GetString(std::string_view key, const Args&... args) const {
        return m_Manager.GetString(key, args...);
    }
    bool HasRawString(std::string_view key) const { return m_Manager.HasRawString(key); }
    void RemoveAllRawStrings() { m_Manager.RemoveAllRawStrings(); }
    size_t DictionaryCount() const { return m_Manager.DictionaryCount(); }

    bool WantsUpdates() const override { return false; }

  private:
    LocalizationManager m_Manager;
};

}  // namespace Framework

// A dictionary file (one language's texts) as the localization reads it, by the game's reader and
// the framework's own, then its texts formatted with arguments as labels show them.
#include "framework/localization/DefaultDictionaryParser.h"
#include "framework/localization/LocalizationManager.h"
#include "fuzz/FuzzSupport.h"
#include "settings/localization/CsvLocalizationHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    Framework::LocalizationManager game;
    DrelkGame::CsvLocalizationHelper helper;
    helper.ParseDictionary(text, game, error);
    Framework::LocalizationManager plain;
    Framework::DefaultDictionaryParser framework;
    framework.ParseDictionary(text, plain, error);
    DrelkGame::CsvLocalizationHelper::Entries entries;
    DrelkGame::CsvLocalizationHelper::ParseEntries(text, entries, error);
    size_t shown = 0;
    for (const auto& [key, value] : entries) {
        if (++shown > 64) break;
        game.GetString(key, 7, "coins", 2.5f);
        Framework::LocalizationManager::Format(value, std::vector<std::string>{"a", "bb"});
    }
    return 0;
}

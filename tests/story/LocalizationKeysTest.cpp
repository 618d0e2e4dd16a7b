// Every localization key the game's code and the shipped story use is in the English dictionary,
// so no player sees "<NoKey>" and a number.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "StoryFixture.h"

namespace {
std::set<std::string> DictionaryKeys() {
    std::ifstream in(std::string(DRELK_DATA) + "/localization/uiText_English.csv");
    std::set<std::string> keys;
    for (std::string line; std::getline(in, line);)
        if (auto bar = line.find('|'); bar != std::string::npos) keys.insert(line.substr(0, bar));
    return keys;
}

// Keys in code: quoted five-digit numbers, and five-digit numbers on a line that looks text up.
void CodeKeys(std::map<std::string, std::string>& out) {
    const std::filesystem::path src = std::filesystem::path(DRELK_FIXTURES) / ".." / ".." / "src";
    const std::regex quoted("\"(\\d{5})\""), bare("\\b(\\d{5})\\b"),
        lookup("Locali[sz]|Toast\\(|GetString\\(");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::string code = line.substr(0, line.find("//"));
            auto collect = [&](const std::regex& r) {
                for (auto it = std::sregex_iterator(code.begin(), code.end(), r);
                     it != std::sregex_iterator(); ++it)
                    out.emplace((*it)[1], entry.path().filename().string() + ":" + std::to_string(number));
            };
            collect(quoted);
            if (std::regex_search(code, lookup)) collect(bare);
        }
    }
}

// Keys in the shipped story: every "...LocalizationId" field above 0.
void StoryKeys(const nlohmann::json& j, const std::string& file, std::map<std::string, std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key().find("LocalizationId") != std::string::npos && it->is_number_integer() &&
                it->get<int64_t>() > 0)
                out.emplace(std::to_string(it->get<int64_t>()), file);
            StoryKeys(*it, file, out);
        }
    } else if (j.is_array()) {
        for (const auto& e : j) StoryKeys(e, file, out);
    }
}
}  // namespace

TEST_F(StoryTest, EveryLocalizationKeyTheCodeAndTheShippedStoryUseIsInTheEnglishDictionary) {
    std::map<std::string, std::string> used;
    CodeKeys(used);
    for (const auto& entry : std::filesystem::directory_iterator(std::string(DRELK_DATA) + "/Story"))
        if (entry.path().extension() == ".json") {
            std::ifstream in(entry.path());
            StoryKeys(nlohmann::json::parse(in), entry.path().filename().string(), used);
        }
    // A number inside a text, not a key: the coin rush reward the continue panel writes into 30657.
    used.erase("10000");
    ASSERT_TRUE(used.count("30666")) << "the scan finds the story's own keys";
    const std::set<std::string> dictionary = DictionaryKeys();
    for (const auto& [key, where] : used) EXPECT_TRUE(dictionary.count(key)) << key << " (" << where << ")";
}

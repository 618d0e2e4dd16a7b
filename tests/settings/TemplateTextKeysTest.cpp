// Template texts that take their words from the dictionary by key (LocalizationForUndeal): each
// key is an English key whose text is the template's own, and a template that keys its texts
// leaves no word unkeyed that its dialog does not fill itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "settings/localization/CsvLocalizationHelper.h"
#include "support/TextFile.h"

namespace {

struct TemplateText {
    std::string path;  // below the template's root
    std::string text;
    std::string key;  // empty when the text carries none
};

void Collect(const nlohmann::json& node, const std::string& path, std::vector<TemplateText>& out) {
    if (!node.is_object()) return;
    const std::string here = path.empty() ? "" : path;
    const nlohmann::json components = node.value("components", nlohmann::json::array());
    for (const auto& c : components) {
        if (!c.is_object() || c.value("type", "") != "Text") continue;
        TemplateText t{here, c.value("text", ""), ""};
        for (const auto& other : components)
            if (other.is_object() && other.value("type", "") == "LocalizationForUndeal")
                t.key = other.value("localizationKey", "");
        out.push_back(t);
    }
    for (const auto& child : node.value("children", nlohmann::json::array()))
        Collect(child, (here.empty() ? "" : here + "/") + child.value("name", ""), out);
}

// A text a player reads as words: two Latin letters in a row, outside "{placeholders}". Numbers,
// signs and counts ("+50", "x2", "0/24", "{item}") are not words.
bool HasWords(const std::string& text) {
    int run = 0, depth = 0;
    for (char c : text) {
        if (c == '{') ++depth;
        if (c == '}' && depth > 0) --depth;
        bool letter = depth == 0 && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
        run = letter ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

std::map<std::string, std::string> English() {
    DrelkGame::CsvLocalizationHelper::Entries entries;
    std::string error;
    EXPECT_TRUE(DrelkGame::CsvLocalizationHelper::ParseEntries(
        TestSupport::ReadText(std::string(DRELK_DATA) + "/localization/uiText_English.csv"), entries, error))
        << error;
    return {entries.begin(), entries.end()};
}

std::map<std::string, std::vector<TemplateText>> Templates() {
    std::map<std::string, std::vector<TemplateText>> out;
    // Dialogs and the panels some of them copy in (the streak, rush, season and piggy bank screens).
    for (const char* folder : {"/ui", "/DialogPanel"})
        for (const auto& entry : std::filesystem::directory_iterator(std::string(DRELK_DATA) + folder)) {
            if (entry.path().extension() != ".json") continue;
            auto json = nlohmann::json::parse(TestSupport::ReadText(entry.path().string()), nullptr, false);
            if (!json.is_object() || !json.contains("root")) continue;
            std::vector<TemplateText> texts;
            Collect(json["root"], "", texts);
            out[entry.path().stem().string()] = std::move(texts);
        }
    return out;
}

TEST(TemplateTextKeysTest, WordsAreTextsWithLettersNotNumbersSignsOrPlaceholders) {
    for (const char* words : {"Spin", "Tap to open", "15 min", "Level {0}", "Oops!"})
        EXPECT_TRUE(HasWords(words)) << words;
    for (const char* none : {"", "+50", "x2", "0/24", "{item}", "{0}/{1}", "300", "%", "\xE2\x9C\x93", "..."})
        EXPECT_FALSE(HasWords(none)) << none;
}

TEST(TemplateTextKeysTest, EveryKeyIsAnEnglishKeyWithTheTemplatesText) {
    const auto english = English();
    int keyed = 0;
    for (const auto& [name, texts] : Templates())
        for (const TemplateText& t : texts) {
            if (t.key.empty()) continue;
            ++keyed;
            auto it = english.find(t.key);
            if (it == english.end()) {
                ADD_FAILURE() << name << " " << t.path << ": key " << t.key
                              << " is not in the English dictionary";
                continue;
            }
            EXPECT_EQ(it->second, t.text) << name << " " << t.path << " (key " << t.key << ")";
        }
    EXPECT_GT(keyed, 10);
}

TEST(TemplateTextKeysTest, ATemplateThatKeysItsTextsLeavesNoWordsUnkeyed) {
    // Texts whose dialogs fill them themselves (from the dictionary, or names and numbers).
    const std::set<std::string> filledByCode = {
        "EndlessTreasureDialog Panel/Items/Template/BtnPurchase/Text",  // free or the price
        "BonusLevelDialog Panel/Level",                                 // the level's number
        "MatchGameAddStepDialog Panel/Title/Level",
        "LevelSuccessDialogExp Panel/SpinArea/DirectGetTip",
        "FirstHardLevelTipDialog Panel/Banner/Title",  // hard or super hard
        "LoginFailDialog Panel/Title",                 // the failure's own title and text
        "LoginFailDialog Panel/Desc",
        "NotEnoughCoinDialog Panel/Context",  // with or without the spin
        "ScoreGuideUI Panle/TipText",         // the first or a later ask
        "TileThemeDialog Panel/Scroll/Viewport/Content/TileContent/Item/Process/Name",
        "StoryDirSystemUI Panel/Window/AvatarScroll/Viewport/Content/Cell/Banner/Name",  // the character
        "StoryDirSystemUI Panel/Window/ChapterScroll/Viewport/Content/Cell/Title",       // the chapter
        "StoryCharacterDirSystemUI Panel/Window/AvatarScroll/Viewport/Content/Cell/Banner/Name",
        "StoryCharacterDirSystemUI Panel/Window/ChapterScroll/Viewport/Content/Cell/Title",
        "PiggyBankDlgPanel Ribbon/Title",  // the piggy bank's dialogs set these from the dictionary
        "PiggyBankDlgPanel CollectState/Tips",
        "PiggyBankDlgPanel CollectState/BtnGo/Label",
        "PiggyBankDlgPanel FullState/NormalBuyTips",
        "PiggyBankDlgPanel BtnGiveUp/Label",
        "PiggyBankTipDlgPanel Ribbon/Title",
        "PiggyBankTipDlgPanel Desc",
        "VelmoraSeasonOpenOverDialog Panel/Ribbon/Title",  // open or over
        "VelmoraSeasonOpenOverDialog Panel/BtnPlay/Label",
    };
    // The home page localizes its labels when it is built; only its lives cell's "Full" is keyed.
    const std::set<std::string> localizedInCode = {"MainPageUI"};
    for (const auto& [name, texts] : Templates()) {
        if (localizedInCode.contains(name) ||
            std::none_of(texts.begin(), texts.end(), [](const TemplateText& t) { return !t.key.empty(); }))
            continue;
        for (const TemplateText& t : texts)
            if (t.key.empty() && HasWords(t.text) && !filledByCode.contains(name + " " + t.path))
                ADD_FAILURE() << name << " " << t.path << " shows \"" << t.text << "\" without a key";
    }
}

}  // namespace

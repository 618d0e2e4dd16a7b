// Every localization key the game's code and the shipped story use is in the English dictionary,
// so no player sees "<NoKey>" and a number; every text of the story and the tasks is a key that
// every dictionary translates.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "StoryFixture.h"

namespace {
// The key is whatever stands before the first '|' of a line: "30657|some text" gives "30657", and
// a line with no '|' is passed over. A file that can't be opened gives an empty set, which makes
// the lookups in the test below fail instead of passing unnoticed.
std::set<std::string> DictionaryKeys() {
    std::ifstream in(std::string(DRELK_DATA) + "/localization/uiText_English.csv");
    std::set<std::string> keys;
    for (std::string line; std::getline(in, line);)
        if (auto bar = line.find('|'); bar != std::string::npos) keys.insert(line.substr(0, bar));
    return keys;
}

// Keys in code: quoted five-digit numbers, and five-digit numbers on a line that looks text up.
void CodeKeys(std::map<std::string, std::string>& out) {
    // The sources are reached from the fixtures folder, two levels up. If the tree moves, the
    // directory iterator throws on the missing folder, so the scan can't end quietly with no keys.
    const std::filesystem::path src = std::filesystem::path(DRELK_FIXTURES) / ".." / ".." / "src";
    // Both patterns capture the digits alone, so "30666" in quotes and a plain 30666 end up as the
    // same key. The word boundaries keep five digits out of longer numbers and names: 123456 and
    // x12345 give nothing.
    const std::regex quoted("\"(\\d{5})\""), bare("\\b(\\d{5})\\b"),
        lookup("Locali[sz]|Toast\\(|GetString\\(");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            // Numbers in a trailing comment must not count as keys, so the line is cut at its
            // first "//". Without one, find returns npos and substr keeps the whole line.
            std::string code = line.substr(0, line.find("//"));
            // Adds every match on the line, not just the first. emplace leaves an existing entry
            // alone, so a key is reported with the first place the scan met it.
            auto collect = [&](const std::regex& r) {
                for (auto it = std::sregex_iterator(code.begin(), code.end(), r);
                     it != std::sregex_iterator(); ++it)
                    out.emplace((*it)[1], entry.path().filename().string() + ":" + std::to_string(number));
            };
            collect(quoted);
            // A bare five-digit number may be any quantity, so it counts as a key just where the
            // same line also matches the lookup pattern: Toast(30666) is taken, width = 30666 is
            // not. A quoted key on such a line is matched twice, which emplace makes harmless.
            if (std::regex_search(code, lookup)) collect(bare);
        }
    }
}

// Keys in the shipped story: every "...LocalizationId" field above 0.
void StoryKeys(const nlohmann::json& j, const std::string& file, std::map<std::string, std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // The name is matched anywhere in the field, so prefixes such as btnText or Desc need
            // no list here. The integer test has to come before get, which throws on a string. An
            // id of 0 or -1 stands for no key and is left out.
            if (it.key().find("LocalizationId") != std::string::npos && it->is_number_integer() &&
                it->get<int64_t>() > 0)
                out.emplace(std::to_string(it->get<int64_t>()), file);
            // The descent happens for every member, whether or not it was a key itself; a plain
            // value is neither object nor array and ends the recursion.
            StoryKeys(*it, file, out);
        }
    } else if (j.is_array()) {
        for (const auto& e : j) StoryKeys(e, file, out);
    }
}
}  // namespace

// Both scans fill one map, code first, so a key used in both places is reported with its source
// line and not its story file.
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
    // Guards against an empty pass: had the scans found nothing, the loop below would check
    // nothing and succeed.
    ASSERT_TRUE(used.count("30666")) << "the scan finds the story's own keys";
    const std::set<std::string> dictionary = DictionaryKeys();
    for (const auto& [key, where] : used) EXPECT_TRUE(dictionary.count(key)) << key << " (" << where << ")";
}

namespace {
using Json = nlohmann::json;
using Texts = std::map<std::string, std::string>;  // key -> where its text is read

// A file that can't be opened reads as empty input, on which parse throws, so a missing file fails
// the test and is not taken for an empty document.
Json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return Json::parse(in);
}

// Every text of the story a player reads, with the field that carries its key; a text whose key
// is missing is recorded under "missing".
void StoryTexts(const Json& j, const std::string& where, Texts& keys, std::vector<std::string>& missing) {
    static const std::map<std::string, std::vector<std::string>> idOf = {
        {"text", {"textLocalizationId"}},
        {"content", {"contentLocalizationId"}},
        {"selectionResultContent", {"selectionResultContentLocalizationId"}},
        {"buttonText", {"btnTextLocalizationId", "buttonTextLocalizationId"}},
        {"receiveMessageButtonText", {"receiveMsgBtnTextLocalizationId"}},
        {"characterName", {"characterNameLocalizationId"}},
        {"name", {"nameLocalizationId"}},
        {"date", {"dateLocalizationId"}},
        {"account", {"accountLocalizationId"}},
        {"targetName", {"targetNameLocalizationId"}},
        {"liveWatchNum", {"liveWatchNumLocalizationId"}},
        {"anchorName", {"anchorNameLocalizationId"}},
        {"Desc", {"DescLocalizationId"}},
    };
    if (j.is_array()) {
        for (const Json& e : j) StoryTexts(e, where, keys, missing);
        return;
    }
    if (!j.is_object()) return;
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto field = idOf.find(it.key());
        if (field != idOf.end() && it->is_string() && !it->get<std::string>().empty()) {
            // 0 means no id was found. Where a text has two possible id fields, the later one in
            // the list decides if both hold integers. contains must come first, because operator[]
            // on a const object requires the key to exist.
            int64_t id = 0;
            for (const std::string& idKey : field->second)
                if (j.contains(idKey) && j[idKey].is_number_integer()) id = j[idKey].get<int64_t>();
            if (id > 0)
                keys.emplace(std::to_string(id), where);
            else
                missing.push_back(where + ": " + it.key() + " \"" + it->get<std::string>() + "\"");
        }
        // Texts nest at any depth, so each object or array is searched too, including one under a
        // field that has an entry in idOf.
        if (it->is_structured()) StoryTexts(*it, where, keys, missing);
    }
}

// Texts of the story screens' templates that come from the dictionary.
void TemplateKeys(const Json& j, const std::string& where, Texts& keys) {
    if (j.is_array())
        for (const Json& e : j) TemplateKeys(e, where, keys);
    // value() throws on anything but an object, so arrays, already handled above, and plain values
    // must leave here.
    if (!j.is_object()) return;
    if (j.value("type", "") == "LocalizationText") keys.emplace(j.value("KeyString", ""), where);
    for (const auto& [name, value] : j.items())
        if (value.is_structured()) TemplateKeys(value, where, keys);
}

// The rows of a table file: the header's names to the cells.
std::vector<std::map<std::string, std::string>> TableRows(const std::string& file) {
    std::ifstream in(std::string(DRELK_DATA) + "/tables/" + file);
    std::vector<std::string> names;
    std::vector<std::map<std::string, std::string>> rows;
    // getline yields no cell after a final '|': "|5|" splits into "" and "5". A row whose last
    // column is empty therefore lacks that name, and row.at on it throws.
    auto split = [](const std::string& line) {
        std::vector<std::string> cells;
        std::stringstream s(line);
        for (std::string cell; std::getline(s, cell, '|');) cells.push_back(cell);
        return cells;
    };
    for (std::string line; std::getline(in, line);) {
        // The header starts with '#' as well, so its names must be taken before the next line
        // drops it with the comments. Its first cell, "#", stays in names and keeps the columns
        // aligned: in "#|Id|Name" Id is cell 1, as it is in the data rows.
        if (line.rfind("#|Id|", 0) == 0) names = split(line);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells = split(line);
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < names.size() && i < cells.size(); ++i) row[names[i]] = cells[i];
        rows.push_back(std::move(row));
    }
    return rows;
}
}  // namespace

// What a player reads of the story and the tasks comes from the dictionary in every language.
TEST_F(StoryTest, EveryStoryAndTaskTextHasItsKeyTranslatedInEveryLanguage) {
    Texts keys;
    std::vector<std::string> missing;
    const std::filesystem::path data(DRELK_DATA);
    for (const auto& entry : std::filesystem::directory_iterator(data / "Story"))
        if (entry.path().extension() == ".json")
            StoryTexts(ReadJson(entry.path()), entry.path().filename().string(), keys, missing);
    for (const auto& entry : std::filesystem::directory_iterator(data / "templates" / "story"))
        TemplateKeys(ReadJson(entry.path()), entry.path().filename().string(), keys);
    for (const auto& entry : std::filesystem::directory_iterator(data / "tables" / "TaskData")) {
        // rfind with position 0 tests whether the name starts with "Chapter"; other files in the
        // folder are passed over.
        if (entry.path().filename().string().rfind("Chapter", 0) != 0) continue;
        const Json chapter = ReadJson(entry.path());
        // The id is a string in these files. atoi turns one without a leading number into 0, so it
        // counts as no id, like the default "-1". A chapter with neither title nor id is accepted.
        const std::string id = chapter.value("taskTitleLocalId", "-1");
        if (!chapter.value("taskTitleText", "").empty() && std::atoi(id.c_str()) <= 0)
            missing.push_back(entry.path().filename().string() + ": its title");
        else if (std::atoi(id.c_str()) > 0)
            keys.emplace(id, entry.path().filename().string());
    }
    for (const auto& row : TableRows("Tasks.txt")) {
        const std::string where = "task " + row.at("Id");
        // Each text column is paired with the column that holds its id, so a feedback text can't
        // pass on the strength of another one's key.
        const std::pair<std::string, std::string> columns[] = {{"Name", "NameLocalID"},
                                                               {"TaskFeedBack0", "TaskFeedBackLocalID0"},
                                                               {"TaskFeedBack1", "TaskFeedBackLocalID1"},
                                                               {"TaskFeedBack2", "TaskFeedBackLocalID2"},
                                                               {"TaskFeedBack3", "TaskFeedBackLocalID3"}};
        for (const auto& [text, id] : columns) {
            // Both an empty cell and "-1.0" mean the task has no such text, so no id is asked for.
            if (row.at(text).empty() || row.at(text) == "-1.0") continue;
            if (std::atoi(row.at(id).c_str()) > 0)
                keys.emplace(row.at(id), where);
            else
                missing.push_back(where + ": " + text + " \"" + row.at(text) + "\"");
        }
    }
    // Here the cells are the keys themselves, with no text beside them, so they go in unchecked
    // and a bad one shows up as a failed lookup in the dictionaries.
    for (const auto& row : TableRows("Notification.txt"))
        for (const char* column : {"Title", "Body"})
            keys.emplace(row.at(column), "notification " + row.at("Id"));
    for (const std::string& m : missing) ADD_FAILURE() << m << " has no localization id";
    // A lower bound, so that a scan which stops finding texts fails here and doesn't leave the
    // dictionary loop with little to check.
    EXPECT_GT(keys.size(), 130u) << "the scan reads the story, its screens and the tasks";

    int dictionaries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data / "localization")) {
        // Every entry of the folder counts as a dictionary, so a new language, or any other file
        // put there, changes the total expected at the end.
        ++dictionaries;
        std::map<std::string, std::string> texts;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            if (auto bar = line.find('|'); bar != std::string::npos)
                texts[line.substr(0, bar)] = line.substr(bar + 1);
        // operator[] creates an empty text for an absent key, so an untranslated key and a key
        // without a line fail alike.
        for (const auto& [key, where] : keys)
            EXPECT_FALSE(texts[key].empty())
                << entry.path().filename().string() << " lacks " << key << " (" << where << ")";
    }
    EXPECT_EQ(dictionaries, 15);
}

/*
 * Keeps named config values, each stored in four forms: bool, int, float and the text itself. Both
 * ParseConfig forms check the file size, pass each entry through Refusal, convert it with
 * MakeEntry and store it with Insert; the first problem ends the load through Fail. Entries stored
 * before that point stay, so parsing the same file again without removing them stops at the first
 * one as a duplicate. The getters only look up what was converted on the way in.
 */
#include "framework/config/ConfigManager.h"

#include <exception>
#include <vector>

#include "engine/log/Log.h"
#include "framework/datatable/BinaryReader.h"
#include "framework/datatable/TextLines.h"
#include "framework/datatable/TextValueParser.h"

namespace Framework {

// Converts once, at insertion. A form the text can't be read as becomes false or 0, and the text
// itself is kept either way.
ConfigManager::Entry ConfigManager::MakeEntry(std::string_view value) {
    Entry e;
    e.boolValue = TextValueParser::ParseBoolean(value).value_or(false);
    e.intValue = TextValueParser::ParseInt32(value).value_or(0);
    e.floatValue = TextValueParser::ParseSingle(value).value_or(0.0f);
    e.stringValue = std::string(value);
    return e;
}

// The pointer leads into the table, so use it before the entry can be removed.
const ConfigManager::Entry* ConfigManager::Find(std::string_view name) const {
    auto it = m_Entries.find(name);
    return it == m_Entries.end() ? nullptr : &it->second;
}

// The first value wins: an existing name is left untouched and false comes back.
bool ConfigManager::Insert(std::string_view name, Entry entry) {
    if (m_Entries.find(name) != m_Entries.end()) return false;
    m_Entries.emplace(std::string(name), std::move(entry));
    return true;
}

bool ConfigManager::AddConfig(std::string_view name, std::string_view value) {
    Entry e = MakeEntry(value);
    return AddConfig(name, e.boolValue, e.intValue, e.floatValue, value);
}

// Stores the four forms as given, without checking that they agree with each other.
bool ConfigManager::AddConfig(std::string_view name, bool boolValue, int32_t intValue, float floatValue,
                              std::string_view stringValue) {
    if (!Insert(name, Entry{boolValue, intValue, floatValue, std::string(stringValue)})) {
        Engine::Log::Warning(Engine::Str("Config '", name, "' already exists; the new value is refused."));
        return false;
    }
    return true;
}

// An empty result means the entry may be stored. The name's length is tested first, so the later
// messages never quote an overlong name.
std::string ConfigManager::Refusal(std::string_view name, std::string_view value) const {
    if (name.size() > kMaxNameBytes)
        return Engine::Str("a name of ", name.size(), " bytes, more than ", kMaxNameBytes);
    if (value.size() > kMaxValueBytes)
        return Engine::Str("config '", name, "' has a value of ", value.size(), " bytes, more than ",
                           kMaxValueBytes);
    // Runs before the insertion, hence >=: with kMaxEntries - 1 stored one more fits, and the next
    // is refused.
    if (m_Entries.size() >= kMaxEntries) return Engine::Str("more than ", kMaxEntries, " entries");
    if (m_Entries.find(name) != m_Entries.end()) return Engine::Str("config '", name, "' already exists");
    return {};
}

LoadResult ConfigManager::Fail(std::string_view assetName, std::string reason) const {
    // Logged before the move below empties the reason.
    Engine::Log::Error(Engine::Str("Config from '", assetName, "' failed to load: ", reason));
    return LoadResult::Failure(std::move(reason));
}

LoadResult ConfigManager::ParseConfig(std::string_view text, std::string_view assetName) {
    if (text.size() > kMaxBytes)
        return Fail(assetName,
                    Engine::Str("the file is ", text.size(), " bytes long, more than ", kMaxBytes));
    // Doubles as the failure flag: the callback fills it for a bad line, and it is tested after
    // the walk.
    std::string reason;
    ForEachLine(text, [&](std::string_view line, int number) {
        if (line.empty() || line[0] == '#') return true;
        std::vector<std::string_view> columns;
        size_t pos = 0;
        // Splits at every '|', keeping empty columns: "a|b|speed|5" has separators at 1, 3 and 9,
        // so the third column starts at 4 with length 5 and gives "speed". A '|' inside a value
        // would therefore add a column and fail the count below.
        while (true) {
            size_t sep = line.find('|', pos);
            columns.push_back(line.substr(pos, sep == std::string_view::npos ? sep : sep - pos));
            if (sep == std::string_view::npos) break;
            pos = sep + 1;
        }
        // Must come before columns[2] and columns[3] are read; the first two columns count here
        // but are otherwise ignored.
        if (columns.size() != ColumnCount) {
            reason = Engine::Str("line ", number, ": ", columns.size(), " columns where ", ColumnCount,
                                 " are needed");
            return false;
        }
        if (std::string why = Refusal(columns[2], columns[3]); !why.empty()) {
            reason = Engine::Str("line ", number, ": ", why);
            return false;
        }
        // The result can be ignored, since Refusal has just ruled out a duplicate.
        Insert(columns[2], MakeEntry(columns[3]));
        return true;
    });
    if (!reason.empty()) return Fail(assetName, std::move(reason));
    return LoadResult::Success();
}

LoadResult ConfigManager::ParseConfig(std::span<const uint8_t> bytes, std::string_view assetName) {
    if (bytes.size() > kMaxBytes)
        return Fail(assetName,
                    Engine::Str("the file is ", bytes.size(), " bytes long, more than ", kMaxBytes));
    BinaryReader r(bytes);
    int record = 0;
    try {
        while (!r.AtEnd()) {
            // Counted before reading, so an exception thrown midway names the record being read,
            // starting from 1.
            ++record;
            std::string name = r.ReadString();
            std::string value = r.ReadString();
            if (std::string why = Refusal(name, value); !why.empty())
                return Fail(assetName, Engine::Str("record ", record, ": ", why));
            Insert(name, MakeEntry(value));
        }
    } catch (const std::exception& e) {
        return Fail(assetName, Engine::Str("record ", record, ": ", e.what()));
    }
    return LoadResult::Success();
}

// The default stands in only for a missing name, here and in the other getters: GetInt(name, 7) on
// an entry whose text isn't a number gives the stored 0, not 7.
bool ConfigManager::GetBool(std::string_view name, bool defaultValue) const {
    const Entry* e = Find(name);
    return e ? e->boolValue : defaultValue;
}

int32_t ConfigManager::GetInt(std::string_view name, int32_t defaultValue) const {
    const Entry* e = Find(name);
    return e ? e->intValue : defaultValue;
}

float ConfigManager::GetFloat(std::string_view name, float defaultValue) const {
    const Entry* e = Find(name);
    return e ? e->floatValue : defaultValue;
}

std::string ConfigManager::GetString(std::string_view name, std::string_view defaultValue) const {
    const Entry* e = Find(name);
    return e ? e->stringValue : std::string(defaultValue);
}

// Once removed, a name can be added again, which is the way to change a value, as adding never
// overwrites.
bool ConfigManager::RemoveConfig(std::string_view name) {
    auto it = m_Entries.find(name);
    if (it == m_Entries.end()) return false;
    m_Entries.erase(it);
    return true;
}

}  // namespace Framework

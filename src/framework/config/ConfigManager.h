#pragma once
// Name/value tuning entries. Each entry keeps the one value text read four ways (boolean, integer,
// real, text) so typed reads cost nothing.
//
// Text form: lines end at CR LF, CR or LF; empty lines and lines whose first character is "#" are
// skipped; every other line has exactly four "|"-separated columns (no trimming), of which the
// third is the name and the fourth the value.
// Byte form: records up to the end of the data, each a name and a value, each a 7-bit encoded byte
// length followed by that many bytes of UTF-8.
//
// A parse stops at the first bad line or record (wrong column count, a name already present,
// truncated bytes, a name or value past its bound, one entry past the count) and reports failure;
// the entries added before it stay. A file past its size is refused before anything is added.
// Bounds (a config may come with a resource update; the shipped one has 8 lines):
//   bytes of the file    1 MB
//   entries              10000
//   bytes of a name      256
//   bytes of a value     4096
//   numbers              a value past 32 bits (or not finite) reads as 0 for int and float
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/datatable/LoadResult.h"

namespace Framework {

class ConfigManager {
  public:
    static constexpr int ColumnCount = 4;
    static constexpr size_t kMaxBytes = 1 << 20;
    static constexpr size_t kMaxEntries = 10000;
    static constexpr size_t kMaxNameBytes = 256;
    static constexpr size_t kMaxValueBytes = 4096;

    struct Entry {
        bool boolValue = false;
        int32_t intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };

    // The value's readings: boolean from "true"/"false" in any case (else false), integer and real
    // from a decimal number the whole text holds (else 0), the text unchanged.
    static Entry MakeEntry(std::string_view value);

    LoadResult ParseConfig(std::string_view text, std::string_view assetName = {});
    LoadResult ParseConfig(std::span<const uint8_t> bytes, std::string_view assetName = {});

    // Refused (false, with a warning line) when the name is present already.
    bool AddConfig(std::string_view name, std::string_view value);
    bool AddConfig(std::string_view name, bool boolValue, int32_t intValue, float floatValue,
                   std::string_view stringValue);

    bool HasConfig(std::string_view name) const { return Find(name) != nullptr; }
    bool GetBool(std::string_view name, bool defaultValue = false) const;
    int32_t GetInt(std::string_view name, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view name, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view name, std::string_view defaultValue = {}) const;

    bool RemoveConfig(std::string_view name);
    void RemoveAllConfigs() { m_Entries.clear(); }
    size_t Count() const { return m_Entries.size(); }

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    const Entry* Find(std::string_view name) const;
    bool Insert(std::string_view name, Entry entry);
    // Empty when an entry of this name and value may be added now; else why not.
    std::string Refusal(std::string_view name, std::string_view value) const;
    LoadResult Fail(std::string_view assetName, std::string reason) const;

    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> m_Entries;
};

}  // namespace Framework

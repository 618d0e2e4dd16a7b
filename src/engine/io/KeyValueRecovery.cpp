#include "engine/io/KeyValueDatabase.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "engine/io/KeyValueSqlite.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"

// A damaged save file: moved aside, and every row that still reads copied into the fresh one.

namespace Engine {
namespace {

namespace fs = std::filesystem;
using KeyValueSqlite::ColumnKey;
using KeyValueSqlite::ColumnValue;
using KeyValueSqlite::kOpenFlags;
using KeyValueSqlite::QuoteIdent;
using KeyValueSqlite::ReadRows;
using KeyValueSqlite::Vfs;

}  // namespace

std::string KeyValueDatabase::Quarantine() {
    auto p = WallClock::ToUtcParts(WallClock::UtcNowSeconds());
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    std::string base = m_Path + ".corrupt-" + stamp;
    std::error_code ec;
    for (int n = 2; fs::exists(base, ec) || fs::exists(base + "-wal", ec); ++n)
        base = m_Path + ".corrupt-" + stamp + "-" + std::to_string(n);

    // The files are renamed while the connection is still open: closing it deletes the journals
    // by name, and they may hold the only copy of recent changes.
    fs::rename(m_Path, base, ec);
    bool moved = !ec;
    if (!moved) Log::Error(Str("save database: cannot move ", m_Path, " to ", base, ": ", ec.message()));
    std::vector<std::string> stale;
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!moved || !fs::exists(m_Path + suffix, ec)) continue;
        fs::rename(m_Path + suffix, base + suffix, ec);
        if (ec) {
            Log::Error(Str("save database: cannot move ", m_Path, suffix, " aside: ", ec.message(),
                           "; removing it"));
            stale.push_back(m_Path + suffix);
        }
    }
    FinalizeAll();
    sqlite3_close_v2(m_Db);
    m_Db = nullptr;
    // A stale journal beside a fresh database would be replayed into it.
    for (const auto& f : stale) fs::remove(f, ec);
    return moved ? base : std::string();
}

namespace {

// Repairs a copy whose first 100 bytes (the file header) were overwritten, so its pages can be
// read. The page size is the one that makes page 1 a b-tree page. Returns the copy's path or "".
std::string RepairedHeaderCopy(const std::string& damaged) {
    std::ifstream in(damaged, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 512) return {};
    auto byte = [&](size_t at) { return static_cast<unsigned char>(bytes[at]); };
    auto isPageKind = [](unsigned char k) { return k == 0x02 || k == 0x05 || k == 0x0A || k == 0x0D; };
    if (byte(100) != 0x0D && byte(100) != 0x05) return {};
    // Page 1's cells fill it from its end, so its content offset is just below the page size; the
    // next page then starts with a b-tree page kind.
    uint32_t contentStart = (uint32_t(byte(105)) << 8) | byte(106);
    uint32_t pageSize = 0;
    for (uint32_t size = 512; size <= 65536; size *= 2) {
        if (bytes.size() % size != 0 || contentStart > size || (contentStart == 0 && size != 65536)) continue;
        if (bytes.size() > size && !isPageKind(byte(size))) continue;
        pageSize = size;
        break;
    }
    if (!pageSize) return {};
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = char((v >> (24 - 8 * i)) & 0xff);
    };
    std::memset(bytes.data(), 0, 100);
    std::memcpy(bytes.data(), "SQLite format 3", 16);
    bytes[16] = char(pageSize == 65536 ? 0 : (pageSize >> 8) & 0xff);
    bytes[17] = char(pageSize == 65536 ? 1 : pageSize & 0xff);
    bytes[18] = bytes[19] = 1;  // rollback journal: the copy is only read
    bytes[21] = 64;
    bytes[22] = 32;
    bytes[23] = 32;
    put32(24, 1);  // change counter, matched at 92 so the page count below is believed
    put32(28, uint32_t(bytes.size() / pageSize));
    put32(40, 1);  // schema cookie
    put32(44, 4);  // schema format
    put32(56, 1);  // UTF-8
    put32(92, 1);
    put32(96, SQLITE_VERSION_NUMBER);
    std::string copy = damaged + ".repaired";
    if (!SafeFile::WriteReplacing(copy, bytes.data(), bytes.size())) return {};
    return copy;
}

struct SalvagedTable {
    std::map<std::string, StoredValue> rows;
    std::string lost;  // what could not be read, for the log; empty when the table read whole
};

// Every row of a table that reads: forward until damage, then backward from the end down to it.
SalvagedTable SalvageTable(sqlite3* db, const std::string& table) {
    SalvagedTable out;
    const std::string q = QuoteIdent(table);
    sqlite3_stmt* st = nullptr;
    std::string lastForward;
    int rc = sqlite3_prepare_v2(db, ("SELECT key, value FROM " + q).c_str(), -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = ReadRows(st, table, out.rows, &lastForward);
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE) return out;
    const std::string error = sqlite3_errstr(rc);
    // Rowid tables (older files) run in rowid order; key tables in key order.
    bool hasRowid = sqlite3_prepare_v2(db, ("SELECT rowid FROM " + q).c_str(), -1, &st, nullptr) == SQLITE_OK;
    sqlite3_finalize(st);
    std::map<std::string, StoredValue> tail;
    std::string lastBackward;
    if (sqlite3_prepare_v2(
            db,
            ("SELECT key, value FROM " + q + (hasRowid ? " ORDER BY rowid DESC" : " ORDER BY key DESC"))
                .c_str(),
            -1, &st, nullptr) == SQLITE_OK) {
        // One row at a time, so the scan stops where it meets what the forward one already has.
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string key = ColumnKey(st);
            if (out.rows.count(key)) break;
            lastBackward = key;
            if (std::optional<StoredValue> value = ColumnValue(st, 1)) tail.emplace(key, std::move(*value));
        }
    }
    sqlite3_finalize(st);
    out.rows.insert(tail.begin(), tail.end());
    out.lost = Str("rows ", lastForward.empty() ? "from the start" : "after '" + lastForward + "'",
                   lastBackward.empty() ? " to the end" : " and before '" + lastBackward + "'",
                   " could not be read (", error, ")");
    return out;
}

}  // namespace

void KeyValueDatabase::Salvage(const std::string& aside) {
    std::vector<std::string> sources{aside};
    std::string repaired;
    std::map<std::string, SalvagedTable> tables;
    for (size_t i = 0; i < sources.size() && tables.empty(); ++i) {
        sqlite3* old = nullptr;
        int rc = sqlite3_open_v2(sources[i].c_str(), &old, SQLITE_OPEN_READONLY | kOpenFlags, Vfs());
        std::vector<std::string> names;
        if (rc == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            rc = sqlite3_prepare_v2(old, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st,
                                    nullptr);
            while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
                rc = SQLITE_OK;
                const char* n = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                if (n && IsValidTableName(n)) names.emplace_back(n);
            }
            sqlite3_finalize(st);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        if (rc == SQLITE_OK)
            for (const auto& name : names) tables[name] = SalvageTable(old, name);
        sqlite3_close_v2(old);
        if (rc != SQLITE_OK && i == 0) {
            // The list of tables does not read: the header may be what was overwritten.
            repaired = RepairedHeaderCopy(aside);
            if (!repaired.empty()) sources.push_back(repaired);
        }
    }
    if (!repaired.empty()) {
        std::error_code ec;
        fs::remove(repaired, ec);
        fs::remove(repaired + "-journal", ec);
    }
    if (tables.empty()) {
        m_SalvageLost = true;
        Log::Error(
            Str("save database: nothing could be read back from ", aside, "; every stored value was lost"));
        return;
    }
    std::vector<std::pair<std::string, KeyValueBatch>> batches;
    for (auto& [name, t] : tables) {
        KeyValueBatch b;
        for (auto& [k, v] : t.rows) b.upserts.emplace_back(k, v);
        m_SalvagedRows += int(b.upserts.size());
        if (!t.lost.empty()) {
            m_SalvageLost = true;
            Log::Error(Str("save database: ", name, ": ", t.lost, "; ", b.upserts.size(), " rows saved"));
        } else {
            Log::Info(Str("save database: ", name, ": all ", b.upserts.size(), " rows saved"));
        }
        batches.emplace_back(name, std::move(b));
    }
    std::vector<std::pair<std::string, const KeyValueBatch*>> refs;
    for (auto& [name, b] : batches) {
        EnsureTable(name);
        refs.emplace_back(name, &b);
    }
    if (!WriteBatches(refs)) {
        Log::Error(
            Str("save database: the rows read back from ", aside, " could not be written; they stay there"));
        m_SalvagedRows = 0;
        return;
    }
    Log::Error(Str("save database: ", m_SalvagedRows, " rows copied from ", aside, " into the fresh ", m_Path,
                   m_SalvageLost ? "; some were lost (see above)" : "; nothing was lost"));
}

}  // namespace Engine

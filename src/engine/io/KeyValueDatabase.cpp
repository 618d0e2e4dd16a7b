#include "engine/io/KeyValueDatabase.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/time/WallClock.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

enum class OpenResult { Ok, Unusable, Failed };

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string QuoteIdent(const std::string& name) {
    return "\"" + name + "\"";
}

nlohmann::json ToJson(const StoredValue& v) {
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

}  // namespace

const char* StoredTypeName(const StoredValue& value) {
    switch (value.index()) {
        case 0:
            return "int";
        case 1:
            return "float";
        default:
            return "string";
    }
}

std::string StoredValueText(const StoredValue& value) {
    return ToJson(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// ---------------------------------------------------------------------------------------------
// KeyValueDatabase

KeyValueDatabase::~KeyValueDatabase() {
    Close();
}

bool KeyValueDatabase::IsValidTableName(const std::string& t) {
    if (t.empty() || t.size() > 64) return false;
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        bool digit = c >= '0' && c <= '9';
        if (!(alpha || (digit && i > 0))) return false;
    }
    // sqlite_ names are the database's own.
    return t.rfind("sqlite_", 0) != 0;
}

bool KeyValueDatabase::OpenInFolder(const std::string& folder) {
    return Open((fs::path(folder) / kFileName).string());
}

bool KeyValueDatabase::Open(const std::string& path) {
    Close();
    m_Path = path;
    m_Quarantined.clear();
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    std::string why;
    if (OpenHandle(path, why)) return true;
    if (!m_Db) {
        // Nothing usable and nothing to move aside (bad path, no permission): stay closed.
        Log::Error(Str("save database: cannot open ", path, ": ", why, "; keeping data in memory only"));
        return false;
    }
    std::string aside = Quarantine();
    if (aside.empty()) {
        Log::Error(Str("save database: ", path, " is unusable (", why,
                       ") and cannot be moved aside; keeping data in memory only"));
        return false;
    }
    Log::Error(
        Str("save database: ", path, " is unusable (", why, "); moved to ", aside, ", starting a fresh one"));
    m_Quarantined = aside;
    if (OpenHandle(path, why)) return true;
    Log::Error(Str("save database: cannot start a fresh ", path, ": ", why, "; keeping data in memory only"));
    Close();
    return false;
}

// Opens and checks the file. Returns true when usable. On false, m_Db is left open when the file
// itself is the problem (so the caller moves it aside) and null when it could not be opened at all.
bool KeyValueDatabase::OpenHandle(const std::string& path, std::string& why) {
    int rc = sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = m_Db ? sqlite3_errmsg(m_Db) : sqlite3_errstr(rc);
        sqlite3_close_v2(m_Db);
        m_Db = nullptr;
        return false;
    }
    sqlite3_extended_result_codes(m_Db, 1);
    sqlite3_busy_timeout(m_Db, 2000);

    // Runs a pragma and returns its first column of the first row.
    auto pragma = [&](const char* sql, std::string& result) -> int {
        sqlite3_stmt* st = nullptr;
        int r = sqlite3_prepare_v2(m_Db, sql, -1, &st, nullptr);
        if (r == SQLITE_OK) {
            r = sqlite3_step(st);
            if (r == SQLITE_ROW) {
                const unsigned char* t = sqlite3_column_text(st, 0);
                result = t ? reinterpret_cast<const char*>(t) : "";
                r = SQLITE_OK;
            } else if (r == SQLITE_DONE) {
                r = SQLITE_OK;
            }
        }
        sqlite3_finalize(st);
        return r;
    };
    auto fail = [&](int r) {
        why = sqlite3_errstr(r);
        if (!IsDamage(r)) {
            sqlite3_close_v2(m_Db);
            m_Db = nullptr;
        }
        return false;
    };

    std::string result;
    if ((rc = pragma("PRAGMA integrity_check", result)) != SQLITE_OK) return fail(rc);
    if (result != "ok") {
        why = "integrity check: " + result;
        return false;
    }
    if ((rc = pragma("PRAGMA user_version", result)) != SQLITE_OK) return fail(rc);
    int version = std::atoi(result.c_str());
    if (version > kSchemaVersion) {
        why = Str("schema version ", version, " is newer than this build's ", kSchemaVersion);
        return false;
    }
    if ((rc = pragma("PRAGMA journal_mode=WAL", result)) != SQLITE_OK) return fail(rc);
    if (result != "wal") Log::Warning(Str("save database: journal mode is ", result, ", not wal"));
    if ((rc = pragma("PRAGMA synchronous=FULL", result)) != SQLITE_OK) return fail(rc);
    if (version < kSchemaVersion) {
        std::string set = Str("PRAGMA user_version=", kSchemaVersion);
        if ((rc = pragma(set.c_str(), result)) != SQLITE_OK) return fail(rc);
    }
    return true;
}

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

void KeyValueDatabase::FinalizeAll() {
    for (auto& [name, st] : m_Statements) {
        sqlite3_finalize(st.upsert);
        sqlite3_finalize(st.remove);
    }
    m_Statements.clear();
    m_Tables.clear();
}

void KeyValueDatabase::Close() {
    FinalizeAll();
    if (m_Db) sqlite3_close_v2(m_Db);
    m_Db = nullptr;
}

bool KeyValueDatabase::Exec(const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(m_Db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        Log::Error(Str("save database: '", sql, "' failed: ", err ? err : sqlite3_errstr(rc)));
        sqlite3_free(err);
        return false;
    }
    return true;
}

bool KeyValueDatabase::Prepare(const std::string& sql, sqlite3_stmt*& out) {
    int rc = sqlite3_prepare_v3(m_Db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error(Str("save database: cannot prepare '", sql, "': ", sqlite3_errmsg(m_Db)));
        sqlite3_finalize(out);
        out = nullptr;
        return false;
    }
    return true;
}

bool KeyValueDatabase::EnsureTable(const std::string& table) {
    if (!m_Db) return false;
    if (!IsValidTableName(table)) {
        Log::Error(Str("save database: bad table name '", table, "'"));
        return false;
    }
    if (m_Tables.count(table)) return true;
    // No declared type on value: SQLite then keeps each value's own type (integer, real, text).
    std::string sql = "CREATE TABLE IF NOT EXISTS " + QuoteIdent(table) +
                      " (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
    if (!Exec(sql.c_str())) return false;
    m_Tables.insert(table);
    return true;
}

KeyValueDatabase::TableStatements* KeyValueDatabase::Statements(const std::string& table) {
    auto it = m_Statements.find(table);
    if (it != m_Statements.end()) return &it->second;
    TableStatements st;
    std::string q = QuoteIdent(table);
    if (!Prepare("INSERT INTO " + q +
                     " (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 st.upsert) ||
        !Prepare("DELETE FROM " + q + " WHERE key = ?1", st.remove)) {
        sqlite3_finalize(st.upsert);
        return nullptr;
    }
    return &m_Statements.emplace(table, st).first->second;
}

std::map<std::string, StoredValue> KeyValueDatabase::LoadAll(const std::string& table) {
    std::map<std::string, StoredValue> out;
    if (!EnsureTable(table)) return out;
    sqlite3_stmt* st = nullptr;
    if (!Prepare("SELECT key, value FROM " + QuoteIdent(table), st)) return out;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key(k ? k : "", k ? size_t(sqlite3_column_bytes(st, 0)) : 0);
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER:
                out.emplace(std::move(key), int64_t(sqlite3_column_int64(st, 1)));
                break;
            case SQLITE_FLOAT:
                out.emplace(std::move(key), sqlite3_column_double(st, 1));
                break;
            case SQLITE_TEXT: {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                out.emplace(std::move(key), std::string(t, size_t(sqlite3_column_bytes(st, 1))));
                break;
            }
            default:
                Log::Warning(Str("save database: ", table, ".", key, " has no usable value; ignored"));
                break;
        }
    }
    if (rc != SQLITE_DONE)
        Log::Error(Str("save database: reading ", table, " stopped early: ", sqlite3_errmsg(m_Db)));
    sqlite3_finalize(st);
    return out;
}

bool KeyValueDatabase::WriteBatch(const std::string& table, const KeyValueBatch& batch) {
    if (!m_Db) return false;
    if (batch.Empty()) return true;
    if (!EnsureTable(table)) return false;
    TableStatements* st = Statements(table);
    if (!st) return false;
    if (!Exec("BEGIN IMMEDIATE")) return false;

    bool ok = true;
    auto step = [&](sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc != SQLITE_DONE) {
            Log::Error(Str("save database: write to ", table, " failed: ", sqlite3_errstr(rc)));
            ok = false;
        }
    };
    if (batch.clearFirst) ok = Exec(("DELETE FROM " + QuoteIdent(table)).c_str());
    for (size_t i = 0; ok && i < batch.deletes.size(); ++i) {
        const std::string& k = batch.deletes[i];
        sqlite3_bind_text(st->remove, 1, k.data(), int(k.size()), SQLITE_STATIC);
        step(st->remove);
    }
    for (size_t i = 0; ok && i < batch.upserts.size(); ++i) {
        const auto& [k, v] = batch.upserts[i];
        sqlite3_bind_text(st->upsert, 1, k.data(), int(k.size()), SQLITE_STATIC);
        if (auto* n = std::get_if<int64_t>(&v))
            sqlite3_bind_int64(st->upsert, 2, *n);
        else if (auto* d = std::get_if<double>(&v))
            sqlite3_bind_double(st->upsert, 2, *d);
        else {
            const std::string& s = std::get<std::string>(v);
            sqlite3_bind_text(st->upsert, 2, s.data(), int(s.size()), SQLITE_STATIC);
        }
        step(st->upsert);
    }
    if (ok) ok = Exec("COMMIT");
    if (!ok) {
        if (!sqlite3_get_autocommit(m_Db)) Exec("ROLLBACK");
        Log::Error(Str("save database: batch for ", table, " not written; nothing of it was kept"));
    }
    return ok;
}

bool KeyValueDatabase::WriteBatch(const std::string& table,
                                  const std::vector<std::pair<std::string, StoredValue>>& upserts,
                                  const std::vector<std::string>& deletes) {
    KeyValueBatch b;
    b.upserts = upserts;
    b.deletes = deletes;
    return WriteBatch(table, b);
}

bool KeyValueDatabase::DeleteAll(const std::string& table) {
    KeyValueBatch b;
    b.clearFirst = true;
    return WriteBatch(table, b);
}

// ---------------------------------------------------------------------------------------------
// KeyValueTable

KeyValueTable::KeyValueTable(std::string table, std::string owner)
    : m_Table(std::move(table)), m_Owner(std::move(owner)) {}

bool KeyValueTable::Attach(std::shared_ptr<KeyValueDatabase> db) {
    m_Db = std::move(db);
    if (!m_Db || !m_Db->IsOpen()) return false;
    if (!m_Db->EnsureTable(m_Table)) return false;
    if (m_Clear) return true;  // memory already holds the whole truth
    for (auto& [k, v] : m_Db->LoadAll(m_Table))
        if (!m_Dirty.count(k) && !m_Deleted.count(k)) m_Values.emplace(k, std::move(v));
    return true;
}

void KeyValueTable::Detach() {
    m_Db.reset();
    m_Values.clear();
    m_Dirty.clear();
    m_Deleted.clear();
    m_Reported.clear();
    m_Clear = false;
}

bool KeyValueTable::Reload() {
    auto db = m_Db;
    Detach();
    return Attach(std::move(db));
}

bool KeyValueTable::Save() {
    if (!m_Db || !m_Db->IsOpen()) return false;
    if (!HasPending()) return true;
    KeyValueBatch b;
    b.clearFirst = m_Clear;
    b.deletes.assign(m_Deleted.begin(), m_Deleted.end());
    b.upserts.reserve(m_Dirty.size());
    for (const auto& k : m_Dirty) b.upserts.emplace_back(k, m_Values.at(k));
    if (!m_Db->WriteBatch(m_Table, b)) return false;
    m_Clear = false;
    m_Dirty.clear();
    m_Deleted.clear();
    return true;
}

const StoredValue* KeyValueTable::Find(const std::string& key) const {
    auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : &it->second;
}

void KeyValueTable::Set(const std::string& key, StoredValue value) {
    auto it = m_Values.find(key);
    if (it != m_Values.end() && it->second == value) return;  // unchanged: nothing to write
    if (it == m_Values.end())
        m_Values.emplace(key, std::move(value));
    else
        it->second = std::move(value);
    m_Dirty.insert(key);
    m_Deleted.erase(key);
    m_Reported.erase(key);
}

bool KeyValueTable::Remove(const std::string& key) {
    bool existed = m_Values.erase(key) != 0;
    m_Dirty.erase(key);
    m_Reported.erase(key);
    // Before a database is attached the key may still be stored there.
    if ((existed || !m_Db) && !m_Clear) m_Deleted.insert(key);
    return existed;
}

void KeyValueTable::Clear() {
    m_Values.clear();
    m_Dirty.clear();
    m_Deleted.clear();
    m_Reported.clear();
    m_Clear = true;
}

void KeyValueTable::ReportUnreadable(const std::string& key, const std::string& why) const {
    if (m_Reported.insert(key).second)
        Log::Warning(Str(m_Owner, ": '", key, "' ", why, "; using the default"));
}

std::string KeyValueTable::DumpJson() const {
    nlohmann::json o = nlohmann::json::object();
    for (const auto& [k, v] : m_Values) o[k] = ToJson(v);
    return o.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Engine

#include "engine/io/KeyValueDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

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

namespace {

std::string& VfsName() {
    static std::string name;
    return name;
}
const char* Vfs() {
    return VfsName().empty() ? nullptr : VfsName().c_str();
}

std::function<void(const std::string&)>& WriteFailureListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

void ReportWriteFailure(const std::string& why) {
    if (auto& listener = WriteFailureListener()) listener(why);
}

// Codes that mean the folder or disk will not take writes now (as opposed to a damaged file).
bool IsUnwritable(int rc) {
    switch (rc & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_PERM:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_AUTH:
            return true;
        default:
            return false;
    }
}

// "file:" URI of a path, for the URI-only open parameters.
std::string FileUri(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            out.push_back(char(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// Runs a pragma and returns its first column of the first row.
int Pragma(sqlite3* db, const char* sql, std::string& result) {
    sqlite3_stmt* st = nullptr;
    int r = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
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
}

constexpr int kOpenFlags = SQLITE_OPEN_NOFOLLOW;  // a link planted as the save file is refused

std::string NewerProblem(const std::string& why) {
    return "the save was made by a newer version of the game (" + why +
           "); it is kept as it is and this game's progress will not be saved";
}

}  // namespace

void KeyValueDatabase::SetVfs(const std::string& name) {
    VfsName() = name;
}

void KeyValueDatabase::SetWriteFailureListener(std::function<void(const std::string&)> listener) {
    WriteFailureListener() = std::move(listener);
}

void KeyValueDatabase::SetBusyTimeoutMillis(int ms) {
    m_BusyTimeoutMillis = ms;
    if (m_Db) sqlite3_busy_timeout(m_Db, ms);
}

bool KeyValueDatabase::OpenInFolder(const std::string& folder) {
    return Open((fs::path(folder) / kFileName).string());
}

bool KeyValueDatabase::Open(const std::string& path) {
    Close();
    m_Path = path;
    m_Quarantined.clear();
    m_Problem.clear();
    m_SalvagedRows = 0;
    m_SalvageLost = false;
    m_ReportedNewerWrite = false;
    m_LastAttemptMicros = WallClock::UtcNowMicros();
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) SafeFile::MakeFolders(parent.string());
    std::error_code ec;
    const bool existed = fs::is_regular_file(path, ec);
    m_MarkedUsed = fs::exists(path + kUsedMarkSuffix, ec);

    std::string why;
    switch (OpenHandle(path, why)) {
        case Check::Ok:
            if (!(existed && m_MarkedUsed && HoldsNoTable())) {
                m_Access = Access::Writable;
                return true;
            }
            why = "the file is empty although progress was saved in it";
            break;
        case Check::Newer:
            // Its tables may be laid out as this build cannot know: nothing of it is read either.
            m_Access = Access::Newer;
            m_Problem = NewerProblem(why);
            Log::Error(Str("save database: ", path, ": ", m_Problem));
            return false;
        case Check::Unwritable:
            BecomeUnwritable(why);
            return IsOpen();
        case Check::Damaged:
            break;
    }
    std::string aside = Quarantine();
    if (aside.empty()) {
        // It cannot be moved aside: read what reads and write nothing over it.
        BecomeUnwritable(why + ", and it cannot be moved aside");
        return IsOpen();
    }
    Log::Error(
        Str("save database: ", path, " is unusable (", why, "); moved to ", aside, ", starting a fresh one"));
    m_Quarantined = aside;
    if (OpenHandle(path, why) != Check::Ok) {
        Close();
        BecomeUnwritable("cannot start a fresh one: " + why);
        return IsOpen();
    }
    m_Access = Access::Writable;
    Salvage(aside);
    return true;
}

void KeyValueDatabase::BecomeUnwritable(const std::string& why) {
    m_Access = Access::Unwritable;
    m_Problem = "the save folder cannot be written (" + why + "); progress will not be kept until it can";
    std::string readWhy;
    if (OpenReadOnly(readWhy))
        Log::Error(Str("save database: ", m_Path, ": ", m_Problem, "; what is stored was read"));
    else if (m_Access == Access::Newer) {
        // Rights coming back would not let it be written: the newer save is the reason to give.
        m_Problem = NewerProblem(readWhy);
        Log::Error(Str("save database: ", m_Path, ": ", m_Problem));
    } else
        Log::Error(Str("save database: ", m_Path, ": ", m_Problem, "; nothing stored could be read (",
                       readWhy, "); keeping data in memory"));
}

// Opens and checks the file for writing. On Ok, m_Db is the open connection. On Damaged, m_Db is
// left open so the caller can move the file aside; otherwise it is closed.
KeyValueDatabase::Check KeyValueDatabase::OpenHandle(const std::string& path, std::string& why) {
    FinalizeAll();
    if (m_Db) sqlite3_close_v2(m_Db);
    m_Db = nullptr;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        why = "a folder is in the way";
        return Check::Unwritable;
    }
    int rc =
        sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOpenFlags, Vfs());
    auto closeWith = [&](Check c) {
        FinalizeAll();
        sqlite3_close_v2(m_Db);
        m_Db = nullptr;
        return c;
    };
    if (rc != SQLITE_OK) {
        why = m_Db ? sqlite3_errmsg(m_Db) : sqlite3_errstr(rc);
        return closeWith(IsDamage(rc) ? Check::Damaged : Check::Unwritable);
    }
    sqlite3_extended_result_codes(m_Db, 1);
    sqlite3_busy_timeout(m_Db, m_BusyTimeoutMillis);
    if (sqlite3_db_readonly(m_Db, "main") == 1) {
        why = "the file is read-only";
        return closeWith(Check::Unwritable);
    }
    auto fail = [&](int r) {
        why = sqlite3_errstr(r);
        if (IsDamage(r)) return Check::Damaged;
        return closeWith(IsUnwritable(r) ? Check::Unwritable : Check::Damaged);
    };

    std::string result;
    if ((rc = Pragma(m_Db, "PRAGMA user_version", result)) != SQLITE_OK) return fail(rc);
    int version = std::atoi(result.c_str());
    if (version > kSchemaVersion) {
        why = Str("schema version ", version, ", this build reads up to ", kSchemaVersion);
        return closeWith(Check::Newer);
    }
    if ((rc = Pragma(m_Db, "PRAGMA integrity_check", result)) != SQLITE_OK) return fail(rc);
    if (result != "ok") {
        why = "integrity check: " + result;
        return Check::Damaged;
    }
    if ((rc = Pragma(m_Db, "PRAGMA journal_mode=WAL", result)) != SQLITE_OK) return fail(rc);
    if (result != "wal") Log::Warning(Str("save database: journal mode is ", result, ", not wal"));
    if ((rc = Pragma(m_Db, "PRAGMA synchronous=FULL", result)) != SQLITE_OK) return fail(rc);
    if (version < kSchemaVersion) {
        std::string set = Str("PRAGMA user_version=", kSchemaVersion);
        if ((rc = Pragma(m_Db, set.c_str(), result)) != SQLITE_OK) return fail(rc);
    }
    return Check::Ok;
}

// A connection that only reads, for a folder that takes no writes. Without rights to make the
// shared-memory file, the file is read as it stands (immutable), which is what a clean close left.
bool KeyValueDatabase::OpenReadOnly(std::string& why) {
    FinalizeAll();
    if (m_Db) sqlite3_close_v2(m_Db);
    m_Db = nullptr;
    std::error_code ec;
    if (!fs::is_regular_file(m_Path, ec)) {
        why = "no save file";
        return false;
    }
    for (const std::string& name : {m_Path, FileUri(m_Path) + "?immutable=1"}) {
        int rc =
            sqlite3_open_v2(name.c_str(), &m_Db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | kOpenFlags, Vfs());
        std::string version;
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(m_Db, 1);
            rc = Pragma(m_Db, "PRAGMA user_version", version);
        }
        if (rc == SQLITE_OK && std::atoi(version.c_str()) > kSchemaVersion) {
            // A newer build's file seen through a folder that takes no writes: still never read.
            sqlite3_close_v2(m_Db);
            m_Db = nullptr;
            m_Access = Access::Newer;
            why = Str("schema version ", version, ", this build reads up to ", kSchemaVersion);
            return false;
        }
        if (rc == SQLITE_OK) return true;
        why = m_Db ? sqlite3_errmsg(m_Db) : sqlite3_errstr(rc);
        sqlite3_close_v2(m_Db);
        m_Db = nullptr;
    }
    return false;
}

bool KeyValueDatabase::EnsureWritable() {
    if (m_Access == Access::Writable && m_Db) return true;
    if (m_Access != Access::Unwritable || m_Path.empty()) return false;
    int64_t now = WallClock::UtcNowMicros();
    if (now >= m_LastAttemptMicros && now - m_LastAttemptMicros < int64_t(kRetrySeconds) * 1000000)
        return false;
    m_LastAttemptMicros = now;
    std::string why;
    Check c = OpenHandle(m_Path, why);
    if (c == Check::Ok) {
        m_Access = Access::Writable;
        m_Problem.clear();
        Log::Info(Str("save database: ", m_Path, " can be written again; saving"));
        return true;
    }
    if (c == Check::Newer) {
        m_Access = Access::Newer;
        m_Problem = NewerProblem(why);
        Log::Error(Str("save database: ", m_Path, ": ", m_Problem));
        return false;
    }
    // Still not writable (or damaged meanwhile, which is not moved while the game runs on it).
    if (c == Check::Damaged) Close();
    std::string readWhy;
    OpenReadOnly(readWhy);
    return false;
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

bool KeyValueDatabase::HoldsNoTable() {
    std::string count;
    return Pragma(m_Db, "SELECT count(*) FROM sqlite_master", count) == SQLITE_OK && count == "0";
}

void KeyValueDatabase::MarkUsed() {
    if (m_MarkedUsed || m_Path.empty()) return;
    m_MarkedUsed = SafeFile::WriteReplacing(m_Path + kUsedMarkSuffix, std::string("1\n"));
    if (!m_MarkedUsed)
        Log::Warning(Str("save database: cannot write the mark ", m_Path, kUsedMarkSuffix, ": ",
                         std::strerror(errno)));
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
    if (!CanWrite()) return false;
    // No declared type on value: SQLite then keeps each value's own type (integer, real, text).
    std::string sql = "CREATE TABLE IF NOT EXISTS " + QuoteIdent(table) +
                      " (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
    if (!Exec(sql.c_str())) return false;
    m_Tables.insert(table);
    return true;
}

bool KeyValueDatabase::TableExists(const std::string& table) {
    if (!m_Db || !IsValidTableName(table)) return false;
    sqlite3_stmt* st = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(m_Db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &st,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, table.data(), int(table.size()), SQLITE_STATIC);
        found = sqlite3_step(st) == SQLITE_ROW;
    }
    sqlite3_finalize(st);
    return found;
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

namespace {

// Reads rows of `st` (key, value) into `out` until the end or an error; the step's last code.
int ReadRows(sqlite3_stmt* st, const std::string& table, std::map<std::string, StoredValue>& out,
             std::string* lastKey = nullptr) {
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key(k ? k : "", k ? size_t(sqlite3_column_bytes(st, 0)) : 0);
        if (lastKey) *lastKey = key;
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER:
                out.emplace(std::move(key), int64_t(sqlite3_column_int64(st, 1)));
                break;
            case SQLITE_FLOAT:
                out.emplace(std::move(key), sqlite3_column_double(st, 1));
                break;
            case SQLITE_TEXT: {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                out.emplace(std::move(key), std::string(t ? t : "", size_t(sqlite3_column_bytes(st, 1))));
                break;
            }
            default:
                Log::Warning(Str("save database: ", table, ".", key, " has no usable value; ignored"));
                break;
        }
    }
    return rc;
}

}  // namespace

std::map<std::string, StoredValue> KeyValueDatabase::LoadAll(const std::string& table) {
    std::map<std::string, StoredValue> out;
    if (!m_Db) return out;
    // A connection that only reads cannot make a missing table: there is nothing stored then.
    if (CanWrite() ? !EnsureTable(table) : !TableExists(table)) return out;
    sqlite3_stmt* st = nullptr;
    if (!Prepare("SELECT key, value FROM " + QuoteIdent(table), st)) return out;
    int rc = ReadRows(st, table, out);
    if (rc != SQLITE_DONE)
        Log::Error(Str("save database: reading ", table, " stopped early: ", sqlite3_errmsg(m_Db)));
    sqlite3_finalize(st);
    return out;
}

bool KeyValueDatabase::WriteBatch(const std::string& table, const KeyValueBatch& batch) {
    return WriteBatches({{table, &batch}});
}

bool KeyValueDatabase::WriteBatches(
    const std::vector<std::pair<std::string, const KeyValueBatch*>>& batches) {
    bool empty = true;
    for (const auto& [table, batch] : batches) empty = empty && batch->Empty();
    if (empty) return m_Db != nullptr;
    if (m_Access == Access::Newer) {
        if (!m_ReportedNewerWrite)
            Log::Error(
                Str("save database: not writing over ", m_Path, ", which a newer version of the game made"));
        m_ReportedNewerWrite = true;
        return false;
    }
    if (!EnsureWritable()) {
        ReportWriteFailure(m_Problem.empty() ? "the save database is not open" : m_Problem);
        return false;
    }
    for (const auto& [table, batch] : batches)
        if (!batch->Empty() && (!EnsureTable(table) || !Statements(table))) {
            ReportWriteFailure("a table of the save database cannot be used");
            return false;
        }

    int failure = SQLITE_OK;
    auto exec = [&](const std::string& sql) {
        char* err = nullptr;
        int rc = sqlite3_exec(m_Db, sql.c_str(), nullptr, nullptr, &err);
        if (rc != SQLITE_OK) {
            Log::Error(Str("save database: '", sql, "' failed: ", err ? err : sqlite3_errstr(rc)));
            failure = rc;
        }
        sqlite3_free(err);
        return rc == SQLITE_OK;
    };
    if (!exec("BEGIN IMMEDIATE")) {
        Log::Error(Str("save database: nothing written; the changes stay for the next save"));
        ReportWriteFailure(sqlite3_errstr(failure));
        return false;
    }
    bool ok = true;
    for (const auto& [table, batch] : batches) {
        if (!ok) break;
        if (batch->Empty()) continue;
        TableStatements* st = Statements(table);
        auto step = [&, &table = table](sqlite3_stmt* s) {
            int rc = sqlite3_step(s);
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            if (rc != SQLITE_DONE) {
                Log::Error(Str("save database: write to ", table, " failed: ", sqlite3_errstr(rc)));
                failure = rc;
                ok = false;
            }
        };
        if (batch->clearFirst) ok = exec("DELETE FROM " + QuoteIdent(table));
        for (size_t i = 0; ok && i < batch->deletes.size(); ++i) {
            const std::string& k = batch->deletes[i];
            sqlite3_bind_text(st->remove, 1, k.data(), int(k.size()), SQLITE_STATIC);
            step(st->remove);
        }
        for (size_t i = 0; ok && i < batch->upserts.size(); ++i) {
            const auto& [k, v] = batch->upserts[i];
            sqlite3_bind_text(st->upsert, 1, k.data(), int(k.size()), SQLITE_STATIC);
            if (auto* n = std::get_if<int64_t>(&v))
                sqlite3_bind_int64(st->upsert, 2, *n);
            else if (auto* d = std::get_if<double>(&v))
                sqlite3_bind_double(st->upsert, 2, *d);
            else {
                const std::string& text = std::get<std::string>(v);
                sqlite3_bind_text(st->upsert, 2, text.data(), int(text.size()), SQLITE_STATIC);
            }
            step(st->upsert);
        }
    }
    if (ok) ok = exec("COMMIT");
    if (ok) MarkUsed();
    if (!ok) {
        if (!sqlite3_get_autocommit(m_Db)) sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error(
            "save database: batch not written; nothing of it was kept, the changes stay for the next save");
        // Rights taken away under a running game: reopen for writing at a later save.
        int primary = failure & 0xff;
        if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM) {
            m_Access = Access::Unwritable;
            m_Problem = Str("the save folder cannot be written (", sqlite3_errstr(failure),
                            "); progress will not be kept until it can");
            m_LastAttemptMicros = WallClock::UtcNowMicros();
        }
        ReportWriteFailure(sqlite3_errstr(failure));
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
// Salvage: rows copied out of a damaged file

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
        std::map<std::string, StoredValue> row;
        int r;
        while (true) {
            row.clear();
            // One row at a time, so the scan stops where it meets what the forward one already has.
            r = sqlite3_step(st);
            if (r != SQLITE_ROW) break;
            const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            std::string key(k ? k : "", k ? size_t(sqlite3_column_bytes(st, 0)) : 0);
            if (out.rows.count(key)) break;
            lastBackward = key;
            switch (sqlite3_column_type(st, 1)) {
                case SQLITE_INTEGER:
                    tail.emplace(key, int64_t(sqlite3_column_int64(st, 1)));
                    break;
                case SQLITE_FLOAT:
                    tail.emplace(key, sqlite3_column_double(st, 1));
                    break;
                case SQLITE_TEXT: {
                    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                    tail.emplace(key, std::string(t ? t : "", size_t(sqlite3_column_bytes(st, 1))));
                    break;
                }
                default:
                    break;
            }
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

// ---------------------------------------------------------------------------------------------
// KeyValueTable

KeyValueTable::KeyValueTable(std::string table, std::string owner)
    : m_Table(std::move(table)), m_Owner(std::move(owner)) {}

bool KeyValueTable::Attach(std::shared_ptr<KeyValueDatabase> db) {
    m_Db = std::move(db);
    m_Loaded = false;
    if (!m_Db) return false;
    // Without a readable file now, what is stored is read once it can be (before the first write).
    return LoadUnderPending();
}

bool KeyValueTable::LoadUnderPending() {
    if (m_Loaded) return true;
    if (!m_Db || !m_Db->IsOpen()) return false;
    if (m_Db->CanWrite() && !m_Db->EnsureTable(m_Table)) return false;
    m_Loaded = true;
    if (m_Clear) return true;  // memory already holds the whole truth
    for (auto& [k, v] : m_Db->LoadAll(m_Table))
        if (!m_Dirty.count(k) && !m_Deleted.count(k)) m_Values.emplace(k, std::move(v));
    return true;
}

void KeyValueTable::Detach() {
    m_Db.reset();
    m_Loaded = false;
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

KeyValueBatch KeyValueTable::PendingBatch() const {
    KeyValueBatch b;
    b.clearFirst = m_Clear;
    b.deletes.assign(m_Deleted.begin(), m_Deleted.end());
    b.upserts.reserve(m_Dirty.size());
    for (const auto& k : m_Dirty) b.upserts.emplace_back(k, m_Values.at(k));
    return b;
}

void KeyValueTable::MarkSaved() {
    m_Clear = false;
    m_Dirty.clear();
    m_Deleted.clear();
}

bool KeyValueTable::Save() {
    return SaveTogether({this});
}

bool KeyValueTable::SaveTogether(const std::vector<KeyValueTable*>& tables) {
    if (tables.empty()) return true;
    const std::shared_ptr<KeyValueDatabase>& db = tables.front()->m_Db;
    for (KeyValueTable* t : tables)
        if (!t->m_Db || t->m_Db != db) {
            if (t->m_Db) Log::Error(Str(t->m_Owner, ": not on the same save database; nothing saved"));
            return false;
        }
    bool pending = false;
    for (KeyValueTable* t : tables) pending = pending || t->HasPending();
    if (!pending) return db->IsOpen() || db->CanWrite();
    // A file that could not be read at the start is read before anything is written over it.
    if (!db->EnsureWritable()) return false;
    for (KeyValueTable* t : tables)
        if (!t->LoadUnderPending()) return false;
    std::vector<KeyValueBatch> batches;
    batches.reserve(tables.size());
    std::vector<std::pair<std::string, const KeyValueBatch*>> refs;
    for (KeyValueTable* t : tables) batches.push_back(t->PendingBatch());
    for (size_t i = 0; i < tables.size(); ++i) refs.emplace_back(tables[i]->m_Table, &batches[i]);
    if (!db->WriteBatches(refs)) return false;
    for (KeyValueTable* t : tables) t->MarkSaved();
    return true;
}

const StoredValue* KeyValueTable::Find(const std::string& key) const {
    auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : &it->second;
}

void KeyValueTable::Set(const std::string& key, StoredValue value) {
    auto it = m_Values.find(key);
    if (it != m_Values.end() && it->second == value) return;  // unchanged: nothing to write
    if (it == m_Values.end()) {
        m_Values.emplace(key, std::move(value));
    } else {
        if (m_Reported.count(key) || it->second.index() != value.index()) KeepAside(key, it->second);
        it = m_Values.find(key);
        it->second = std::move(value);
    }
    m_Dirty.insert(key);
    m_Deleted.erase(key);
    m_Reported.erase(key);
}

bool KeyValueTable::Remove(const std::string& key) {
    auto it = m_Values.find(key);
    if (it != m_Values.end() && m_Reported.count(key)) KeepAside(key, it->second);
    bool existed = m_Values.erase(key) != 0;
    m_Dirty.erase(key);
    m_Reported.erase(key);
    // Before a database is attached the key may still be stored there.
    if ((existed || !m_Loaded) && !m_Clear) m_Deleted.insert(key);
    return existed;
}

void KeyValueTable::KeepAside(const std::string& key, const StoredValue& old) {
    // Copies of copies are not made: a kept value under its own name is simply replaced.
    if (key.size() >= std::strlen(kUnreadableSuffix) &&
        key.compare(key.size() - std::strlen(kUnreadableSuffix), std::string::npos, kUnreadableSuffix) == 0)
        return;
    const std::string aside = key + kUnreadableSuffix;
    Log::Warning(Str(m_Owner, ": '", key, "' held ", StoredValueText(old),
                     ", which this build cannot read; kept as '", aside, "' before it is replaced"));
    StoredValue copy = old;
    m_Values[aside] = std::move(copy);
    m_Dirty.insert(aside);
    m_Deleted.erase(aside);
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

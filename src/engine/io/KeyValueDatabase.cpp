#include "engine/io/KeyValueDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/io/KeyValueSqlite.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"

// Opening the save database, its checks and its access (writable, read-only, newer); the salvage
// of a damaged file is in KeyValueRecovery.cpp, reads and writes in KeyValueWrites.cpp.

namespace Engine {
namespace {

namespace fs = std::filesystem;
using KeyValueSqlite::kOpenFlags;
using KeyValueSqlite::Vfs;

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string& VfsName() {
    static std::string name;
    return name;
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

std::string NewerProblem(const std::string& why) {
    return "the save was made by a newer version of the game (" + why +
           "); it is kept as it is and this game's progress will not be saved";
}

}  // namespace

const char* KeyValueSqlite::Vfs() {
    return VfsName().empty() ? nullptr : VfsName().c_str();
}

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

void KeyValueDatabase::SetVfs(const std::string& name) {
    VfsName() = name;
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

}  // namespace Engine

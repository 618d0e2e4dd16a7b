#include "app/server/SqliteStore.h"

#include <chrono>
#include <cstdio>

namespace DrelkServer {
namespace {

// One prepared statement; values are bound by position, never written into the text.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_Stmt, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "drelk-server: statement failed to prepare: %s\n", sqlite3_errmsg(db));
            m_Stmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(m_Stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_Stmt != nullptr; }
    Statement& Bind(int i, int64_t v) {
        if (m_Stmt) sqlite3_bind_int64(m_Stmt, i, v);
        return *this;
    }
    Statement& Bind(int i, const std::string& v) {
        if (m_Stmt) sqlite3_bind_text(m_Stmt, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& BindNull(int i) {
        if (m_Stmt) sqlite3_bind_null(m_Stmt, i);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return m_Stmt ? sqlite3_step(m_Stmt) : SQLITE_ERROR; }
    int64_t Int(int col) { return sqlite3_column_int64(m_Stmt, col); }
    std::string Text(int col) {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_Stmt, col));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(m_Stmt, col))) : std::string();
    }

  private:
    sqlite3_stmt* m_Stmt = nullptr;
};

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  login_type TEXT NOT NULL,
  subject TEXT,
  created INTEGER NOT NULL);
CREATE UNIQUE INDEX IF NOT EXISTS accounts_subject ON accounts(login_type, subject) WHERE subject IS NOT NULL;
CREATE TABLE IF NOT EXISTS sessions(
  token_hash TEXT PRIMARY KEY,
  account_id INTEGER NOT NULL,
  expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS snapshots(
  account_id INTEGER PRIMARY KEY,
  revision INTEGER NOT NULL,
  user_info TEXT NOT NULL,
  updated INTEGER NOT NULL,
  writer TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS nonces(
  nonce TEXT PRIMARY KEY,
  expires INTEGER NOT NULL);
)sql";

// Added after the first databases were made: made on open whatever the database's age.
constexpr const char* kIndexes = R"sql(
CREATE INDEX IF NOT EXISTS sessions_account ON sessions(account_id);
CREATE INDEX IF NOT EXISTS sessions_expires ON sessions(expires);
CREATE INDEX IF NOT EXISTS nonces_expires ON nonces(expires);
CREATE INDEX IF NOT EXISTS accounts_created ON accounts(login_type, created);
)sql";

// Pages the log may hold before it is wound back (16 MB of 4 KB pages).
constexpr int kWindBackFrames = 4096;

}  // namespace

SqliteStore::~SqliteStore() {
    {
        std::lock_guard<std::mutex> lock(m_CheckpointLock);
        m_Closing = true;
    }
    m_CheckpointWake.notify_all();
    if (m_Checkpointer.joinable()) m_Checkpointer.join();
    if (m_Db) sqlite3_close(m_Db);
}

// Copies the log into the database file on a connection of its own, off the requests' path: the
// copy waits for the disk's flush, which a commit under synchronous=NORMAL never does.
void SqliteStore::Checkpoint(std::string path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr,
                     "drelk-server: the checkpoint connection does not open; the log is copied on commit\n");
        sqlite3_close(db);
        std::lock_guard<std::mutex> lock(m_Lock);
        sqlite3_wal_autocheckpoint(m_Db, 1000);
        return;
    }
    sqlite3_busy_timeout(db, 100);
    // A connection knows the file is in WAL mode only once it has read it; until then each
    // checkpoint does nothing (and reports a log of -1 frames).
    sqlite3_exec(db, "PRAGMA journal_mode", nullptr, nullptr, nullptr);
    std::unique_lock<std::mutex> lock(m_CheckpointLock);
    while (!m_Closing) {
        m_CheckpointWake.wait_for(lock, std::chrono::milliseconds(500));
        lock.unlock();
        int frames = 0;
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, nullptr);
        // Under writes that never pause, a passive copy never catches up and the log grows until
        // the disk is full: past a bound it is wound back while no request writes, which costs
        // the requests one flush.
        if (frames > kWindBackFrames) {
            std::lock_guard<std::mutex> requests(m_Lock);
            sqlite3_wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        }
        lock.lock();
    }
    sqlite3_close(db);
}

bool SqliteStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_Db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    std::fprintf(stderr, "drelk-server: %s\n", message ? message : "database error");
    sqlite3_free(message);
    return false;
}

bool SqliteStore::Open(const std::string& path, std::string& error) {
    std::lock_guard<std::mutex> lock(m_Lock);
    if (sqlite3_open_v2(path.c_str(), &m_Db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        error = m_Db ? sqlite3_errmsg(m_Db) : "cannot open";
        return false;
    }
    sqlite3_busy_timeout(m_Db, 2000);
    int version = 0;
    {
        Statement v(m_Db, "PRAGMA user_version");
        if (v.Step() == SQLITE_ROW) version = static_cast<int>(v.Int(0));
    }
    if (version > kSchemaVersion) {
        error = path + " holds schema version " + std::to_string(version) + "; this drelk-server knows " +
                std::to_string(kSchemaVersion) + " at most: run a newer drelk-server";
        return false;
    }
    // WAL with NORMAL: a commit survives the server being killed at once; only a power cut can lose
    // the last few, and the snapshot's writer rule lets the phone that made them write again. A
    // sync per commit would put the disk's flush time into every answer.
    if (!Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;") || !Exec(kSchema)) {
        error = sqlite3_errmsg(m_Db);
        return false;
    }
    // A database from before snapshots named their writer gains the column.
    bool hasWriter = false;
    {
        Statement columns(m_Db, "SELECT 1 FROM pragma_table_info('snapshots') WHERE name = 'writer'");
        hasWriter = columns.Step() == SQLITE_ROW;
    }
    if (!hasWriter && !Exec("ALTER TABLE snapshots ADD COLUMN writer TEXT NOT NULL DEFAULT ''")) {
        error = sqlite3_errmsg(m_Db);
        return false;
    }
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
    if (!Exec(kIndexes) || !Exec(setVersion.c_str())) {
        error = sqlite3_errmsg(m_Db);
        return false;
    }
    sqlite3_wal_autocheckpoint(m_Db, 0);
    m_Checkpointer = std::thread([this, path] { Checkpoint(path); });
    return true;
}

int64_t SqliteStore::CreateAccount(const std::string& loginType, const std::optional<std::string>& subject,
                                   int64_t now) {
    std::lock_guard<std::mutex> lock(m_Lock);
    Statement s(m_Db, "INSERT INTO accounts(login_type, subject, created) VALUES(?1, ?2, ?3)");
    s.Bind(1, loginType).Bind(3, now);
    if (subject)
        s.Bind(2, *subject);
    else
        s.BindNull(2);
    if (s.Step() != SQLITE_DONE) return 0;
    return sqlite3_last_insert_rowid(m_Db);
}

int64_t SqliteStore::FindAccount(const std::string& loginType, const std::string& subject) {
    std::lock_guard<std::mutex> lock(m_Lock);
    Statement s(m_Db, "SELECT id FROM accounts WHERE login_type = ?1 AND subject = ?2");
    s.Bind(1, loginType).Bind(2, subject);
    return s.Step() == SQLITE_ROW ? s.Int(0) : 0;
}

std::string SqliteStore::AccountLoginType(int64_t account) {
    std::lock_guard<std::mutex> lock(m_Lock);
    Statement s(m_Db, "SELECT login_type FROM accounts WHERE id = ?1");
    s.Bind(1, account);
    return s.Step() == SQLITE_ROW ? s.Text(0) : std::string();
}

bool SqliteStore::DeleteAccount(int64_t account) {
    std::lock_guard<std::mutex> lock(m_Lock);
    if (!Exec("BEGIN IMMEDIATE")) return false;
    bool ok = true;
    for (const char* sql :
         {"DELETE FROM sessions WHERE account_id = ?1", "DELETE FROM snapshots WHERE account_id = ?1",
          "DELETE FROM accounts WHERE id = ?1"}) {
        Statement s(m_Db, sql);
        s.Bind(1, account);
        ok = ok && s.Step() == SQLITE_DONE;
    }
    Exec(ok ? "COMMIT" : "ROLLBACK");
    return ok;
}

bool SqliteStore::AddSession(const std::string& tokenHash, int64_t account, int64_t expires, int64_t now) {
    std::lock_guard<std::mutex> lock(m_Lock);
    if (!Exec("BEGIN IMMEDIATE")) return false;
    bool ok = false;
    {
        Statement purge(m_Db,
                        "DELETE FROM sessions WHERE rowid IN "
                        "(SELECT rowid FROM sessions WHERE expires <= ?1 LIMIT ?2)");
        // Only for an account that is there (not one deleted a moment ago).
        Statement add(m_Db,
                      "INSERT INTO sessions(token_hash, account_id, expires) "
                      "SELECT ?1, ?2, ?3 WHERE EXISTS(SELECT 1 FROM accounts WHERE id = ?2)");
        // rowid order is the order of the logins: what falls past the newest ones goes.
        Statement trim(m_Db,
                       "DELETE FROM sessions WHERE account_id = ?1 AND rowid NOT IN "
                       "(SELECT rowid FROM sessions WHERE account_id = ?1 ORDER BY rowid DESC LIMIT ?2)");
        purge.Bind(1, now).Bind(2, int64_t{kPurgeBatch});
        add.Bind(1, tokenHash).Bind(2, account).Bind(3, expires);
        trim.Bind(1, account).Bind(2, int64_t{kMaxSessionsPerAccount});
        ok = purge.Step() == SQLITE_DONE && add.Step() == SQLITE_DONE && sqlite3_changes(m_Db) == 1 &&
             trim.Step() == SQLITE_DONE;
    }
    if (ok && Exec("COMMIT")) return true;
    Exec("ROLLBACK");
    return false;
}

int64_t SqliteStore::SessionAccount(const std::string& tokenHash, int64_t now) {
    std::lock_guard<std::mutex> lock(m_Lock);
    int64_t account = 0, expires = 0;
    {
        Statement s(m_Db, "SELECT account_id, expires FROM sessions WHERE token_hash = ?1");
        s.Bind(1, tokenHash);
        const int step = s.Step();
        if (step == SQLITE_DONE) return 0;
        if (step != SQLITE_ROW) return kSessionStoreFailed;
        account = s.Int(0);
        expires = s.Int(1);
    }
    if (expires > now) return account;
    Statement d(m_Db, "DELETE FROM sessions WHERE token_hash = ?1");
    d.Bind(1, tokenHash).Step();
    return -1;
}

bool SqliteStore::DeleteSession(const std::string& tokenHash) {
    std::lock_guard<std::mutex> lock(m_Lock);
    Statement s(m_Db, "DELETE FROM sessions WHERE token_hash = ?1");
    s.Bind(1, tokenHash);
    return s.Step() == SQLITE_DONE && sqlite3_changes(m_Db) > 0;
}

bool SqliteStore::RememberNonce(const std::string& nonce, int64_t expires, int64_t now) {
    std::lock_guard<std::mutex> lock(m_Lock);
    {
        Statement purge(m_Db,
                        "DELETE FROM nonces WHERE rowid IN "
                        "(SELECT rowid FROM nonces WHERE expires < ?1 LIMIT ?2)");
        purge.Bind(1, now).Bind(2, int64_t{kPurgeBatch}).Step();
    }
    Statement s(m_Db, "INSERT OR IGNORE INTO nonces(nonce, expires) VALUES(?1, ?2)");
    s.Bind(1, nonce).Bind(2, expires);
    return s.Step() == SQLITE_DONE && sqlite3_changes(m_Db) == 1;
}

std::optional<Snapshot> SqliteStore::LoadSnapshot(int64_t account) {
    std::lock_guard<std::mutex> lock(m_Lock);
    Statement s(m_Db, "SELECT revision, user_info FROM snapshots WHERE account_id = ?1");
    s.Bind(1, account);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    return Snapshot{s.Int(0), s.Text(1)};
}

SaveResult SqliteStore::SaveSnapshot(int64_t account, int64_t baseRevision, const std::string& writer,
                                     const std::string& userInfo, int64_t now, Snapshot& stored) {
    std::lock_guard<std::mutex> lock(m_Lock);
    if (!Exec("BEGIN IMMEDIATE")) return SaveResult::Failed;
    int64_t current = 0;
    bool exists = false;
    std::string lastWriter;
    {
        Statement s(m_Db, "SELECT revision, user_info, writer FROM snapshots WHERE account_id = ?1");
        s.Bind(1, account);
        if (s.Step() == SQLITE_ROW) {
            exists = true;
            current = s.Int(0);
            stored = Snapshot{current, s.Text(1)};
            lastWriter = s.Text(2);
        }
    }
    // Older than the stored one and not from the device that wrote it (whose answer may simply
    // have been lost): another device saved since.
    if (exists && baseRevision != current && (writer.empty() || writer != lastWriter)) {
        Exec("ROLLBACK");
        return SaveResult::Stale;
    }
    Statement w(
        m_Db,
        "INSERT INTO snapshots(account_id, revision, user_info, updated, writer) VALUES(?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT(account_id) DO UPDATE SET revision = excluded.revision, "
        "user_info = excluded.user_info, updated = excluded.updated, writer = excluded.writer");
    w.Bind(1, account).Bind(2, current + 1).Bind(3, userInfo).Bind(4, now).Bind(5, writer);
    if (w.Step() != SQLITE_DONE || !Exec("COMMIT")) {
        Exec("ROLLBACK");
        return SaveResult::Failed;
    }
    stored = Snapshot{current + 1, userInfo};
    return SaveResult::Saved;
}

bool SqliteStore::PurgeAbandonedGuests(int64_t createdBefore) {
    std::lock_guard<std::mutex> lock(m_Lock);
    if (!Exec("BEGIN IMMEDIATE")) return false;
    bool ok = true;
    for (const char* sql :
         {"DELETE FROM sessions WHERE account_id IN (SELECT id FROM accounts a WHERE login_type = 'unity' "
          "AND "
          "created < ?1 AND NOT EXISTS (SELECT 1 FROM snapshots s WHERE s.account_id = a.id) ORDER BY id "
          "LIMIT ?2)",
          "DELETE FROM accounts WHERE id IN (SELECT id FROM accounts a WHERE login_type = 'unity' AND "
          "created < ?1 "
          "AND NOT EXISTS (SELECT 1 FROM snapshots s WHERE s.account_id = a.id) ORDER BY id LIMIT ?2)"}) {
        Statement s(m_Db, sql);
        s.Bind(1, createdBefore).Bind(2, int64_t{kPurgeBatch});
        ok = ok && s.Step() == SQLITE_DONE;
    }
    Exec(ok ? "COMMIT" : "ROLLBACK");
    return ok;
}

bool SqliteStore::Healthy(std::string& reason) {
    std::lock_guard<std::mutex> lock(m_Lock);
    // The write lock, not only a read: a file that cannot be written cannot save a player.
    sqlite3_busy_timeout(m_Db, 1000);
    const bool ok = sqlite3_exec(m_Db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) reason = std::string("the database file does not take a write: ") + sqlite3_errmsg(m_Db);
    sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(m_Db, 2000);
    return ok;
}

std::pair<int, int> SqliteStore::PoolUse() {
    // One connection behind one lock: lent while the lock is held.
    if (!m_Lock.try_lock()) return {1, 0};
    m_Lock.unlock();
    return {0, 0};
}

}  // namespace DrelkServer

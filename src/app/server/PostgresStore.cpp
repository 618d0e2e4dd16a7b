/*
 * Keeps accounts, login sessions, snapshots and nonces in PostgreSQL. Open brings the schema up to
 * date, then fills the pool, whose setup step prepares the statements. A request borrows a
 * connection and runs statements by name through Run; those that must succeed together share a
 * Transaction. The lease is declared before the Transaction and so destroyed after it, which means
 * a rollback is done before another thread can get the connection.
 */
#include "app/server/PostgresStore.h"

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace DrelkServer {
namespace {

// Version 1 of the schema, run only on a fresh database. An existing database never sees a change
// made here, so a change belongs in kMigrations, which a fresh one runs as well. There are no
// foreign keys: the code deletes an account's dependent rows itself.
constexpr const char* kSchema = R"sql(
CREATE TABLE accounts(
  id BIGSERIAL PRIMARY KEY,
  login_type TEXT NOT NULL,
  subject TEXT,
  created BIGINT NOT NULL);
CREATE UNIQUE INDEX accounts_subject ON accounts(login_type, subject) WHERE subject IS NOT NULL;
CREATE TABLE sessions(
  token_hash TEXT PRIMARY KEY,
  seq BIGSERIAL NOT NULL,
  account_id BIGINT NOT NULL,
  expires BIGINT NOT NULL);
CREATE INDEX sessions_account ON sessions(account_id, seq);
CREATE INDEX sessions_expires ON sessions(expires);
CREATE TABLE snapshots(
  account_id BIGINT PRIMARY KEY,
  revision BIGINT NOT NULL,
  user_info TEXT NOT NULL,
  updated BIGINT NOT NULL,
  writer TEXT NOT NULL DEFAULT '');
CREATE TABLE nonces(
  nonce TEXT PRIMARY KEY,
  expires BIGINT NOT NULL);
CREATE INDEX nonces_expires ON nonces(expires);
)sql";

struct Prepared {
    const char* name;
    const char* sql;
};

// Every statement with values, prepared on each connection of the pool.
constexpr Prepared kStatements[] = {
    {"create_account",
     "INSERT INTO accounts(login_type, subject, created) VALUES($1, $2, $3) ON CONFLICT DO NOTHING RETURNING "
     "id"},
    {"find_account", "SELECT id FROM accounts WHERE login_type = $1 AND subject = $2"},
    {"account_login_type", "SELECT login_type FROM accounts WHERE id = $1"},
    {"lock_account", "SELECT id FROM accounts WHERE id = $1 FOR UPDATE"},
    {"delete_account_sessions", "DELETE FROM sessions WHERE account_id = $1"},
    {"delete_account_snapshot", "DELETE FROM snapshots WHERE account_id = $1"},
    {"delete_account", "DELETE FROM accounts WHERE id = $1"},
    // Rows another process is removing are left to it.
    {"purge_sessions",
     "DELETE FROM sessions WHERE token_hash IN (SELECT token_hash FROM sessions WHERE expires <= $1 "
     "LIMIT $2 FOR UPDATE SKIP LOCKED)"},
    {"add_session", "INSERT INTO sessions(token_hash, account_id, expires) VALUES($1, $2, $3)"},
    {"trim_sessions",
     "DELETE FROM sessions WHERE account_id = $1 AND seq NOT IN "
     "(SELECT seq FROM sessions WHERE account_id = $1 ORDER BY seq DESC LIMIT $2)"},
    {"session_of", "SELECT account_id, expires FROM sessions WHERE token_hash = $1"},
    {"delete_session", "DELETE FROM sessions WHERE token_hash = $1"},
    {"purge_nonces",
     "DELETE FROM nonces WHERE nonce IN (SELECT nonce FROM nonces WHERE expires < $1 "
     "LIMIT $2 FOR UPDATE SKIP LOCKED)"},
    {"add_nonce", "INSERT INTO nonces(nonce, expires) VALUES($1, $2) ON CONFLICT (nonce) DO NOTHING"},
    {"load_snapshot", "SELECT revision, user_info FROM snapshots WHERE account_id = $1"},
    {"insert_snapshot",
     "INSERT INTO snapshots(account_id, revision, user_info, updated, writer) VALUES($1, 1, $2, $3, $4) "
     "ON CONFLICT (account_id) DO NOTHING"},
    // The revision check and the write in one statement, on the row it locks: of two processes
    // given uploads on one revision at once, one finds the row changed under it and writes nothing.
    // A guest account made before $1 that never uploaded, with its sessions.
    {"purge_guest_sessions",
     "DELETE FROM sessions WHERE account_id IN (SELECT id FROM accounts a WHERE login_type = 'unity' AND "
     "created < $1 AND NOT EXISTS (SELECT 1 FROM snapshots s WHERE s.account_id = a.id) ORDER BY id LIMIT "
     "$2)"},
    {"purge_guests",
     "DELETE FROM accounts WHERE id IN (SELECT id FROM accounts a WHERE login_type = 'unity' AND created < "
     "$1 "
     "AND NOT EXISTS (SELECT 1 FROM snapshots s WHERE s.account_id = a.id) ORDER BY id LIMIT $2 "
     "FOR UPDATE SKIP LOCKED)"},
    {"update_snapshot",
     "UPDATE snapshots SET revision = revision + 1, user_info = $3, updated = $4, writer = $5 "
     "WHERE account_id = $1 AND (revision = $2 OR ($5 <> '' AND writer = $5)) RETURNING revision"},
};

// One statement's result, cleared on the way out.
class Result {
  public:
    explicit Result(PGresult* r) : m_R(r) {}
    ~Result() { PQclear(m_R); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    bool ok() const {
        auto s = PQresultStatus(m_R);
        return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
    }
    int rows() const { return PQntuples(m_R); }
    PGresult* Get() const { return m_R; }
    int64_t changed() const { return std::atoll(PQcmdTuples(m_R)); }
    std::string Text(int row, int col) const {
        return std::string(PQgetvalue(m_R, row, col), static_cast<size_t>(PQgetlength(m_R, row, col)));
    }
    int64_t Int(int row, int col) const { return std::atoll(PQgetvalue(m_R, row, col)); }

  private:
    PGresult* m_R;
};

// A bound value: text, or SQL NULL.
struct Value {
    Value(const std::string& s) : text(s) {}
    Value(const char* s) : text(s) {}
    Value(int64_t v) : text(std::to_string(v)) {}
    Value(std::nullopt_t) : null(true) {}
    std::string text;
    bool null = false;
};

// Sends the values as text, which the server converts to the types it inferred when preparing. The
// pointers refer to strings inside values, which outlive this blocking call. The caller owns the
// result and wraps it in a Result.
PGresult* Run(PGconn* c, const char* name, std::initializer_list<Value> values) {
    std::vector<const char*> params;
    std::vector<int> lengths;
    for (const Value& v : values) {
        params.push_back(v.null ? nullptr : v.text.c_str());
        lengths.push_back(static_cast<int>(v.text.size()));
    }
    PGresult* r =
        PQexecPrepared(c, name, static_cast<int>(params.size()), params.data(), lengths.data(), nullptr, 0);
    auto s = PQresultStatus(r);
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK)
        std::fprintf(stderr, "drelk-server: %s failed: %s", name, PQerrorMessage(c));
    return r;
}

bool Exec(PGconn* c, const char* sql) {
    Result r(PQexec(c, sql));
    if (!r.ok()) std::fprintf(stderr, "drelk-server: %s failed: %s", sql, PQerrorMessage(c));
    return r.ok();
}

// BEGIN now; ROLLBACK on the way out unless committed.
class Transaction {
  public:
    explicit Transaction(PGconn* c) : m_C(c), m_Open(Exec(c, "BEGIN")) {}
    ~Transaction() {
        if (m_Open) Exec(m_C, "ROLLBACK");
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool ok() const { return m_Open; }
    // m_Open is cleared first, so the destructor sends no ROLLBACK after a COMMIT, even a failed
    // one. PostgreSQL answers COMMIT in a transaction with a failed statement by rolling back
    // without an error, so each step's result must be checked before calling this.
    bool Commit() {
        m_Open = false;
        return Exec(m_C, "COMMIT");
    }

  private:
    PGconn* m_C;
    bool m_Open;
};

// The pool runs this on each new connection and again after a reset, because prepared statements
// belong to the database session and vanish with it.
bool PrepareAll(PGconn* c, std::string& error) {
    // No server message chatter on standard error for each statement made.
    Exec(c, "SET client_min_messages = warning");
    for (const Prepared& p : kStatements) {
        Result r(PQprepare(c, p.name, p.sql, 0, nullptr));
        if (!r.ok()) {
            error = std::string("cannot prepare ") + p.name + ": " + PQerrorMessage(c);
            return false;
        }
    }
    return true;
}

// What each version after the first adds, in order: kMigrations[i] makes version i + 2.
constexpr const char* kMigrations[] = {
    // The sweep of abandoned guests looks them up by their age.
    "CREATE INDEX IF NOT EXISTS accounts_created ON accounts(login_type, created)",
};

// Makes the schema on a new database, or brings an existing one forward to `known`. Several
// server processes may start at once: one does it while the others wait on the lock.
bool EnsureSchema(PGconn* c, int known, std::string& error) {
    Exec(c, "SET client_min_messages = warning");
    Transaction t(c);
    // The lock lasts until the transaction ends, so a waiting process reads the version only after
    // the first has committed. It comes before CREATE TABLE, since IF NOT EXISTS alone does not
    // keep two processes from colliding.
    if (!t.ok() || !Exec(c, "SELECT pg_advisory_xact_lock(4809174)") ||
        !Exec(c, "CREATE TABLE IF NOT EXISTS drelk_schema(version INTEGER NOT NULL)")) {
        error = PQerrorMessage(c);
        return false;
    }
    // max() over an empty table still yields one row, holding NULL; that NULL marks a new
    // database.
    Result v(PQexec(c, "SELECT max(version) FROM drelk_schema"));
    if (!v.ok() || v.rows() != 1) {
        error = PQerrorMessage(c);
        return false;
    }
    int version = 0;
    const bool fresh = PQgetisnull(v.Get(), 0, 0);
    if (!fresh) {
        version = static_cast<int>(v.Int(0, 0));
        if (version > known) {
            error = "the database holds schema version " + std::to_string(version) +
                    "; this drelk-server knows " + std::to_string(known) +
                    " at most: run a newer drelk-server";
            return false;
        }
    } else if (!Exec(c, kSchema)) {
        error = PQerrorMessage(c);
        return false;
    } else {
        version = 1;
    }
    // With known = 2, a new database or one at version 1 enters with version 1, runs
    // kMigrations[0] and leaves at 2; one already at 2 skips the loop. Schema changes are
    // transactional in PostgreSQL, so a failed step undoes those before it.
    for (; version < known; ++version) {
        if (!Exec(c, kMigrations[version - 1])) {
            error = PQerrorMessage(c);
            return false;
        }
        std::fprintf(stderr, "drelk-server: the database moves to schema version %d\n", version + 1);
    }
    const std::string record = "INSERT INTO drelk_schema(version) VALUES(" + std::to_string(known) + ")";
    // A database that was already current has nothing to record. Otherwise a row is added beside
    // the older ones, which is why the read above takes the maximum.
    if (!fresh && version == known && v.Int(0, 0) == known) return t.Commit();
    if (!Exec(c, record.c_str()) || !t.Commit()) {
        error = PQerrorMessage(c);
        return false;
    }
    return true;
}

}  // namespace

// Raising kSchemaVersion without adding a migration, or the reverse, stops the build: version 2
// needs exactly one entry.
static_assert(std::size(kMigrations) == PostgresStore::kSchemaVersion - 1);

bool PostgresStore::Open(const std::string& uri, int connections, std::string& error) {
    {
        // The schema comes first, on a separate connection, because preparing the pool's
        // statements fails when the tables they name do not exist.
        PGconn* c = PQconnectdb(uri.c_str());
        bool ok = c && PQstatus(c) == CONNECTION_OK;
        if (!ok) error = c ? PQerrorMessage(c) : "out of memory";
        ok = ok && EnsureSchema(c, kSchemaVersion, error);
        PQfinish(c);
        if (!ok) {
            while (!error.empty() && error.back() == '\n') error.pop_back();
            return false;
        }
    }
    // A count of 0 or less becomes 1; an empty pool would leave Acquire waiting forever.
    return m_Pool.Open(uri, connections < 1 ? 1 : connections, PrepareAll, error);
}

// A login type and subject already stored insert nothing and return no row, which gives 0, as a
// failure does. Ids from BIGSERIAL start at 1, so 0 never names an account.
int64_t PostgresStore::CreateAccount(const std::string& loginType, const std::optional<std::string>& subject,
                                     int64_t now) {
    auto lease = m_Pool.Acquire();
    if (!lease) return 0;
    Result r(Run(lease.get(), "create_account",
                 {loginType, subject ? Value(*subject) : Value(std::nullopt), now}));
    return r.ok() && r.rows() == 1 ? r.Int(0, 0) : 0;
}

int64_t PostgresStore::FindAccount(const std::string& loginType, const std::string& subject) {
    auto lease = m_Pool.Acquire();
    if (!lease) return 0;
    Result r(Run(lease.get(), "find_account", {loginType, subject}));
    return r.ok() && r.rows() == 1 ? r.Int(0, 0) : 0;
}

std::string PostgresStore::AccountLoginType(int64_t account) {
    auto lease = m_Pool.Acquire();
    if (!lease) return {};
    Result r(Run(lease.get(), "account_login_type", {account}));
    return r.ok() && r.rows() == 1 ? r.Text(0, 0) : std::string();
}

// An account that does not exist still gives true, as each step then succeeds on no rows. When a
// step fails, the Transaction undoes the earlier ones.
bool PostgresStore::DeleteAccount(int64_t account) {
    auto lease = m_Pool.Acquire();
    if (!lease) return false;
    PGconn* c = lease.get();
    Transaction t(c);
    if (!t.ok()) return false;
    // The account row first, as a login does: the two never wait on each other crosswise.
    for (const char* step :
         {"lock_account", "delete_account_sessions", "delete_account_snapshot", "delete_account"}) {
        Result r(Run(c, step, {account}));
        if (!r.ok()) return false;
    }
    return t.Commit();
}

bool PostgresStore::AddSession(const std::string& tokenHash, int64_t account, int64_t expires, int64_t now) {
    auto lease = m_Pool.Acquire();
    if (!lease) return false;
    PGconn* c = lease.get();
    Transaction t(c);
    if (!t.ok()) return false;
    {
        Result purge(Run(c, "purge_sessions", {now, int64_t{kPurgeBatch}}));
        if (!purge.ok()) return false;
    }
    // Logins of one account take their turn, so that the bound holds across processes.
    Result lock(Run(c, "lock_account", {account}));
    // No row means the account is gone, perhaps deleted while this waited for the lock; adding the
    // session would leave it without an account.
    if (!lock.ok() || lock.rows() != 1) return false;
    Result add(Run(c, "add_session", {tokenHash, account, expires}));
    if (!add.ok()) return false;
    // Runs after the insert so that the new session counts. With a bound of 3 and seq values 4, 7,
    // 9 and 12, the inner query keeps 12, 9 and 7, and 4 is deleted: the oldest login gives way.
    Result trim(Run(c, "trim_sessions", {account, int64_t{kMaxSessionsPerAccount}}));
    return trim.ok() && t.Commit();
}

// Gives the account id, 0 for an unknown token, -1 for an expired one, or kSessionStoreFailed when
// the database could not be asked.
int64_t PostgresStore::SessionAccount(const std::string& tokenHash, int64_t now) {
    auto lease = m_Pool.Acquire();
    if (!lease) return kSessionStoreFailed;
    Result r(Run(lease.get(), "session_of", {tokenHash}));
    if (!r.ok()) return kSessionStoreFailed;
    if (r.rows() != 1) return 0;
    // A session that expires at 100 is good at 99 and expired at 100, the same boundary that
    // purge_sessions uses.
    if (r.Int(0, 1) > now) return r.Int(0, 0);
    Result d(Run(lease.get(), "delete_session", {tokenHash}));
    return -1;
}

bool PostgresStore::DeleteSession(const std::string& tokenHash) {
    auto lease = m_Pool.Acquire();
    if (!lease) return false;
    Result r(Run(lease.get(), "delete_session", {tokenHash}));
    return r.ok() && r.changed() > 0;
}

// True only for the caller whose insert made the row; a nonce already stored and a database
// failure both give false. The purge is a separate statement, so its failure does not stop the
// insert.
bool PostgresStore::RememberNonce(const std::string& nonce, int64_t expires, int64_t now) {
    auto lease = m_Pool.Acquire();
    if (!lease) return false;
    { Result purge(Run(lease.get(), "purge_nonces", {now, int64_t{kPurgeBatch}})); }
    // The unique key decides: of two processes given one credential, one inserts it.
    Result r(Run(lease.get(), "add_nonce", {nonce, expires}));
    return r.ok() && r.changed() == 1;
}

std::optional<Snapshot> PostgresStore::LoadSnapshot(int64_t account) {
    auto lease = m_Pool.Acquire();
    if (!lease) return std::nullopt;
    Result r(Run(lease.get(), "load_snapshot", {account}));
    if (!r.ok() || r.rows() != 1) return std::nullopt;
    return Snapshot{r.Int(0, 0), r.Text(0, 1)};
}

// Each round tries an update, then a read, then an insert, each committed by itself, so a step
// sees what other processes committed before it. The stored argument is set for Saved and Stale,
// and left alone for Failed.
SaveResult PostgresStore::SaveSnapshot(int64_t account, int64_t baseRevision, const std::string& writer,
                                       const std::string& userInfo, int64_t now, Snapshot& stored) {
    auto lease = m_Pool.Acquire();
    if (!lease) return SaveResult::Failed;
    PGconn* c = lease.get();
    // Saved on the stored revision, or from the device that wrote it (whose answer may simply have
    // been lost). Twice at most: a first snapshot that another process made at the same moment is
    // then there to update.
    for (int attempt = 0; attempt < 2; ++attempt) {
        {
            // Say revision 6 is stored by writer A. A save based on 6 makes 7; a save by A based
            // on 5 also makes 7; a save by B based on 5 matches nothing. An empty writer can match
            // on the revision alone.
            Result w(Run(c, "update_snapshot", {account, baseRevision, userInfo, now, writer}));
            if (!w.ok()) return SaveResult::Failed;
            if (w.rows() == 1) {
                stored = Snapshot{w.Int(0, 0), userInfo};
                return SaveResult::Saved;
            }
        }
        {
            // Another device saved since: its copy goes back.
            Result current(Run(c, "load_snapshot", {account}));
            if (!current.ok()) return SaveResult::Failed;
            if (current.rows() == 1) {
                stored = Snapshot{current.Int(0, 0), current.Text(0, 1)};
                return SaveResult::Stale;
            }
        }
        // No row yet, so this is a first snapshot, whatever baseRevision says, and it gets
        // revision 1. When another process inserts first, changed() is 0 and the next round looks
        // for its row.
        Result made(Run(c, "insert_snapshot", {account, userInfo, now, writer}));
        if (!made.ok()) return SaveResult::Failed;
        if (made.changed() == 1) {
            stored = Snapshot{1, userInfo};
            return SaveResult::Saved;
        }
    }
    // Reached when both inserts met a row that the read before them had not seen.
    return SaveResult::Failed;
}

bool PostgresStore::PurgeAbandonedGuests(int64_t createdBefore) {
    auto lease = m_Pool.Acquire();
    if (!lease) return false;
    PGconn* c = lease.get();
    Transaction t(c);
    if (!t.ok()) return false;
    // Sessions go first: their statement finds them through the account rows, which the next one
    // removes.
    Result sessions(Run(c, "purge_guest_sessions", {createdBefore, int64_t{kPurgeBatch}}));
    Result accounts(Run(c, "purge_guests", {createdBefore, int64_t{kPurgeBatch}}));
    // Finding nothing to purge counts as success; a failure in either step rolls both back.
    return sessions.ok() && accounts.ok() && t.Commit();
}

bool PostgresStore::Healthy(std::string& reason) {
    bool timedOut = false;
    auto lease = m_Pool.TryAcquire(1000, timedOut);
    // An empty lease has two causes, which timedOut tells apart: no connection came free within
    // 1000 ms, or one did but could not be made good again.
    if (!lease) {
        reason = timedOut ? "the store's pool is exhausted" : "the database does not answer";
        return false;
    }
    PGconn* c = lease.get();
    // Bounded by the socket: a database gone quiet is not waited for.
    if (!PQsendQuery(c, "SELECT 1")) {
        reason = "the database does not answer";
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (PQisBusy(c)) {
        // Worked out anew each round, so that data arriving in pieces cannot stretch the
        // one-second deadline: after 400 ms, poll gets about 600.
        const int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count());
        pollfd p{PQsocket(c), POLLIN, 0};
        if (left <= 0 || poll(&p, 1, left) <= 0 || !PQconsumeInput(c)) {
            // The connection is left broken, so that the pool makes it anew before lending it.
            PQreset(c);
            reason = "the database does not answer";
            return false;
        }
    }
    bool ok = true;
    // libpq takes no new command until PQgetResult has returned null, so the results are read to
    // the end even after an error.
    while (PGresult* r = PQgetResult(c)) {
        ok = ok && PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
    }
    if (!ok) reason = "the database refuses a query";
    return ok;
}

std::pair<int, int> PostgresStore::PoolUse() {
    return m_Pool.Use();
}

}  // namespace DrelkServer

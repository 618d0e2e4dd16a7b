/*
 * Loads whole tables of the save database into maps and writes batches of changes to them.
 * WriteBatches does the writing: the WriteBatch overloads and DeleteAll only build its input. It
 * makes sure each table with changes exists and has its statements prepared, then runs every
 * change between one BEGIN IMMEDIATE and one COMMIT. Tables known to exist and prepared statements
 * are remembered per table name, so later writes skip that work. A failed write is logged, and on
 * most paths the reason also goes to the one listener shared by the whole process.
 */
#include "engine/io/KeyValueDatabase.h"

#include <sqlite3.h>

#include <optional>
#include <utility>

#include "engine/io/KeyValueSqlite.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"

// The save database's reads and its writes, each write one transaction.

namespace Engine {
namespace {

using KeyValueSqlite::QuoteIdent;
using KeyValueSqlite::ReadRows;

// Held in a function-local static, so it is constructed on first use, whichever caller comes
// first. An empty function means nobody listens.
std::function<void(const std::string&)>& WriteFailureListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

// Runs the listener synchronously, before the failing write returns to its caller.
void ReportWriteFailure(const std::string& why) {
    if (auto& listener = WriteFailureListener()) listener(why);
}

}  // namespace

void KeyValueDatabase::SetWriteFailureListener(std::function<void(const std::string&)> listener) {
    WriteFailureListener() = std::move(listener);
}

bool KeyValueDatabase::Exec(const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(m_Db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        // SQLite may fail without giving a message, so the text for the result code stands in. The
        // message is SQLite's own allocation and is freed only after the log line is built.
        Log::Error(Str("save database: '", sql, "' failed: ", err ? err : sqlite3_errstr(rc)));
        sqlite3_free(err);
        return false;
    }
    return true;
}

// On failure `out` is null, and finalizing null does nothing, so callers can clean up without
// knowing which statement failed. On success the caller owns the statement.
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

// The name is checked before it goes into SQL text, because SQLite cannot bind a table name as a
// parameter. A name already in m_Tables succeeds even when the connection can no longer write;
// only creating a table needs CanWrite.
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

// Asks SQLite's schema table, so it changes nothing in the file and works on a connection that
// only reads.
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

// Prepares the table's two statements on first use and keeps them in m_Statements, so callers must
// not finalize them. The table has to exist already, since preparing SQL against a missing table
// fails.
KeyValueDatabase::TableStatements* KeyValueDatabase::Statements(const std::string& table) {
    auto it = m_Statements.find(table);
    if (it != m_Statements.end()) return &it->second;
    TableStatements st;
    std::string q = QuoteIdent(table);
    if (!Prepare("INSERT INTO " + q +
                     " (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 st.upsert) ||
        !Prepare("DELETE FROM " + q + " WHERE key = ?1", st.remove)) {
        // Reached when either statement failed: upsert is then null or a prepared statement that
        // would otherwise leak.
        sqlite3_finalize(st.upsert);
        return nullptr;
    }
    return &m_Statements.emplace(table, st).first->second;
}

std::string KeyValueSqlite::ColumnKey(sqlite3_stmt* st) {
    // The text is fetched before its byte count, as SQLite's column_bytes measures the form the
    // last conversion left. Using the count keeps a key with an embedded zero byte whole.
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    return std::string(k ? k : "", k ? size_t(sqlite3_column_bytes(st, 0)) : 0);
}

// Picks the type from the stored value, not from the column: an integer 3 comes back as int64_t
// and a real 3.0 as double. Null and blob values give nullopt.
std::optional<StoredValue> KeyValueSqlite::ColumnValue(sqlite3_stmt* st, int col) {
    switch (sqlite3_column_type(st, col)) {
        case SQLITE_INTEGER:
            return int64_t(sqlite3_column_int64(st, col));
        case SQLITE_FLOAT:
            return sqlite3_column_double(st, col);
        case SQLITE_TEXT: {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
            return std::string(t ? t : "", size_t(sqlite3_column_bytes(st, col)));
        }
        default:
            return std::nullopt;
    }
}

// Returns the code that ended the loop: SQLITE_DONE means every row was read, anything else that
// `out` holds only the rows before the error. A key already in `out` keeps its earlier value.
int KeyValueSqlite::ReadRows(sqlite3_stmt* st, const std::string& table,
                             std::map<std::string, StoredValue>& out, std::string* lastKey) {
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string key = ColumnKey(st);
        // Set before the value is examined, so it also moves past rows that are then ignored.
        if (lastKey) *lastKey = key;
        if (std::optional<StoredValue> value = ColumnValue(st, 1))
            out.emplace(std::move(key), std::move(*value));
        else
            Log::Warning(Str("save database: ", table, ".", key, " has no usable value; ignored"));
    }
    return rc;
}

// Returns an empty map when the table cannot be used, and the rows read so far when reading breaks
// off; the log tells the latter from a full load.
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

// All batches are kept or none. The batches are borrowed through pointers, which must be non-null
// and stay valid until the call returns.
bool KeyValueDatabase::WriteBatches(
    const std::vector<std::pair<std::string, const KeyValueBatch*>>& batches) {
    bool empty = true;
    for (const auto& [table, batch] : batches) empty = empty && batch->Empty();
    // With nothing to write no transaction is started, and the answer only says whether a database
    // is open.
    if (empty) return m_Db != nullptr;
    if (m_Access == Access::Newer) {
        // Logged once per database object, though every such write still returns false.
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
    // Done before BEGIN so that a rollback cannot undo a table that m_Tables already lists as
    // existing.
    for (const auto& [table, batch] : batches)
        if (!batch->Empty() && (!EnsureTable(table) || !Statements(table))) {
            ReportWriteFailure("a table of the save database cannot be used");
            return false;
        }

    int failure = SQLITE_OK;
    // Unlike Exec, keeps the result code in `failure`, which the handling after the loop needs to
    // tell a lost write permission from other errors.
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
    // IMMEDIATE takes the write lock at once, so a database locked by another connection fails
    // here, before a row is touched.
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
            // A statement must be reset before it can run again. Clearing the bindings also drops
            // the pointers into the batch, which SQLITE_STATIC binds without copying.
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            if (rc != SQLITE_DONE) {
                Log::Error(Str("save database: write to ", table, " failed: ", sqlite3_errstr(rc)));
                failure = rc;
                ok = false;
            }
        };
        // The order is clear, deletes, upserts, so a key both deleted and upserted in one batch
        // ends up stored with its new value.
        if (batch->clearFirst) ok = exec("DELETE FROM " + QuoteIdent(table));
        for (size_t i = 0; ok && i < batch->deletes.size(); ++i) {
            const std::string& k = batch->deletes[i];
            sqlite3_bind_text(st->remove, 1, k.data(), int(k.size()), SQLITE_STATIC);
            step(st->remove);
        }
        for (size_t i = 0; ok && i < batch->upserts.size(); ++i) {
            const auto& [k, v] = batch->upserts[i];
            sqlite3_bind_text(st->upsert, 1, k.data(), int(k.size()), SQLITE_STATIC);
            // Each alternative is bound with its own type, which ColumnValue relies on when the
            // row is read back.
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
        // Some errors make SQLite roll back by itself; autocommit is then on again and a second
        // ROLLBACK would only fail.
        if (!sqlite3_get_autocommit(m_Db)) sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error(
            "save database: batch not written; nothing of it was kept, the changes stay for the next save");
        // Rights taken away under a running game: reopen for writing at a later save.
        int primary = failure & 0xff;
        // The low byte is the primary code: the extended code 1032 (4 * 256 + 8) gives 8,
        // SQLITE_READONLY.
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
    // Clearing goes through the same transaction as other writes, so a failure leaves the old rows
    // in place.
    b.clearFirst = true;
    return WriteBatch(table, b);
}

// ---------------------------------------------------------------------------------------------
// Salvage: rows copied out of a damaged file
}  // namespace Engine

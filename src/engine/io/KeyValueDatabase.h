#pragma once
// The save database: one SQLite file in the persistent folder (<persistent>/save.db) holding one
// key-value table per store (the preferences, the framework's settings). Every write is one
// transaction, so a crash or kill leaves either the old or the new batch, never a mix. A file that
// is not a database, is damaged or comes from a newer build is moved aside and a fresh one started.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// A stored value keeps its type, so a read of the wrong type can be told apart from a missing key.
using StoredValue = std::variant<int64_t, double, std::string>;

const char* StoredTypeName(const StoredValue& value);
// A short readable form for logs and dumps: 12, 0.5, "text".
std::string StoredValueText(const StoredValue& value);

// One transaction's worth of changes to a table.
struct KeyValueBatch {
    bool clearFirst = false;                                   // delete every row first
    std::vector<std::string> deletes;                          // then these keys
    std::vector<std::pair<std::string, StoredValue>> upserts;  // then write these
    bool Empty() const { return !clearFirst && deletes.empty() && upserts.empty(); }
};

class KeyValueDatabase {
  public:
    static constexpr int kSchemaVersion = 1;
    static constexpr const char* kFileName = "save.db";

    KeyValueDatabase() = default;
    ~KeyValueDatabase();
    KeyValueDatabase(const KeyValueDatabase&) = delete;
    KeyValueDatabase& operator=(const KeyValueDatabase&) = delete;

    // Opens (or creates) the database file. An unusable file is moved aside to
    // "<path>.corrupt-YYYYMMDD-HHMMSS" (with its -wal/-shm) and a fresh one started. False only when
    // no database can be had at that path at all.
    bool Open(const std::string& path);
    // Opens <folder>/save.db.
    bool OpenInFolder(const std::string& folder);
    void Close();
    bool IsOpen() const { return m_Db != nullptr; }
    const std::string& Path() const { return m_Path; }
    // Where the last Open moved an unusable file (empty when it did not).
    const std::string& QuarantinedPath() const { return m_Quarantined; }

    // Table names are plain identifiers ([A-Za-z_][A-Za-z0-9_]*); a table is created on first use.
    bool EnsureTable(const std::string& table);
    // Every readable row. Rows whose value has no usable type are logged and left out.
    std::map<std::string, StoredValue> LoadAll(const std::string& table);
    // Applies the batch as one transaction; on failure nothing of it is written.
    bool WriteBatch(const std::string& table, const KeyValueBatch& batch);
    bool WriteBatch(const std::string& table, const std::vector<std::pair<std::string, StoredValue>>& upserts,
                    const std::vector<std::string>& deletes);
    bool DeleteAll(const std::string& table);

    static bool IsValidTableName(const std::string& table);

  private:
    struct TableStatements {
        sqlite3_stmt* upsert = nullptr;
        sqlite3_stmt* remove = nullptr;
    };
    bool OpenHandle(const std::string& path, std::string& whyUnusable);
    bool Exec(const char* sql);
    bool Prepare(const std::string& sql, sqlite3_stmt*& out);
    TableStatements* Statements(const std::string& table);
    void FinalizeAll();
    std::string Quarantine();

    sqlite3* m_Db = nullptr;
    std::string m_Path;
    std::string m_Quarantined;
    std::set<std::string> m_Tables;
    std::map<std::string, TableStatements> m_Statements;
};

// The in-memory view of one table with the changes made since the last save. Reads and writes go
// to memory at once; Save writes the pending changes as one batch. Without a database it simply
// keeps everything in memory.
class KeyValueTable {
  public:
    // `owner` names the store in log lines ("preferences", "settings").
    KeyValueTable(std::string table, std::string owner);

    // Loads the table. Changes made before attaching stay pending on top of what was loaded.
    bool Attach(std::shared_ptr<KeyValueDatabase> db);
    // Drops the database and everything in memory.
    void Detach();
    const std::shared_ptr<KeyValueDatabase>& Database() const { return m_Db; }
    // Replaces memory with the stored table; unsaved changes are dropped.
    bool Reload();
    // Writes the pending changes as one transaction. They stay pending when the write fails.
    bool Save();
    bool HasPending() const { return m_Clear || !m_Dirty.empty() || !m_Deleted.empty(); }

    bool Has(const std::string& key) const { return m_Values.count(key) != 0; }
    const StoredValue* Find(const std::string& key) const;
    void Set(const std::string& key, StoredValue value);
    bool Remove(const std::string& key);
    void Clear();
    const std::map<std::string, StoredValue>& Values() const { return m_Values; }

    // The stored value when it holds a T; otherwise nullptr, and a stored value of another type is
    // logged (once per key until it is set again).
    template <class T>
    const T* Get(const std::string& key) const {
        const StoredValue* v = Find(key);
        if (!v) return nullptr;
        if (const T* t = std::get_if<T>(v)) return t;
        ReportUnreadable(key, "holds " + std::string(StoredTypeName(*v)) + ", read as another type");
        return nullptr;
    }
    // Logs once per key that its value cannot be used (wrong type, bad JSON, out of range).
    void ReportUnreadable(const std::string& key, const std::string& why) const;
    // One-line JSON object of every key and value, sorted by key.
    std::string DumpJson() const;

  private:
    std::string m_Table;
    std::string m_Owner;
    std::shared_ptr<KeyValueDatabase> m_Db;
    std::map<std::string, StoredValue> m_Values;
    std::set<std::string> m_Dirty;    // set since the last save
    std::set<std::string> m_Deleted;  // removed since the last save
    bool m_Clear = false;             // everything removed since the last save
    mutable std::set<std::string> m_Reported;
};

}  // namespace Engine

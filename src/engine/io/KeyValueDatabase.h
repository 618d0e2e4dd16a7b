#pragma once
// The save database: one SQLite file in the persistent folder (<persistent>/save.db) holding one
// key-value table per store (the preferences, the framework's settings). Every write is one
// transaction, so a crash or kill leaves either the old or the new batch, never a mix.
// A damaged file is moved aside and every row that still reads is copied into a fresh one. A file
// from a newer build is left exactly as it is and never written. When the folder cannot be written
// (read-only, disk full) what can be read is read, and writing is tried again at later saves.
// Once a first batch is written a mark beside the file ("<path>.used") says the save has held
// progress: an empty file under that mark was truncated and is told as damaged, while a first
// start killed before its first write leaves an empty file without the mark, which opens quietly.
#include <cstdint>
#include <functional>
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
    static constexpr const char* kUsedMarkSuffix = ".used";

    KeyValueDatabase() = default;
    ~KeyValueDatabase();
    KeyValueDatabase(const KeyValueDatabase&) = delete;
    KeyValueDatabase& operator=(const KeyValueDatabase&) = delete;

    // Opens (or creates) the database file. A damaged file is moved aside to
    // "<path>.corrupt-YYYYMMDD-HHMMSS" (with its -wal/-shm), its readable rows are copied into a
    // fresh one and what was lost is logged. True when the stored data can be read (CanWrite tells
    // whether it can be written too); false when nothing can be had at that path for now.
    bool Open(const std::string& path);
    // Opens <folder>/save.db.
    bool OpenInFolder(const std::string& folder);
    void Close();
    // The stored data can be read.
    bool IsOpen() const { return m_Db != nullptr; }
    // Writes can go to the file now.
    bool CanWrite() const { return m_Db != nullptr && m_Access == Access::Writable; }
    // The file was written by a newer build: it is left untouched and nothing is written.
    bool IsNewer() const { return m_Access == Access::Newer; }
    // Why progress is not being kept (empty while writes work): for the player and stderr.
    const std::string& Problem() const { return m_Problem; }
    const std::string& Path() const { return m_Path; }
    // Where the last Open moved an unusable file (empty when it did not).
    const std::string& QuarantinedPath() const { return m_Quarantined; }
    // Rows copied out of the file moved aside, and whether some could not be read.
    int SalvagedRows() const { return m_SalvagedRows; }
    bool SalvageLostRows() const { return m_SalvageLost; }

    // While writes fail for want of rights or space, tries to reopen the file for writing (at most
    // once every kRetrySeconds of the clock). True when writes can go to the file.
    bool EnsureWritable();
    static constexpr int kRetrySeconds = 2;
    // How long a write waits for another connection's lock before it fails (the change stays pending).
    void SetBusyTimeoutMillis(int ms);
    // The SQLite VFS that new connections use; empty for the default (tests inject faults with one).
    static void SetVfs(const std::string& name);
    // Called (on the saving thread) whenever a save of a database that may be written fails: a full
    // disk, rights taken away, a lock held too long. The changes stay pending; the game tells the
    // player. A newer build's file, which is never written, does not call it.
    static void SetWriteFailureListener(std::function<void(const std::string& why)> listener);

    // Table names are plain identifiers ([A-Za-z_][A-Za-z0-9_]*); a table is created on first use.
    bool EnsureTable(const std::string& table);
    // Every readable row. Rows whose value has no usable type are logged and left out.
    std::map<std::string, StoredValue> LoadAll(const std::string& table);
    // Applies the batch as one transaction; on failure nothing of it is written.
    bool WriteBatch(const std::string& table, const KeyValueBatch& batch);
    // Several tables' batches as one transaction.
    bool WriteBatches(const std::vector<std::pair<std::string, const KeyValueBatch*>>& batches);
    bool WriteBatch(const std::string& table, const std::vector<std::pair<std::string, StoredValue>>& upserts,
                    const std::vector<std::string>& deletes);
    bool DeleteAll(const std::string& table);

    static bool IsValidTableName(const std::string& table);

  private:
    enum class Access { Closed, Writable, Unwritable, Newer };
    enum class Check { Ok, Damaged, Newer, Unwritable };
    struct TableStatements {
        sqlite3_stmt* upsert = nullptr;
        sqlite3_stmt* remove = nullptr;
    };
    Check OpenHandle(const std::string& path, std::string& why);
    bool OpenReadOnly(std::string& why);
    void BecomeUnwritable(const std::string& why);
    bool Exec(const char* sql);
    bool Prepare(const std::string& sql, sqlite3_stmt*& out);
    TableStatements* Statements(const std::string& table);
    bool TableExists(const std::string& table);
    void FinalizeAll();
    std::string Quarantine();
    void Salvage(const std::string& aside);
    bool HoldsNoTable();
    void MarkUsed();

    sqlite3* m_Db = nullptr;
    Access m_Access = Access::Closed;
    std::string m_Path;
    std::string m_Quarantined;
    std::string m_Problem;
    int m_SalvagedRows = 0;
    bool m_SalvageLost = false;
    int64_t m_LastAttemptMicros = 0;
    int m_BusyTimeoutMillis = 2000;
    bool m_ReportedNewerWrite = false;
    bool m_MarkedUsed = false;  // the mark beside the file is known to be there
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
    // Writes the pending changes of several tables of one database as one transaction, so none of
    // them is stored without the others. They stay pending when the write fails.
    static bool SaveTogether(const std::vector<KeyValueTable*>& tables);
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
    // Logs once per key that its value cannot be used (wrong type, bad JSON, out of range). Such a
    // value is kept under "<key>.unreadable" when it is overwritten or removed, so nothing stored
    // is thrown away unseen; so is a value replaced by one of another type.
    void ReportUnreadable(const std::string& key, const std::string& why) const;
    static constexpr const char* kUnreadableSuffix = ".unreadable";
    // One-line JSON object of every key and value, sorted by key.
    std::string DumpJson() const;

  private:
    // Loads what is stored under the pending changes once the database can be read.
    bool LoadUnderPending();
    KeyValueBatch PendingBatch() const;
    void MarkSaved();
    void KeepAside(const std::string& key, const StoredValue& old);

    std::string m_Table;
    std::string m_Owner;
    bool m_Loaded = false;
    std::shared_ptr<KeyValueDatabase> m_Db;
    std::map<std::string, StoredValue> m_Values;
    std::set<std::string> m_Dirty;    // set since the last save
    std::set<std::string> m_Deleted;  // removed since the last save
    bool m_Clear = false;             // everything removed since the last save
    mutable std::set<std::string> m_Reported;
};

}  // namespace Engine

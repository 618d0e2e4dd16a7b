#pragma once
// What the save database's files share inside engine/io: the open flags and VFS every connection
// uses, and the row readers the loads and the salvage both run.
#include <sqlite3.h>

#include <map>
#include <optional>
#include <string>

#include "engine/io/KeyValueDatabase.h"

namespace Engine::KeyValueSqlite {

constexpr int kOpenFlags = SQLITE_OPEN_NOFOLLOW;  // a link planted as the save file is refused

// The VFS set by KeyValueDatabase::SetVfs, or nullptr for the default.
const char* Vfs();

inline std::string QuoteIdent(const std::string& name) {
    return "\"" + name + "\"";
}

// The key in column 0 of the current row.
std::string ColumnKey(sqlite3_stmt* st);
// The value in column `col` of the current row; none when it has no type a value can hold.
std::optional<StoredValue> ColumnValue(sqlite3_stmt* st, int col);

// Reads rows of `st` (key, value) into `out` until the end or an error; the step's last code.
int ReadRows(sqlite3_stmt* st, const std::string& table, std::map<std::string, StoredValue>& out,
             std::string* lastKey = nullptr);

}  // namespace Engine::KeyValueSqlite

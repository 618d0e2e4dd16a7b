/*
 * Holds one table in memory and tracks what differs from the stored copy: a set of written keys, a
 * set of removed keys and a flag for a full clear. Reads use memory alone, while changes update
 * memory and this record together. Saving merges the stored rows in under the pending changes if
 * that has not happened yet, turns the record into a batch, and resets it only after the
 * transaction succeeds. A failed save therefore leaves the record in place for the next attempt.
 */
#include "engine/io/KeyValueDatabase.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/log/Log.h"

// A stored value's forms and one table's in-memory view with its pending changes.

namespace Engine {
namespace {

nlohmann::json ToJson(const StoredValue& v) {
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

}  // namespace

const char* StoredTypeName(const StoredValue& value) {
    // The cases follow the order of alternatives in StoredValue, so reordering that variant means
    // changing them too.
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
    // The replace handler substitutes invalid UTF-8 in a stored string; the library's default
    // would throw while merely logging a value.
    return ToJson(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

KeyValueTable::KeyValueTable(std::string table, std::string owner)
    : m_Table(std::move(table)), m_Owner(std::move(owner)) {}

bool KeyValueTable::Attach(std::shared_ptr<KeyValueDatabase> db) {
    m_Db = std::move(db);
    m_Loaded = false;
    if (!m_Db) return false;
    // Without a readable file now, what is stored is read once it can be (before the first write).
    return LoadUnderPending();
}

// Pending changes win over stored rows. With a=2 pending and a=1, b=3 stored, memory ends as a=2,
// b=3; a key pending removal is not brought back.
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
    // Detach resets m_Db, so this copy keeps the database alive for the Attach that follows.
    auto db = m_Db;
    Detach();
    return Attach(std::move(db));
}

KeyValueBatch KeyValueTable::PendingBatch() const {
    KeyValueBatch b;
    b.clearFirst = m_Clear;
    b.deletes.assign(m_Deleted.begin(), m_Deleted.end());
    b.upserts.reserve(m_Dirty.size());
    // at() relies on every dirty key being in m_Values: Set and KeepAside add to both, Remove and
    // Clear erase from both.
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
    // With nothing to write, the result only tells whether the database is open; no reopening is
    // tried.
    if (!pending) return db->IsOpen() || db->CanWrite();
    // A file that could not be read at the start is read before anything is written over it.
    if (!db->EnsureWritable()) return false;
    for (KeyValueTable* t : tables)
        if (!t->LoadUnderPending()) return false;
    std::vector<KeyValueBatch> batches;
    batches.reserve(tables.size());
    std::vector<std::pair<std::string, const KeyValueBatch*>> refs;
    for (KeyValueTable* t : tables) batches.push_back(t->PendingBatch());
    // Pointers are taken once batches is complete, since growing the vector could move its
    // elements.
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
    // Equality includes the type, so int 1 replaced by float 1.0 counts as a change.
    if (it != m_Values.end() && it->second == value) return;  // unchanged: nothing to write
    if (it == m_Values.end()) {
        m_Values.emplace(key, std::move(value));
    } else {
        // Replacing int 5 under "volume" with the string "loud" first stores 5 as
        // "volume.unreadable".
        if (m_Reported.count(key) || it->second.index() != value.index()) KeepAside(key, it->second);
        it = m_Values.find(key);
        it->second = std::move(value);
    }
    m_Dirty.insert(key);
    m_Deleted.erase(key);
    m_Reported.erase(key);
}

// A removal is recorded even for a key unknown to memory while the table is not loaded, so a later
// load cannot revive it. After Clear no record is needed, because the batch deletes every row
// first.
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
    // An earlier value kept under this name is overwritten, so only the latest survives.
    m_Values[aside] = std::move(copy);
    m_Dirty.insert(aside);
    m_Deleted.erase(aside);
}

void KeyValueTable::Clear() {
    m_Values.clear();
    m_Dirty.clear();
    m_Deleted.clear();
    m_Reported.clear();
    // Keys set after this are written after the delete in the same batch, so they survive it.
    m_Clear = true;
}

void KeyValueTable::ReportUnreadable(const std::string& key, const std::string& why) const {
    // Besides limiting the log to one line, membership in m_Reported makes a later Set or Remove
    // keep the old value aside.
    if (m_Reported.insert(key).second)
        Log::Warning(Str(m_Owner, ": '", key, "' ", why, "; using the default"));
}

std::string KeyValueTable::DumpJson() const {
    nlohmann::json o = nlohmann::json::object();
    for (const auto& [k, v] : m_Values) o[k] = ToJson(v);
    return o.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Engine

#pragma once
// The engine's key-value preferences. Reads and writes go to memory at once; Save writes every
// change since the last save to <persistent>/save.db as one transaction. Until Open is called (and
// after Close) they live in memory only. A stored value of another type than the one asked for
// reads as the default and is logged once, and so does a stored number past the range of the type
// asked for (an int past 32 bits, a real past float).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/KeyValueDatabase.h"

namespace Engine {

class Preferences {
  public:
    static constexpr const char* kTable = "preferences";

    // Opens <persistentFolder>/save.db and loads the stored preferences; changes made before
    // opening stay and are written by the next Save. False when nothing stored could be read (the
    // preferences then work in memory, and saves keep trying to reach the file).
    static bool Open(const std::string& persistentFolder);
    // Saves, then forgets the database and everything in memory.
    static void Close();
    static bool IsOpen();
    // The open save database, shared with the framework's setting store (null when closed).
    static std::shared_ptr<KeyValueDatabase> Database();

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes pending changes; false when closed or the write failed (changes then stay pending).
    // While saves are held it writes nothing and answers true.
    static bool Save();
    // Holds Save and SaveTogether (of the preferences and of the framework's settings) until
    // released, so changes
    // that belong together reach the disk in one SaveTogether.
    static void HoldSaves(bool held);
    static bool SavesHeld();
    static bool HasUnsavedChanges();
    // Writes the pending preferences and another table of the same database (the framework's
    // settings) as one transaction: records that belong together are stored together or not at all.
    static bool SaveTogether(KeyValueTable& other);

    // Every key with its value, sorted by key.
    static std::vector<std::pair<std::string, StoredValue>> Entries();
    static void ForEach(const std::function<void(const std::string& key, const StoredValue& value)>& visit);
    // One-line JSON object of every key and value (the driver's dump-save).
    static std::string DumpJson();
};

}  // namespace Engine

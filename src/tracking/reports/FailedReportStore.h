#pragma once
// Reports whose outcome is not known yet (a login sync applying, a purchase granting), kept as one
// JSON object of texts in the setting store under "fail_record_names", so that a run stopped
// before the outcome still reports the failure at the next start.
#include <map>
#include <optional>
#include <set>
#include <string>

namespace DrelkGame {

class FailedReportStore {
  public:
    static constexpr const char* kKey = "fail_record_names";

    // Adds the pair unless the name is held (its value then stays); writes the store either way.
    static void AddRecord(const std::string& recordName, const std::string& value);
    // Removes the name when held; writes the store.
    static void RemoveRecord(const std::string& recordName);
    static bool HasRecord(const std::string& recordName);
    // Once a start, when the preload ends: reports, once each, the records an earlier run left.
    static void Load();

    // A new process (tests): nothing in memory, the stored text read again on first use.
    static void ResetState();

  private:
    static void ResendAll();
    static void ReadStored();
    static void Write();

    static inline std::optional<std::map<std::string, std::string>> records;  // design name
    // Records added in this run: theirs is not an earlier run's failure.
    static inline std::set<std::string> s_AddedThisRun;
};

}  // namespace DrelkGame

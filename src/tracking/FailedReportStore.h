#pragma once
// Names of reports that are still waiting to be confirmed (a login sync under way, ...), each with
// a value, kept as one JSON object in the framework's setting store under "fail_record_names".
// Small local form until the tracking code brings its retries.
#include <string>

namespace DrelkGame {

class FailedReportStore {
  public:
    static constexpr const char* kKey = "fail_record_names";

    // Adds the name with the value unless it is held; saves the set.
    static void AddRecord(const std::string& recordName, const std::string& value);
    // Removes the name when held; saves the set.
    static void RemoveRecord(const std::string& recordName);
    static bool HasRecord(const std::string& recordName);
    // At start-up: reads the stored set once; a set that does not read is logged and replaced by
    // an empty one, so the later adds and removes start from a sound record.
    static void Load();
};

}  // namespace DrelkGame

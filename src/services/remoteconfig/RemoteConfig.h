#pragma once
// The remote configuration service: the game registers its defaults, a fetch brings the server's
// values, and activation makes them the ones that reads see. Until then reads give the defaults.
// Fetch and activation answer later, on the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/remoteconfig/ConfigValue.h"

namespace Services {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2, NoFetchYet = 3 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
// How the fetch task ended.
enum class FetchResult { Completed, Faulted, Cancelled };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    int64_t fetchTimeMillis = 0;         // unix milliseconds of the last successful fetch
    int64_t throttledEndTimeMillis = 0;  // unix milliseconds until which fetches are refused
};

class RemoteConfig {
  public:
    virtual ~RemoteConfig() = default;

    // An object of key to text, number or bool (objects are kept as their JSON text).
    virtual void SetDefaults(const nlohmann::json& defaults, std::function<void()> done = {}) = 0;
    // Fetches unless the last successful fetch is younger than `cacheExpirationSeconds`.
    virtual void Fetch(double cacheExpirationSeconds, std::function<void(FetchResult)> done) = 0;
    // Makes the fetched values the active ones at once; `done` hears later whether anything changed.
    virtual void Activate(std::function<void(bool changed)> done = {}) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual FetchInfo Info() const = 0;

    bool GetBool(const std::string& key) const { return GetValue(key).BooleanValue(); }
    int64_t GetLong(const std::string& key) const { return GetValue(key).LongValue(); }
    double GetDouble(const std::string& key) const { return GetValue(key).DoubleValue(); }
    std::string GetString(const std::string& key) const { return GetValue(key).StringValue(); }
};

}  // namespace Services

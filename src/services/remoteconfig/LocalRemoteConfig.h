#pragma once
// Remote configuration without a server: the "remoteConfig" section of the service settings plays
// the server. "values" is what a fetch brings, "defaults" sits under the game's own defaults,
// "fetchSeconds" is how late the fetch answers and "fetchResult" (success, error, throttled,
// cancelled) how it ends; "throttleSeconds" is how long a throttled fetch keeps refusing.
// Activated values live for the run.
#include <map>
#include <string>
#include <vector>

#include "services/core/Deliveries.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace Services {

class LocalRemoteConfig final : public RemoteConfig {
  public:
    LocalRemoteConfig() = default;
    ~LocalRemoteConfig() override;

    void SetDefaults(const nlohmann::json& defaults, std::function<void()> done = {}) override;
    void Fetch(double cacheExpirationSeconds, std::function<void(FetchResult)> done) override;
    void Activate(std::function<void(bool changed)> done = {}) override;
    ConfigValue GetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override;
    FetchInfo Info() const override { return m_Info; }

    bool IsFetching() const { return m_InFlight; }

  private:
    using Values = std::map<std::string, std::string>;
    static Values TextsOf(const nlohmann::json& object, const char* what);
    void Finish(const std::string& result, Values values, FetchInfo before);

    Values m_Defaults, m_Active, m_Fetched;
    bool m_FetchedWaiting = false;
    bool m_InFlight = false;
    std::vector<std::function<void(FetchResult)>> m_Waiting;
    FetchInfo m_Info;
    int64_t m_LastSuccessMillis = 0;
};

}  // namespace Services

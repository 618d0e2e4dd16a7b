#pragma once
// The analytics collector that receives the game's tracked events: an event name with a property
// map (numbers stay numbers, texts stay texts). Started once with the app's id and the collector's
// address; events sent before the start wait for it.
#include <string>

#include <nlohmann/json.hpp>

namespace Services {

namespace AutoEvents {
constexpr unsigned kAppStart = 1;    // the app starts or comes back to the foreground
constexpr unsigned kAppEnd = 2;      // the app goes to the background or quits
constexpr unsigned kAppInstall = 4;  // the first start on this device
}  // namespace AutoEvents

class AnalyticsCollector {
  public:
    virtual ~AnalyticsCollector() = default;
    virtual void Start(const std::string& appId, const std::string& serverUrl) = 0;
    virtual bool IsStarted() const = 0;
    virtual void EnableAutoEvents(unsigned events) = 0;
    // Lets the attribution service see this collector's identity.
    virtual void EnableAttributionSharing() = 0;
    // This device's id at the collector.
    virtual std::string DistinctId() const = 0;
    // By value: the tracker hands over a map it built for the event, so nothing is copied.
    virtual void Track(const std::string& eventName,
                       nlohmann::json properties = nlohmann::json::object()) = 0;
};

}  // namespace Services

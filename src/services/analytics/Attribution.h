#pragma once
// The attribution service: started once with the app's token, it receives events by their event
// token (with revenue for purchases) and attaches the global callback parameters to each.
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Services {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Suppress };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    std::string accountId;  // the numeric identifier of the app's linked account
};

struct AttributionEvent {
    std::string token;
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;
    std::map<std::string, std::string> callbackParameters;
    std::map<std::string, std::string> partnerParameters;

    explicit AttributionEvent(std::string eventToken = "") : token(std::move(eventToken)) {}
    void SetRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
    void AddCallbackParameter(const std::string& key, const std::string& value) {
        callbackParameters[key] = value;
    }
    void AddPartnerParameter(const std::string& key, const std::string& value) {
        partnerParameters[key] = value;
    }
};

class Attribution {
  public:
    virtual ~Attribution() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual bool IsStarted() const = 0;
    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void RemoveGlobalCallbackParameter(const std::string& key) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
};

}  // namespace Services

#pragma once
// Push messaging: the device's registration token and the messages that arrive for the app, both
// through the events below, on the main thread.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Action.h"
#include "services/core/ServiceError.h"

namespace Services {

struct PushMessage {
    std::string from;
    std::string messageId;
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
    bool openedFromNotification = false;
};

class PushMessaging {
  public:
    virtual ~PushMessaging() = default;
    // With registration on, the service obtains a token and raises `tokenReceived`; it raises it
    // again whenever the token changes.
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    virtual bool IsTokenRegistrationOnInitEnabled() const = 0;
    virtual void GetToken(std::function<void(const std::string& token, const ServiceError* error)> done) = 0;
    // Invalidates the token; with registration on, a new one follows.
    virtual void DeleteToken(std::function<void(const ServiceError* error)> done = {}) = 0;

    Engine::Action<const std::string&> tokenReceived;
    Engine::Action<const PushMessage&> messageReceived;
};

}  // namespace Services

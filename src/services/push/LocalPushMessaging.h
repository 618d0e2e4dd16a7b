#pragma once
// Push messaging on the device. The token is the "push" section's "token" when set, otherwise one
// made from this install (so it stays the same between runs until deleted); it is never logged.
// "tokenSeconds" is how long registration takes, "tokenFails" makes it fail, and "messages" lists
// messages ({from, title, body, data, delaySeconds}) that arrive after registration.
#include "services/core/Deliveries.h"
#include "services/push/PushMessaging.h"

namespace Services {

class LocalPushMessaging final : public PushMessaging {
  public:
    LocalPushMessaging();
    ~LocalPushMessaging() override;

    void SetTokenRegistrationOnInitEnabled(bool enabled) override;
    bool IsTokenRegistrationOnInitEnabled() const override { return m_Registration; }
    void GetToken(std::function<void(const std::string& token, const ServiceError* error)> done) override;
    void DeleteToken(std::function<void(const ServiceError* error)> done = {}) override;

    // A message arriving from the server after `delaySeconds`.
    void Receive(PushMessage message, double delaySeconds = 0);

  private:
    std::string CurrentToken() const;
    void Register();
    void QueueConfiguredMessages();

    bool m_Registration = false;
    bool m_Registered = false;
    bool m_MessagesQueued = false;
    Deliveries::Id m_Registering = 0;
    int m_Generation = 0;
    int m_MessageCount = 0;
};

}  // namespace Services

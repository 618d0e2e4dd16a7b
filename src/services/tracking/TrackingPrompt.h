#pragma once
// The system's tracking-authorisation prompt: asked once, answered by the player, remembered by the
// system. Where the system has no prompt the status is SystemTooLow and asking does nothing.
#include <functional>

namespace Services {

enum class TrackingAuthorizationStatus {
    SystemTooLow = -1,
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3
};

class TrackingPrompt {
  public:
    virtual ~TrackingPrompt() = default;
    // Shows the prompt when the answer is not determined yet; `done` gets the status either way.
    virtual void RequestAuthorization(std::function<void(TrackingAuthorizationStatus)> done = {}) = 0;
    virtual TrackingAuthorizationStatus Status() const = 0;
};

}  // namespace Services

#pragma once
// The consent service: updates what it knows of the player's consent for the device's region,
// shows its consent form when one is required, tells whether ads may be requested, and offers the
// privacy options form where the region requires it. Answers come later, on the main thread; a
// null error pointer means success.
#include <functional>

#include "services/core/ServiceError.h"

namespace Services {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

class ConsentService {
  public:
    using Done = std::function<void(const ServiceError* error)>;
    virtual ~ConsentService() = default;

    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) = 0;
    // Shows the form only when the last update found consent required; `dismissed` follows either way.
    virtual void LoadAndShowConsentFormIfRequired(Done dismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus Status() const = 0;
    virtual PrivacyOptionsRequirement PrivacyOptionsRequirementStatus() const = 0;
    virtual void ShowPrivacyOptionsForm(Done dismissed) = 0;
    // Forgets the stored answer (debug tools).
    virtual void ResetConsent() = 0;
};

}  // namespace Services

#pragma once
// The consent service on the device: whether the region needs consent, what the player answers on
// the form and whether the update or the form fails come from the "consent" section of the service
// settings. The answer is kept between runs, so a player who answered once is not asked again and
// CanRequestAds holds from the start of the next run.
#include "services/consent/ConsentService.h"
#include "services/core/Deliveries.h"

namespace Services {

class LocalConsentService final : public ConsentService {
  public:
    LocalConsentService();
    ~LocalConsentService() override;

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) override;
    void LoadAndShowConsentFormIfRequired(Done dismissed) override;
    bool CanRequestAds() const override;
    ConsentStatus Status() const override { return m_Status; }
    PrivacyOptionsRequirement PrivacyOptionsRequirementStatus() const override { return m_PrivacyOptions; }
    void ShowPrivacyOptionsForm(Done dismissed) override;
    void ResetConsent() override;

    bool IsFormShowing() const { return m_FormShowing; }

  private:
    enum class Answer { None, Granted, Denied };
    void Deliver(double seconds, Done done, const ServiceError* error);
    // Applies the player's choice on a form; false when the player closed it without one.
    bool ApplyAnswer(const std::string& answer);
    void Store();

    ConsentStatus m_Status = ConsentStatus::Unknown;
    PrivacyOptionsRequirement m_PrivacyOptions = PrivacyOptionsRequirement::Unknown;
    Answer m_Answer = Answer::None;
    bool m_Updating = false;
    bool m_FormShowing = false;
};

}  // namespace Services

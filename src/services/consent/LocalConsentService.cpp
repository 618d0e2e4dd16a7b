/*
 * Plays the consent flow from settings: each request reads its outcome up front and delivers it
 * after a delay. An update must come first, as it decides whether consent is required; the form
 * then turns that into an answer. m_Status and m_Answer together decide whether ads may be
 * requested, and Store saves both after each change so the constructor can restore them. Callbacks
 * run last in their delivery, when the new state is already in place.
 */
#include "services/consent/LocalConsentService.h"

#include <optional>

#include "engine/log/Log.h"
#include "services/core/JsonFields.h"
#include "services/core/SectionSettings.h"
#include "services/core/ServiceState.h"

namespace Services {
namespace {
constexpr const char* kSection = "consent";

namespace Codes {
constexpr int kUpdateFailed = 2001;
constexpr int kFormFailed = 2002;
constexpr int kFormShowing = 2003;
constexpr int kNoInfo = 2004;
constexpr int kNotRequired = 2005;
}  // namespace Codes
}  // namespace

LocalConsentService::LocalConsentService() {
    // What the device remembers from earlier runs.
    auto state = ServiceState::Get(kSection);
    std::string answer = JsonFields::Text(state, "answer");
    if (answer == "granted") m_Answer = Answer::Granted;
    if (answer == "denied") m_Answer = Answer::Denied;
    std::string status = JsonFields::Text(state, "status");
    // Obtained counts only together with a stored answer; otherwise the status stays Unknown until
    // an update. The privacy options requirement is not stored, so it too is Unknown until then.
    if (status == "obtained" && m_Answer != Answer::None) m_Status = ConsentStatus::Obtained;
    if (status == "notRequired") m_Status = ConsentStatus::NotRequired;
}

LocalConsentService::~LocalConsentService() {
    // Pending deliveries capture this object and must not run after it is gone.
    Deliveries::CancelOwner(this);
}

void LocalConsentService::Deliver(double seconds, Done done, const ServiceError* error) {
    // Callers pass the address of a local error that is gone by the time the delivery runs, so the
    // delivery carries its own copy. The pointer given to the callback is valid only during that
    // call.
    std::optional<ServiceError> copy;
    if (error) copy = *error;
    Deliveries::After(
        seconds,
        [done = std::move(done), copy] {
            if (done) done(copy ? &*copy : nullptr);
        },
        this);
}

bool LocalConsentService::CanRequestAds() const {
    // An obtained answer is not enough: a player who denied has status Obtained and still gets
    // false here.
    return m_Status == ConsentStatus::NotRequired ||
           (m_Status == ConsentStatus::Obtained && m_Answer == Answer::Granted);
}

void LocalConsentService::Store() {
    nlohmann::json state = nlohmann::json::object();
    state["answer"] = m_Answer == Answer::Granted ? "granted" : m_Answer == Answer::Denied ? "denied" : "";
    // Required is saved as an empty text, like Unknown, so the next run has to update again before
    // it can show the form.
    state["status"] = m_Status == ConsentStatus::Obtained      ? "obtained"
                      : m_Status == ConsentStatus::NotRequired ? "notRequired"
                                                               : "";
    ServiceState::Set(kSection, std::move(state));
}

void LocalConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) {
    SectionSettings s(kSection);
    double latency = s.Seconds("updateLatency", 0.3);
    // A failed update leaves status, answer and stored state untouched, so consent from an earlier
    // run still counts.
    if (s.Flag("updateFails", false)) {
        ServiceError error{Codes::kUpdateFailed, "consent information could not be updated"};
        Deliver(latency, std::move(done), &error);
        return;
    }
    // Until the delivery clears this, the consent form is refused, since its decision would rest
    // on an outdated status.
    m_Updating = true;
    // Under-age players get no personalised consent form; the region's rule decides the rest.
    bool required = s.Flag("required", true) && !parameters.tagForUnderAgeOfConsent;
    // Without its own setting this follows the rule above: with required true and the under-age
    // tag set, both end up false.
    bool privacyOptions = s.Flag("privacyOptionsRequired", required);
    Deliveries::After(
        latency,
        [this, required, privacyOptions, done = std::move(done)] {
            m_Updating = false;
            // The answer is read at delivery time and not captured, so a choice or a reset made
            // during the delay counts. When consent is not required, the old answer is kept.
            if (!required)
                m_Status = ConsentStatus::NotRequired;
            else if (m_Answer == Answer::None)
                m_Status = ConsentStatus::Required;
            else
                m_Status = ConsentStatus::Obtained;
            m_PrivacyOptions =
                privacyOptions ? PrivacyOptionsRequirement::Required : PrivacyOptionsRequirement::NotRequired;
            Store();
            if (done) done(nullptr);
        },
        this);
}

// Shared by both forms. Any other text changes nothing, so closing the privacy options form after
// an earlier grant leaves that grant in force.
bool LocalConsentService::ApplyAnswer(const std::string& answer) {
    if (answer == "accept")
        m_Answer = Answer::Granted;
    else if (answer == "deny")
        m_Answer = Answer::Denied;
    else
        return false;  // closed without a choice: consent stays required
    m_Status = ConsentStatus::Obtained;
    Store();
    return true;
}

void LocalConsentService::LoadAndShowConsentFormIfRequired(Done dismissed) {
    SectionSettings s(kSection);
    // A status restored from an earlier run passes this check without a new update.
    if (m_Status == ConsentStatus::Unknown || m_Updating) {
        ServiceError error{Codes::kNoInfo, "consent information has not been updated"};
        Deliver(0, std::move(dismissed), &error);
        return;
    }
    // Having nothing to ask is a success: the callback gets null and no form is shown.
    if (m_Status != ConsentStatus::Required) {
        Deliver(0, std::move(dismissed), nullptr);
        return;
    }
    if (m_FormShowing) {
        ServiceError error{Codes::kFormShowing, "a consent form is already showing"};
        Deliver(0, std::move(dismissed), &error);
        return;
    }
    double latency = s.Seconds("formSeconds", 1.0);
    // The failure is chosen before m_FormShowing is set, so a form that fails to load does not
    // block the next attempt.
    if (s.Flag("formFails", false)) {
        ServiceError error{Codes::kFormFailed, "the consent form could not be loaded"};
        Deliver(latency, std::move(dismissed), &error);
        return;
    }
    m_FormShowing = true;
    std::string answer = s.Text("answer", "accept");
    Deliveries::After(
        latency,
        [this, answer, dismissed = std::move(dismissed)] {
            // Cleared before the callback, which may therefore open another form at once.
            m_FormShowing = false;
            ApplyAnswer(answer);
            if (dismissed) dismissed(nullptr);
        },
        this);
}

void LocalConsentService::ShowPrivacyOptionsForm(Done dismissed) {
    if (m_PrivacyOptions != PrivacyOptionsRequirement::Required) {
        ServiceError error{Codes::kNotRequired, "privacy options are not required here"};
        Deliver(0, std::move(dismissed), &error);
        return;
    }
    // Both forms share this flag, so neither can open over the other.
    if (m_FormShowing) {
        ServiceError error{Codes::kFormShowing, "a consent form is already showing"};
        Deliver(0, std::move(dismissed), &error);
        return;
    }
    SectionSettings s(kSection);
    m_FormShowing = true;
    // The fallback goes from privacyAnswer to answer to "accept". With only privacyAnswer set to
    // "deny", the first form grants consent and this one withdraws it, after which CanRequestAds
    // is false.
    std::string answer = s.Text("privacyAnswer", s.Text("answer", "accept"));
    Deliveries::After(
        s.Seconds("formSeconds", 1.0),
        [this, answer, dismissed = std::move(dismissed)] {
            m_FormShowing = false;
            ApplyAnswer(answer);
            if (dismissed) dismissed(nullptr);
        },
        this);
}

void LocalConsentService::ResetConsent() {
    m_Answer = Answer::None;
    m_Status = ConsentStatus::Unknown;
    m_PrivacyOptions = PrivacyOptionsRequirement::Unknown;
    // Storing the cleared state overwrites the saved answer, so the next run does not bring it
    // back.
    Store();
}

}  // namespace Services

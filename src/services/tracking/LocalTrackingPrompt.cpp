/*
 * Plays the system prompt with settings and delayed calls: a request takes the focus, waits the
 * set seconds, then stores the answer, gives the focus back and calls done. Status() shows the
 * stored answer only while the "available" setting is on, and it decides whether a request opens
 * the prompt. Both callbacks go through Deliveries with this object as owner.
 */
#include "services/tracking/LocalTrackingPrompt.h"

#include <memory>
#include <vector>

#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "services/core/JsonFields.h"
#include "services/core/SectionSettings.h"
#include "services/core/ServiceState.h"

namespace Services {
namespace {
constexpr const char* kSection = "tracking";
using TS = TrackingAuthorizationStatus;

bool Available() {
    return SectionSettings(kSection).Flag("available", true);
}

TS ParseAnswer(const std::string& text) {
    if (text == "authorized") return TS::Authorized;
    if (text == "denied") return TS::Denied;
    if (text == "restricted") return TS::Restricted;
    Engine::Log::Warning(Engine::Str("tracking prompt: unknown answer \"", text, "\"; the player denies"));
    return TS::Denied;
}
}  // namespace

LocalTrackingPrompt::LocalTrackingPrompt() {
    int64_t stored = JsonFields::Integer(ServiceState::Get(kSection), "status", 0);
    // A missing status reads as 0 and an out-of-range one such as 7 is ignored; both leave
    // NotDetermined, so the prompt can be shown again.
    if (stored >= 1 && stored <= 3) m_Stored = static_cast<TS>(stored);
}

LocalTrackingPrompt::~LocalTrackingPrompt() {
    // The queued callbacks capture this. A cancelled answer can no longer return the focus, so the
    // next line does.
    Deliveries::CancelOwner(this);
    if (m_Showing) Engine::Application::NotifyFocus(true);
}

TS LocalTrackingPrompt::Status() const {
    return Available() ? m_Stored : TS::SystemTooLow;
}

void LocalTrackingPrompt::RequestAuthorization(std::function<void(TrackingAuthorizationStatus)> done) {
    SectionSettings s(kSection);
    if (Status() != TS::NotDetermined || m_Showing) {
        // Answered before, no prompt on this system, or the prompt is already up: the status as it is.
        Deliveries::After(
            0,
            [this, done = std::move(done)] {
                if (done) done(Status());
            },
            this);
        return;
    }
    m_Showing = true;
    TS answer = ParseAnswer(s.Text("answer", "authorized"));
    // The system prompt takes the focus; the app gets it back with the answer.
    Engine::Application::NotifyFocus(false);
    Deliveries::After(
        s.Seconds("answerSeconds", 1.0),
        [this, answer, done = std::move(done)] {
            // Everything is updated before done runs, so a callback that asks again finds the
            // prompt closed.
            m_Showing = false;
            m_Stored = answer;
            ServiceState::Set(kSection, {{"status", static_cast<int>(answer)}});
            Engine::Application::NotifyFocus(true);
            if (done) done(answer);
        },
        this);
}

}  // namespace Services

#pragma once
// The prompt as the system runs it: it takes the focus from the app while it is up, the player's
// answer ("tracking" section: available, answer, answerSeconds) is kept between runs, and asking
// again after an answer gives that answer without a prompt.
#include "services/core/Deliveries.h"
#include "services/tracking/TrackingPrompt.h"

namespace Services {

class LocalTrackingPrompt final : public TrackingPrompt {
  public:
    LocalTrackingPrompt();
    ~LocalTrackingPrompt() override;

    void RequestAuthorization(std::function<void(TrackingAuthorizationStatus)> done = {}) override;
    TrackingAuthorizationStatus Status() const override;

    bool IsPromptShowing() const { return m_Showing; }

  private:
    TrackingAuthorizationStatus m_Stored = TrackingAuthorizationStatus::NotDetermined;
    bool m_Showing = false;
};

}  // namespace Services

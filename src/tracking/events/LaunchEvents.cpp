/*
 * Sends launch, payment and log events with text properties through
 * EventTrackerCore::TrackStrings, adding an attribution token for the two loading page events.
 * TrackLoadingPageShow also writes the stored purchase marker, which PurchaseEvents and
 * EffectHooks read later.
 */
#include "tracking/events/LaunchEvents.h"

#include "engine/io/Preferences.h"
#include "tracking/AttributionTokens.h"
#include "tracking/EventTrackerCore.h"
#include "tracking/events/PurchaseEvents.h"

namespace DrelkGame {

void LaunchEvents::TrackDeviceActive() {
    EventTrackerCore::TrackStrings("device_active");
}

void LaunchEvents::TrackLoadingPageEnter() {
    EventTrackerCore::TrackStrings("loading_page_enter", std::nullopt, AttributionTokens::LoadingPageEnter());
}

void LaunchEvents::TrackLoadingPageShow(int32_t time) {
    EventTrackerCore::TrackStrings("loading_page_show", TrackStringMap{{"time", std::to_string(time)}},
                                   AttributionTokens::LoadingPageShow());
    // A store payment reported after this carries error_path "1", unless
    // EffectHooks::TrackPurchaseStart writes 0 in between.
    Engine::Preferences::SetInt(PurchaseEvents::kPurchaseMarker, 1);
}

void LaunchEvents::TrackIapPayFinish() {
    EventTrackerCore::TrackStrings("iap_pay_finish");
}

void LaunchEvents::TrackLogError(const std::string& condition, const std::string& stackTrace) {
    // This is a case-sensitive search anywhere in the condition, not just at its start.
    // TrackLogException has no such filter.
    if (condition.find("[EGL]") != std::string::npos) return;
    EventTrackerCore::TrackStrings("unity_error",
                                   TrackStringMap{{"condition", condition}, {"stack_trace", stackTrace}});
}

void LaunchEvents::TrackLogException(const std::string& condition, const std::string& stackTrace) {
    EventTrackerCore::TrackStrings("unity_exception",
                                   TrackStringMap{{"condition", condition}, {"stack_trace", stackTrace}});
}

}  // namespace DrelkGame

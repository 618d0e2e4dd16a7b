/*
 * Sends main page, language, rating and notification events through EventTrackerCore::Track.
 * Optional arguments are added to the map only when they are present, so an absent value leaves
 * its key out.
 */
#include "tracking/events/ScreenEvents.h"

#include "services/ServiceLocator.h"
#include "services/device/DeviceInfo.h"
#include "tracking/AttributionTokens.h"
#include "tracking/EventTrackerCore.h"

namespace DrelkGame {

void ScreenEvents::TrackMainPageEnter() {
    // The event has no properties of its own; nullopt fills their place so that the attribution
    // token can follow as the third argument.
    EventTrackerCore::Track("main_page_enter", std::nullopt, AttributionTokens::MainPageEnter());
}

void ScreenEvents::TrackLanguageRecord(const std::string& source_type) {
    // device_lan is read from the device service on each call, so callers supply only the source.
    EventTrackerCore::Track(
        "language_record", TrackObjectMap{{"device_lan", Services::ServiceLocator::Device().SystemLanguage()},
                                          {"source_type", source_type}});
}

void ScreenEvents::TrackLanguageSetting(const std::string& action,
                                        const std::optional<std::string>& before_lan) {
    TrackObjectMap p{{"action", action}};
    if (before_lan) p.Set("before_lan", *before_lan);
    EventTrackerCore::Track("language_setting", std::move(p));
}

void ScreenEvents::TrackRateShow(int32_t record, const std::optional<std::string>& action,
                                 const std::optional<std::string>& star) {
    TrackObjectMap p{{"record", std::to_string(record)}};
    // The two optional values are independent: record 2 with star "5" and no action sends just
    // record "2" and star "5".
    if (action) p.Set("action", *action);
    if (star) p.Set("star", *star);
    EventTrackerCore::Track("rate_show", std::move(p));
}

void ScreenEvents::TrackNotificationStatus(const std::string& source, const std::string& type,
                                           const std::string& action) {
    EventTrackerCore::Track("noti_status",
                            TrackObjectMap{{"source", source}, {"type", type}, {"action", action}});
}

}  // namespace DrelkGame

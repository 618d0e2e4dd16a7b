/*
 * Static reporting calls that keep no state of their own; each one hands a single event to
 * EventTrackerCore.
 */
#pragma once
// Screen, settings and notification events (object path).
#include <cstdint>
#include <optional>
#include <string>

namespace DrelkGame {

class ScreenEvents {
  public:
    static void TrackMainPageEnter();
    static void TrackLanguageRecord(const std::string& source_type);
    // Leaving before_lan out omits its key, while an empty string counts as present and is still
    // set.
    static void TrackLanguageSetting(const std::string& action,
                                     const std::optional<std::string>& before_lan = std::nullopt);
    // record is turned into text when sent, but star is already text, so the caller formats it.
    static void TrackRateShow(int32_t record, const std::optional<std::string>& action = std::nullopt,
                              const std::optional<std::string>& star = std::nullopt);
    static void TrackNotificationStatus(const std::string& source, const std::string& type,
                                        const std::string& action);
};

}  // namespace DrelkGame

#pragma once
// The remaining time of a gift offer as its home entrance shows it: hours, minutes and seconds
// below a day ("05:04:03"), days and hours from a day on ("1d 1h").
#include <string>

#include "foundations/text/LocalizedPattern.h"
#include "foundations/time/TimeUtility.h"

namespace DrelkGame {

inline std::string GiftCountdownText(float seconds) {
    const auto whole = static_cast<int64_t>(seconds > 0 ? seconds : 0);
    if (whole < 86400)
        return TimeUtility::FormatCountdown(whole, TimeFormatType::HH_MM_SS, "{0}:{1}:{2}", true);
    return TimeUtility::FormatCountdown(whole, TimeFormatType::DD_HH, LocalizedPattern::DaysHours(), false);
}

}  // namespace DrelkGame

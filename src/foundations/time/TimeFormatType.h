#pragma once
// Countdown layouts of TimeUtility::FormatCountdown.
#include <cstdint>

namespace DrelkGame {

enum class TimeFormatType : int32_t {
    DD_HH_MM_SS = 0,  // design name
    HH_MM_SS = 1,     // design name
    MM_SS = 2,        // design name
    DD_HH = 3,        // design name
    MM = 4,
    HH = 5,
};

}  // namespace DrelkGame

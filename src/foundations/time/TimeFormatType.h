#pragma once
// Countdown layouts of TimeUtility::FormatCountdown.
#include <cstdint>

namespace DrelkGame {

enum class TimeFormatType : int32_t {
    DD_HH_MM_SS = 0,
    HH_MM_SS = 1,
    MM_SS = 2,
    DD_HH = 3,
    MM = 4,
    HH = 5,
};

}  // namespace DrelkGame

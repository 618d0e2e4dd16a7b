#include "net/NetRequest.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/time/WallClock.h"

namespace DrelkGame {

std::string NetRequest::StandardZoneText(int64_t unixSeconds) {
    if (unixSeconds == 0) unixSeconds = Engine::WallClock::UtcNowSeconds();
    // Daylight saving only ever adds to the offset, so the standard one is the smaller of
    // midwinter and midsummer (either hemisphere).
    const int year = Engine::WallClock::ToUtcParts(unixSeconds).year;
    int64_t winter = Engine::WallClock::LocalOffsetSeconds(Engine::WallClock::FromUtcParts(year, 1, 1, 12));
    int64_t summer = Engine::WallClock::LocalOffsetSeconds(Engine::WallClock::FromUtcParts(year, 7, 1, 12));
    int64_t offset = std::min(winter, summer);
    int64_t minutes = std::llabs(offset) / 60;
    char text[40];
    std::snprintf(text, sizeof text, "GMT%c%02lld:%02lld", offset < 0 ? '-' : '+',
                  static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
    return text;
}

}  // namespace DrelkGame

#pragma once
// The trips a player's clock takes in the countdown tests: the device clock set to each stop in
// turn (seconds from where it was right), a minute apart, each stop a start after a kill.
#include <cstdint>
#include <ostream>
#include <vector>

namespace TestSupport {

struct ClockTrip {
    const char* name;
    std::vector<int64_t> stops;
    bool forward;  // a stop ahead of the right time: days that pass as an absence would
};

inline constexpr int64_t kTripDay = 86400;

inline const std::vector<ClockTrip>& ClockTrips() {
    static const std::vector<ClockTrip> trips = {
        {"ADayOn", {kTripDay}, true},
        {"ADayBack", {-kTripDay}, false},
        {"ThirtyDaysBack", {-30 * kTripDay}, false},
        {"ThirtyDaysOnThenBack", {30 * kTripDay, 0}, true},
    };
    return trips;
}

inline void PrintTo(const ClockTrip& trip, std::ostream* os) {
    *os << trip.name;
}

}  // namespace TestSupport

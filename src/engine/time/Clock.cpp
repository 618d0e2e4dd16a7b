/*
 * Keeps one process-wide clock in a function-local slot, so it exists from the first use on, and
 * reads system time from the standard library's clocks.
 */
#include "engine/time/Clock.h"

#include <chrono>

namespace Engine {

int64_t SystemClock::UtcMicros() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    // Fixed by the first call, so readings count from there.
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

namespace {
std::shared_ptr<Clock>& Slot() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

Clock& CurrentClock() {
    return *Slot();
}
// Null brings back a system clock. References from CurrentClock() don't keep the old clock alive.
void SetCurrentClock(std::shared_ptr<Clock> clock) {
    Slot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}
ManualClock* CurrentManualClock() {
    return dynamic_cast<ManualClock*>(Slot().get());
}

}  // namespace Engine

/*
 * Reads the current clock live and subtracts the stored start, so results move within a frame.
 */
#include "engine/time/Time.h"

#include "engine/time/Clock.h"

namespace Engine {

double Time::realtimeSinceStartupAsDouble() {
    return CurrentClock().MonotonicSeconds() - s_StartMono;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}

}  // namespace Engine

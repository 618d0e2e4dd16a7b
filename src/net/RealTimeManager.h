#pragma once
// Keeper of the server's current time as a local date-time in ticks. It asks the server once,
// queues callers while the request is under way (all hear the answer, or 0 on a failure), and
// then advances the answer by the device's monotonic clock, which neither follows the game's
// time scale nor stops while the app is in the background.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "foundations/singleton/MonoSingleton.h"
#include "foundations/time/DateTime.h"
#include "foundations/time/IRealTimeSource.h"

namespace DrelkGame {

class RealTimeManager : public MonoSingleton<RealTimeManager>, public IRealTimeSource {
  public:
    static constexpr const char* kPath = "/a/fit/game/system/current_time";

    // Local date-time ticks: the device's now with `useLocalTime`; else the server time, or 0
    // (with `action` queued and a request started) while none is held.
    int64_t GetRealTime(TimeCallback action, bool useLocalTime) override;
    // Forgets the server time; a request under way still ends as usual.
    void CleanCurrentTime() override;
    // Posts the time request; exactly one of the two runs later. A reply without data or with a
    // timestamp below 1 is a failure.
    static void RequestCurrentTime(std::function<void(const DateTime&)> onCompleted,
                                   std::function<void()> onFail);

    // The foundations find the clock through IRealTimeSource; the boot calls this at start-up.
    static void RegisterAsRealTimeSource() {
        IRealTimeSource::Register([]() -> IRealTimeSource* { return RealTimeManager::Instance(); });
    }

    bool HasServerTime() const { return m_ServerTicks != 0; }
    bool IsRequesting() const { return m_Requesting; }
    bool WantsUpdates() const override { return false; }

  private:
    void Finish(int64_t ticks);

    int64_t m_ServerTicks = 0;
    double m_FetchedAt = 0;  // monotonic seconds at the answer
    bool m_Requesting = false;
    std::vector<TimeCallback> m_Pending;
};

}  // namespace DrelkGame

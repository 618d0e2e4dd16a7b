#pragma once
// A local service's own share of Deliveries: the calls it hands back later run as every delivery
// runs (main thread, timers step, real time, never inside the caller's own call), and whatever it
// still has pending goes away with it.
#include <cstddef>
#include <functional>

#include "services/core/Deliveries.h"

namespace Services {

class PendingCalls {
  public:
    PendingCalls() = default;
    ~PendingCalls();
    PendingCalls(const PendingCalls&) = delete;
    PendingCalls& operator=(const PendingCalls&) = delete;

    // Runs `call` in the first frame at least `seconds` of real time from now; 0 means the next
    // frame. Equal due times run in the order posted.
    void After(double seconds, std::function<void()> call);
    // Work run every frame (clock checks, reaping child processes); replaces the previous tick.
    void SetTick(std::function<void()> tick);
    // Calls still waiting (the tick not counted).
    size_t Count() const;
    // Drops the waiting calls; the tick stays.
    void Clear();
    // Runs what is due now; the frame hook calls this, tests may too.
    void Pump();

  private:
    Deliveries::Id m_Tick = 0;
};

}  // namespace Services

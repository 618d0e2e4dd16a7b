#pragma once
// Callbacks a local service hands back later, always on the main thread: a frame hook (timers
// phase) runs each call once its due time on the real-time clock has come. Real time, not game
// time, because a login screen may stop the game clock while the player is away in it.
#include <cstdint>
#include <functional>
#include <memory>

namespace Services {

class PendingCalls {
  public:
    PendingCalls();
    ~PendingCalls();
    PendingCalls(const PendingCalls&) = delete;
    PendingCalls& operator=(const PendingCalls&) = delete;

    // Runs `call` in the first frame at least `seconds` of real time from now; 0 means the next
    // frame, never inside the caller's own call. Equal due times run in the order posted.
    void After(double seconds, std::function<void()> call);
    // Work run every frame before the due calls (clock checks, reaping child processes).
    void SetTick(std::function<void()> tick);
    size_t Count() const;
    void Clear();
    // Runs what is due now; the frame hook calls this, tests may too.
    void Pump();

  private:
    struct State;
    std::shared_ptr<State> m_State;
    int m_Hook = 0;
};

}  // namespace Services

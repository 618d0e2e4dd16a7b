#pragma once
// The injectable clock every time read goes through. The game runs on the system clock; tests and
// the headless driver run on a manual clock that only moves when told to.
#include <cstdint>
#include <memory>

namespace Engine {

class Clock {
  public:
    virtual ~Clock() = default;
    // Wall clock: microseconds since 1970-01-01 UTC.
    virtual int64_t UtcMicros() const = 0;
    // Monotonic seconds since an arbitrary start; never goes back.
    virtual double MonotonicSeconds() const = 0;
    virtual bool IsManual() const { return false; }
};

class SystemClock final : public Clock {
  public:
    int64_t UtcMicros() const override;
    double MonotonicSeconds() const override;
};

class ManualClock final : public Clock {
  public:
    explicit ManualClock(int64_t utcMicros = 1767225600LL * 1000000LL /* 2026-01-01 */) : m_Utc(utcMicros) {}
    int64_t UtcMicros() const override { return m_Utc; }
    double MonotonicSeconds() const override { return m_Mono; }
    bool IsManual() const override { return true; }
    // Moves both the wall clock and the monotonic clock forward.
    void Advance(double seconds) {
        m_Mono += seconds;
        m_Utc += static_cast<int64_t>(seconds * 1e6);
    }
    // Sets the wall clock only (a device clock change); monotonic time is unaffected.
    void SetUtcMicros(int64_t utc) { m_Utc = utc; }

  private:
    int64_t m_Utc;
    double m_Mono = 0.0;
};

// Process-wide current clock; defaults to the system clock.
Clock& CurrentClock();
void SetCurrentClock(std::shared_ptr<Clock> clock);
// The manual clock when one is installed, else nullptr.
ManualClock* CurrentManualClock();

}  // namespace Engine

#pragma once
// The moment a countdown was last saved, kept so that it never goes back. While the device clock
// is behind the last mark (set back), the mark moves on by the time played instead, so a trip
// into the past and back neither gives time nor takes it.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/time/Time.h"

namespace DrelkGame {

class ForwardMark {
  public:
    // Counts from `mark` (UTC seconds) as of now; 0 forgets it.
    void Restore(int64_t mark) {
        m_Mark = mark;
        m_At = Engine::Time::unscaledTimeAsDouble();
    }
    // The mark to write at `now`: the device clock, or the last mark plus the time played since,
    // whichever is later.
    int64_t Next(int64_t now) {
        const double played = Engine::Time::unscaledTimeAsDouble() - m_At;
        const int64_t whole = static_cast<int64_t>(std::floor(std::max(0.0, played)));
        if (m_Mark > 0 && m_Mark + whole > now) {
            m_Mark += whole;
            m_At += static_cast<double>(whole);
        } else {
            m_Mark = now;
            m_At = Engine::Time::unscaledTimeAsDouble();
        }
        return m_Mark;
    }

  private:
    int64_t m_Mark = 0;
    double m_At = 0;
};

}  // namespace DrelkGame

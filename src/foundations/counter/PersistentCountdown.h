#pragma once
// A countdown of seconds for a timed offer that keeps running while the app is paused or closed.
// It saves the remaining seconds and the moment of the save in the engine's preferences and, on
// resume, takes off the wall-clock time since that moment. Between saves it counts frame time.
#include <cstdint>
#include <functional>
#include <string>

namespace DrelkGame {

class PersistentCountdown {
  public:
    PersistentCountdown(std::string cdKey, std::string pauseTimeKey, float updateInterval,
                        std::function<void()> countDownEndCallback = nullptr);

    // Starts, changes or stops (0 or less) the countdown; stored at once together with the moment.
    void SetRemaining(float value);
    // One frame of counting down; calls the end callback on the frame that reaches zero.
    void Tick();
    // true: the app pauses (the moment and the remaining seconds are stored); false: Resume.
    void OnPause(bool pause);
    // Takes off the wall-clock time since the stored moment; never calls the end callback.
    void Resume();

    // Seconds left; 0 or less means ended. Owners read it to show the time and to test the end.
    float remaining = 0.0f;  // design name

    const std::string& CdKey() const { return cdKey; }
    const std::string& PauseTimeKey() const { return pauseTimeKey; }

  private:
    // Stores the current moment and remembers which remaining value it goes with.
    void StampNow();

    std::string cdKey;                           // design name
    std::string pauseTimeKey;                    // design name
    float updateInterval;                        // design name
    float sinceLastSave = 0.0f;                  // design name
    std::function<void()> countDownEndCallback;  // design name
    // The remaining seconds at the moment last stored under pauseTimeKey. Resume counts from this
    // value, so frames already counted since that moment are not taken off a second time.
    float m_RemainingAtStamp = 0.0f;
};

}  // namespace DrelkGame

#pragma once
// Vibration patterns through the phone helper: pulse trains (one 500 ms pulse every 0.52 s) and
// single weak (at most one per 300 ms) or strong vibrations. Every vibration, trains included,
// stays silent while the player has switched vibration off in the settings ("Setting.VibrateMuted").
#include <cstdint>
#include <functional>

#include "foundations/singleton/MonoSingleton.h"

namespace DrelkGame {

class VibrateManager : public MonoSingleton<VibrateManager> {
  public:
    static constexpr float PULSE_INTERVAL = 0.52f;  // design name
    static constexpr int64_t PulseMilliseconds = 500;
    static constexpr int32_t PulseAmplitude = 10;
    static constexpr int64_t SingleMilliseconds = 100;
    static constexpr int32_t WeakAmplitude = 10;
    static constexpr int32_t StrongAmplitude = 50;

    void PlayOnce();
    void PlayOnceIfNotPlaying();
    void PlayVibrate(float duration);
    void PlayVibrateLoop();
    void StopVibrate();
    void ViberateWeaklyOnce();    // design name
    void ViberateStronglyOnce();  // design name

    void Update() override;
    bool isPlaying() const { return m_IsPlaying; }  // design name

    // Where the vibrations go (the phone helper unless a test listens), and the mute switch.
    using Vibrator = std::function<void(int64_t milliseconds, int32_t amplitude)>;
    static void SetVibrator(Vibrator vibrator);
    static bool Muted();

    int weakVibrationIntervalMs = 300;  // design name

  private:
    void Vibrate(int64_t milliseconds, int32_t amplitude);

    bool m_IsPlaying = false;
    float pulseTimer = 0.0f;          // design name
    float remainingTime = 0.0f;       // design name
    int64_t lastWeakVibrationMs = 0;  // design name
};

}  // namespace DrelkGame

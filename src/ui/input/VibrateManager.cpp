/*
 * Runs pulse trains as a time budget: the Play methods load remainingTime, and Update spends one
 * PULSE_INTERVAL of it per pulse until it falls below zero. Trains and single vibrations all go
 * through Vibrate, which applies the mute switch and picks the output. As the switch is read for
 * each pulse, a muted train keeps counting down in silence.
 */
#include "ui/input/VibrateManager.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundations/native/AndroidNativeBridge.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "shell/constant/Constant.h"

namespace DrelkGame {

namespace {
VibrateManager::Vibrator& CurrentVibrator() {
    static VibrateManager::Vibrator vibrator;
    return vibrator;
}
}  // namespace

// An empty function tests false in Vibrate, so setting one brings the native bridge back.
void VibrateManager::SetVibrator(Vibrator vibrator) {
    CurrentVibrator() = std::move(vibrator);
}

bool VibrateManager::Muted() {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    return settings && settings->GetBool(Constant::Setting::VibrateMuted, false);
}

void VibrateManager::Vibrate(int64_t milliseconds, int32_t amplitude) {
    if (Muted()) return;
    if (auto& vibrator = CurrentVibrator())
        vibrator(milliseconds, amplitude);
    else
        AndroidNativeBridge::Vibrate(milliseconds, amplitude);
}

void VibrateManager::PlayOnce() {
    m_IsPlaying = true;
    pulseTimer = 0;
    // Just over one interval: 0.53 - 0.52 leaves 0.01 and gives a pulse, the next step leaves
    // -0.51 and ends the train.
    remainingTime = 0.53f;
}

void VibrateManager::PlayOnceIfNotPlaying() {
    if (!m_IsPlaying) PlayOnce();
}

void VibrateManager::PlayVibrate(float duration) {
    // Drops a last pulse that would have little time left: 1.2 is 0.16 past two intervals, becomes
    // 0.95 and gives one pulse, while 1.4 is 0.36 past and keeps both.
    if (std::fmod(duration, PULSE_INTERVAL) < 0.25f) duration -= 0.25f;
    // One full interval is the least that still pulses, since Update stops below 0 and not at 0.
    remainingTime = std::max(duration, PULSE_INTERVAL);
    pulseTimer = 0;
    m_IsPlaying = true;
}

void VibrateManager::PlayVibrateLoop() {
    m_IsPlaying = true;
    pulseTimer = 0;
    // Subtracting 0.52 from so large a float leaves it unchanged, so this budget does not run out.
    remainingTime = std::numeric_limits<float>::max();
}

void VibrateManager::StopVibrate() {
    m_IsPlaying = false;
    pulseTimer = 0;
    remainingTime = 0;
}

void VibrateManager::Update() {
    if (!m_IsPlaying) return;
    if (pulseTimer > 0) {
        pulseTimer -= Engine::Time::deltaTime();
        return;
    }
    pulseTimer = PULSE_INTERVAL;
    remainingTime -= PULSE_INTERVAL;
    if (remainingTime < 0)
        m_IsPlaying = false;
    else
        Vibrate(PulseMilliseconds, PulseAmplitude);
}

void VibrateManager::ViberateWeaklyOnce() {
    // Checked before the interval so that a muted call does not count as the last weak vibration.
    if (Muted()) return;
    const int64_t now = TimeUtility::GetUnixNow(false);
    if (now - lastWeakVibrationMs < weakVibrationIntervalMs) return;
    lastWeakVibrationMs = now;
    Engine::Log::Debug("弱震");
    Vibrate(SingleMilliseconds, WeakAmplitude);
}

void VibrateManager::ViberateStronglyOnce() {
    Vibrate(SingleMilliseconds, StrongAmplitude);
}

}  // namespace DrelkGame

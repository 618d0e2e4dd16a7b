#include "foundations/counter/PersistentCountdown.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundations/time/DateTime.h"
#include "foundations/time/DateTimeText.h"
#include "net/RealTimeManager.h"

namespace DrelkGame {
namespace {

int64_t NowTicks() {
    RealTimeManager* clock = RealTimeManager::Instance();
    return clock ? clock->GetRealTime(nullptr, true) : DateTime::Now().Ticks();
}

}  // namespace

PersistentCountdown::PersistentCountdown(std::string cdKey_, std::string pauseTimeKey_, float updateInterval_,
                                         std::function<void()> countDownEndCallback_)
    : cdKey(std::move(cdKey_)),
      pauseTimeKey(std::move(pauseTimeKey_)),
      updateInterval(updateInterval_),
      countDownEndCallback(std::move(countDownEndCallback_)) {
    remaining = Engine::Preferences::GetFloat(cdKey, 0.0f);
    if (!std::isfinite(remaining)) {
        Engine::Log::Warning(
            Engine::Str("PersistentCountdown ", cdKey, ": stored value is not a number, ended"));
        remaining = 0.0f;
    }
    // The stored moment, if any, was written together with the stored remaining seconds.
    m_RemainingAtStamp = remaining;
}

void PersistentCountdown::StampNow() {
    Engine::Preferences::SetString(pauseTimeKey, std::to_string(NowTicks()));
    m_RemainingAtStamp = remaining;
}

void PersistentCountdown::SetRemaining(float value) {
    remaining = value;
    Engine::Preferences::SetFloat(cdKey, value);
    // Without a moment beside it, a kill before the first periodic save would restart from the full
    // value (or subtract time from an older countdown's moment).
    StampNow();
    sinceLastSave = 0.0f;
    Engine::Preferences::Save();
}

void PersistentCountdown::Tick() {
    if (remaining <= 0.0f) return;
    float delta = Engine::Time::deltaTime();
    remaining -= delta;
    if (remaining < 0.0f) {
        remaining = 0.0f;
        if (countDownEndCallback) countDownEndCallback();
    } else if (remaining == 0.0f) {
        if (countDownEndCallback) countDownEndCallback();
    }
    sinceLastSave += delta;
    if (sinceLastSave >= updateInterval) {
        Engine::Preferences::SetFloat(cdKey, remaining);
        StampNow();
        sinceLastSave = 0.0f;
        // Written now, so a kill loses at most one interval. A failed write stays pending and
        // goes out with the next one.
        Engine::Preferences::Save();
    }
}

void PersistentCountdown::OnPause(bool pause) {
    if (!pause) {
        Resume();
        return;
    }
    // The remaining seconds go with the moment: a kill while paused then loses nothing counted
    // since the last periodic save.
    Engine::Preferences::SetFloat(cdKey, remaining);
    StampNow();
    sinceLastSave = 0.0f;
}

void PersistentCountdown::Resume() {
    std::string text = Engine::Preferences::GetString(pauseTimeKey, "0");
    Engine::Preferences::DeleteKey(pauseTimeKey);
    auto stored = DateTimeText::ParseTicks(text);
    if (!stored)
        Engine::Log::Warning(Engine::Str("PersistentCountdown ", cdKey, ": unreadable moment '", text, "'"));
    if (!stored || *stored < 1) return;
    if (remaining <= 0.0f) return;
    // Compared as instants, so a daylight-saving change during the pause adds or removes nothing.
    int64_t thenMicros = DateTime(*stored, DateTimeKind::Local).ToUnixMicrosLocal();
    int64_t nowMicros = DateTime(NowTicks(), DateTimeKind::Local).ToUnixMicrosLocal();
    // A clock set back still counts as time passed.
    double elapsed = std::fabs(static_cast<double>(nowMicros - thenMicros)) / 1e6;
    double left = static_cast<double>(m_RemainingAtStamp) - elapsed;
    remaining = std::min(remaining, static_cast<float>(std::max(0.0, left)));
}

}  // namespace DrelkGame

#pragma once
// Keeper of the server's current time as a local date-time in ticks. This is the small local form
// the shared foundations need until the server connection exists: it holds a received server time
// and advances it with game time, queues callers while a request is under way, and — with no
// server to ask — lets the request fail on the next frame, so every pending caller hears 0.
// The server connection completes requests through OnServerTime / OnServerTimeFailed.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/time/Time.h"
#include "foundations/singleton/MonoSingleton.h"
#include "foundations/time/DateTime.h"
#include "foundations/time/IRealTimeSource.h"
#include "foundations/time/TimeUtility.h"

namespace DrelkGame {

class RealTimeManager : public MonoSingleton<RealTimeManager>, public IRealTimeSource {
  public:
    // Local date-time ticks: the device's now with `useLocalTime`; else the held server time plus
    // the advance, or 0 (and `action` queued, a request started) while none is held.
    int64_t GetRealTime(TimeCallback action, bool useLocalTime) override {
        if (useLocalTime) {
            int64_t now = DateTime::Now().Ticks();
            if (action) action(now);
            return now;
        }
        if (m_ServerTicks != 0) {
            int64_t t = m_ServerTicks + m_AdvanceTicks;
            if (action) action(t);
            return t;
        }
        if (action) m_Pending.push_back(std::move(action));
        if (!m_Requesting) StartRequest();
        return 0;
    }

    // The foundations find the clock through IRealTimeSource; the boot calls this at start-up.
    static void RegisterAsRealTimeSource() {
        IRealTimeSource::Register([]() -> IRealTimeSource* { return RealTimeManager::Instance(); });
    }

    bool HasServerTime() const { return m_ServerTicks != 0; }
    bool IsRequesting() const { return m_Requesting; }

    // The server answered with its unix timestamp.
    void OnServerTime(int64_t unixSeconds) {
        m_ServerTicks = TimeUtility::FromUnixSeconds(unixSeconds).Ticks();
        m_AdvanceTicks = 0;
        Finish(m_ServerTicks);
    }
    // The request failed: pending callers hear 0 and no server time is held.
    void OnServerTimeFailed() { Finish(0); }

    void Update() override {
        if (m_ServerTicks != 0)
            m_AdvanceTicks += static_cast<int64_t>(static_cast<double>(Engine::Time::deltaTime()) * 1e7);
    }

  private:
    void StartRequest() {
        m_Requesting = true;
        uint64_t request = ++m_RequestSerial;
        // No server connection yet: the request fails, asynchronously as a real one would.
        Engine::MainThreadQueue::Post([request] {
            RealTimeManager* self = RealTimeManager::Instance();
            if (self && self->m_Requesting && self->m_RequestSerial == request) self->OnServerTimeFailed();
        });
    }

    void Finish(int64_t ticks) {
        m_Requesting = false;
        std::vector<TimeCallback> pending;
        pending.swap(m_Pending);
        for (auto& callback : pending) callback(ticks);
    }

    int64_t m_ServerTicks = 0;
    int64_t m_AdvanceTicks = 0;
    bool m_Requesting = false;
    uint64_t m_RequestSerial = 0;
    std::vector<TimeCallback> m_Pending;
};

}  // namespace DrelkGame

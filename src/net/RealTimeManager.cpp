/*
 * Answers with the device's clock, with the held server time moved on by the time elapsed since it
 * came, or with 0 while a request is made. Callers without an answer wait in m_Pending until
 * Finish passes them the ticks. A value of 0 means that no server time is held.
 */
#include "net/RealTimeManager.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundations/time/TimeUtility.h"
#include "net/NetManager.h"
#include "net/NetRequest.h"

namespace DrelkGame {

int64_t RealTimeManager::GetRealTime(TimeCallback action, bool useLocalTime) {
    if (useLocalTime) {
        int64_t now = DateTime::Now().Ticks();
        if (action) action(now);
        return now;
    }
    if (m_ServerTicks != 0) {
        const double elapsed = Engine::Time::realtimeSinceStartupAsDouble() - m_FetchedAt;
        // Ticks run at 1e7 a second: 2.5 s after the answer, 25,000,000 are added.
        int64_t t = m_ServerTicks + static_cast<int64_t>(elapsed * 1e7);
        if (action) action(t);
        return t;
    }
    // Queued before the in-flight test, so a caller that comes during a request shares its answer.
    if (action) m_Pending.push_back(std::move(action));
    if (m_Requesting) return 0;
    m_Requesting = true;
    RequestCurrentTime(
        [](const DateTime& t) {
            RealTimeManager* self = RealTimeManager::Instance();
            self->m_ServerTicks = t.Ticks();
            self->m_FetchedAt = Engine::Time::realtimeSinceStartupAsDouble();
            self->Finish(self->m_ServerTicks);
        },
        [] { RealTimeManager::Instance()->Finish(0); });
    return 0;
}

void RealTimeManager::CleanCurrentTime() {
    m_ServerTicks = 0;
    m_FetchedAt = 0;
}

void RealTimeManager::Finish(int64_t ticks) {
    m_Requesting = false;
    std::vector<TimeCallback> pending;
    // The list is emptied and the flag lowered before the callbacks run, so one that calls
    // GetRealTime again can queue and start a new request without changing the list being walked.
    pending.swap(m_Pending);
    for (auto& callback : pending) callback(ticks);
}

void RealTimeManager::RequestCurrentTime(std::function<void(const DateTime&)> onCompleted,
                                         std::function<void()> onFail) {
    NetRequest request;
    NetManager::Post<CurrentTimeData>(
        kPath, request.ToJson(), 0, 2.0f,
        [onCompleted, onFail](const NetResponse<CurrentTimeData>& response) {
            if (response.HasData() && response.data->timestamp >= 1) {
                if (onCompleted) onCompleted(TimeUtility::FromUnixSeconds(response.data->timestamp));
                return;
            }
            if (response.HasData())
                Engine::Log::Warning("RealTimeManager: the server time is below 1; no server time");
            if (onFail) onFail();
        },
        [onFail](const std::string&) {
            if (onFail) onFail();
        });
}

}  // namespace DrelkGame

#include "services/device/PendingCalls.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Services {

struct PendingCalls::State {
    struct Entry {
        double due;
        uint64_t seq;
        std::function<void()> call;
    };
    std::vector<Entry> entries;
    std::function<void()> tick;
    uint64_t nextSeq = 0;
    bool alive = true;

    void Pump() {
        if (tick) {
            try {
                tick();
            } catch (const std::exception& e) {
                Engine::Log::Error(Engine::Str("service tick failed: ", e.what()));
            }
        }
        // Calls posted while pumping wait for the next frame, so a call that re-posts cannot spin.
        const uint64_t limit = nextSeq;
        while (alive) {
            const double now = Engine::Time::realtimeSinceStartupAsDouble();
            auto best = entries.end();
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (it->seq >= limit || it->due > now + 1e-9) continue;
                if (best == entries.end() || it->due < best->due ||
                    (it->due == best->due && it->seq < best->seq))
                    best = it;
            }
            if (best == entries.end()) break;
            auto call = std::move(best->call);
            entries.erase(best);
            try {
                call();
            } catch (const std::exception& e) {
                Engine::Log::Error(Engine::Str("service callback failed: ", e.what()));
            }
        }
    }
};

PendingCalls::PendingCalls() : m_State(std::make_shared<State>()) {
    std::weak_ptr<State> weak = m_State;
    m_Hook = Engine::Runtime::AddHook(Engine::FramePhase::Timers, [weak] {
        // Keep the state alive for the whole pump even if a callback destroys the owner.
        if (auto s = weak.lock()) s->Pump();
    });
}

PendingCalls::~PendingCalls() {
    m_State->alive = false;
    Engine::Runtime::RemoveHook(m_Hook);
}

void PendingCalls::After(double seconds, std::function<void()> call) {
    if (!call) return;
    if (!(seconds > 0)) seconds = 0;
    m_State->entries.push_back(
        {Engine::Time::realtimeSinceStartupAsDouble() + seconds, m_State->nextSeq++, std::move(call)});
}

void PendingCalls::SetTick(std::function<void()> tick) {
    m_State->tick = std::move(tick);
}

size_t PendingCalls::Count() const {
    return m_State->entries.size();
}

void PendingCalls::Clear() {
    m_State->entries.clear();
}

void PendingCalls::Pump() {
    auto keep = m_State;
    keep->Pump();
}

}  // namespace Services

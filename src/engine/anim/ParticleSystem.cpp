/*
 * Simulates particle emission on game time and keeps the play state in step with it. Update feeds
 * the frame time to Step, which ages and moves the live particles, removes the dead, uses up the
 * start delay and hands stretches of the cycle to EmitBetween, which turns rate and bursts into
 * Emit calls. Playing, paused and emitting are separate flags: a system whose emission has ended
 * still counts as playing until its particles are gone.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
constexpr double kEps = 1e-6;
RandomGenerator& ParticleRandom() {
    static RandomGenerator r(7);  // its own stream: effects never shift the game's draws
    return r;
}
}  // namespace

void ParticleSystem::Reflect(FieldVisitor& v) {
    v.Field("duration", m_Duration);
    v.Field("loop", m_Loop);
    v.Field("startDelay", m_StartDelay);
    v.Field("playOnAwake", m_PlayOnAwake);
    v.Field("startLifetime", m_StartLifetime);
    v.Field("startSpeed", m_StartSpeed);
    v.Field("startSize", m_StartSize);
    v.Field("startColor", m_StartColor);
    v.Field("maxParticles", m_MaxParticles);
    v.Field("simulationSpeed", m_SimulationSpeed);
    v.Field("useUnscaledTime", m_Unscaled);
    v.Field("emission", m_Emission.enabled);
    v.Field("rateOverTime", m_Emission.rateOverTime);
    // Bursts: [[time, count, cycles, interval], ...]
    nlohmann::json bursts = nlohmann::json::array();
    for (auto& b : m_Emission.bursts) bursts.push_back({b.time, b.count, b.cycleCount, b.repeatInterval});
    v.Field("bursts", bursts);
    if (v.reading()) {
        // Going through the setter applies the minimum of 0.05, which Step relies on to move
        // forward in each pass of its loop.
        SetDuration(m_Duration);
        std::vector<ParticleBurst> read;
        if (bursts.is_array())
            for (auto& b : bursts)
                if (b.is_array() && !b.empty() && b[0].is_number()) {
                    ParticleBurst pb;
                    pb.time = b[0].get<float>();
                    if (b.size() > 1 && b[1].is_number()) pb.count = b[1].get<int>();
                    if (b.size() > 2 && b[2].is_number()) pb.cycleCount = b[2].get<int>();
                    if (b.size() > 3 && b[3].is_number()) pb.repeatInterval = b[3].get<float>();
                    read.push_back(pb);
                }
        m_Emission.bursts = std::move(read);
    }
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren || !gameObject()) {
        f(this);
        return;
    }
    std::vector<Ref<ParticleSystem>> all;
    for (auto* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) all.emplace_back(ps);
    for (auto& ps : all)
        if (ps) f(ps.get());
}

void ParticleSystem::OnEnable() {
    if (m_PlayOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::PlaySelf() {
    // Play on a paused system only resumes: clock, delay and rate carry stay. If emission has
    // ended but particles remain, the code below starts a new cycle and leaves them alive.
    if (m_Paused) {
        m_Paused = false;
        return;
    }
    if (m_Playing && m_Emitting) return;
    m_Playing = m_Emitting = true;
    m_Time = 0;
    m_DelayLeft = m_StartDelay;
    m_RateCarry = 0;
    m_FreshStart = true;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    m_Emitting = false;
    m_Paused = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) m_Particles.clear();
    // With particles left, m_Playing stays true and Step clears it when the last one dies.
    if (m_Particles.empty()) m_Playing = false, m_Time = 0;
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem* p) { p->PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem* p) { p->StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem* p) {
        if (p->m_Playing) p->m_Paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem* p) {
        p->m_Particles.clear();
        if (!p->m_Emitting && !p->m_Paused) p->m_Playing = false;
    });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForSelfAndChildren(withChildren, [t, restart](ParticleSystem* p) {
        if (restart) {
            p->m_Particles.clear();
            // The flags must be cleared first, or PlaySelf would only resume a paused system or
            // return early for an emitting one.
            p->m_Playing = p->m_Paused = false;
            p->PlaySelf();
        } else if (!p->m_Playing) {
            p->PlaySelf();
        }
        p->m_Paused = false;
        p->Step(t);
        if (p->m_Playing) p->m_Paused = true;
    });
}

// Works on a stopped system too, as Step still moves live particles then. Adding ends silently at
// m_MaxParticles: with 998 alive and a limit of 1000, Emit(5) adds 2.
void ParticleSystem::Emit(int count) {
    Vector3 origin = transform() ? transform()->position() : Vector3{};
    auto& rnd = ParticleRandom();
    for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < m_MaxParticles; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = Vector3(rnd.insideUnitCircle()).normalized() * m_StartSpeed;
        p.lifetime = m_StartLifetime > 0 ? m_StartLifetime : 0.0f;
        m_Particles.push_back(p);
    }
}

void ParticleSystem::EmitBetween(double t0, double t1, bool includeStart) {
    if (!m_Emission.enabled) return;
    // The fraction of a particle left over is carried on: at rate 10 and steps of 0.04 s the carry
    // grows 0.4, 0.8, 1.2, then one particle is emitted and 0.2 stays.
    m_RateCarry += std::max(0.0f, m_Emission.rateOverTime) * (t1 - t0);
    int n = static_cast<int>(std::floor(m_RateCarry + kEps));
    if (n > 0) {
        m_RateCarry -= n;
        Emit(n);
    }
    for (auto& b : m_Emission.bursts)
        for (int c = 0; c < std::max(1, b.cycleCount); ++c) {
            // A burst at 1 with 3 cycles and interval 0.5 is due at 1, 1.5 and 2. A window
            // normally leaves out its start, so a burst at 0.5 fires in 0 to 0.5 but not again in
            // 0.5 to 1; a fresh cycle includes it, for bursts at time 0.
            double at = b.time + c * static_cast<double>(std::max(0.0f, b.repeatInterval));
            bool hit =
                includeStart ? (at >= t0 - kEps && at <= t1 + kEps) : (at > t0 + kEps && at <= t1 + kEps);
            if (hit) Emit(b.count);
        }
}

void ParticleSystem::Step(float dtFloat) {
    if (m_Paused || (!m_Playing && m_Particles.empty())) return;
    double dt = static_cast<double>(dtFloat) * m_SimulationSpeed;
    if (dt < 0) dt = 0;
    for (auto& p : m_Particles) {
        p.age += static_cast<float>(dt);
        p.position += p.velocity * static_cast<float>(dt);
    }
    // Removal comes before emission, so the dead free room under m_MaxParticles, and particles
    // emitted in this step stay at age 0 until the next.
    m_Particles.erase(std::remove_if(m_Particles.begin(), m_Particles.end(),
                                     [](const Particle& p) { return p.age >= p.lifetime; }),
                      m_Particles.end());
    if (m_Playing && m_Emitting) {
        double left = dt;
        // A delay of 0.3 in a step of 0.5 leaves 0.2 for emission.
        if (m_DelayLeft > 0) {
            double used = std::min(m_DelayLeft, left);
            m_DelayLeft -= used;
            left -= used;
        }
        // Emission runs through the cycle; a looping system wraps, a single one ends.
        for (int guard = 0; m_DelayLeft <= kEps && left > 0 && m_Emitting && guard < 1000; ++guard) {
            // One step may cross the end of a cycle: with duration 5, m_Time 4.9 and 0.3 left, 0.1
            // finishes the cycle and, when looping, 0.2 runs in the next. The guard caps this at
            // 1000 passes; time still left then is dropped.
            double t0 = m_Time, room = m_Duration - t0;
            double run = std::min(left, room);
            EmitBetween(t0, t0 + run, m_FreshStart);
            m_FreshStart = false;
            left -= run;
            m_Time = static_cast<float>(t0 + run);
            if (m_Time + kEps >= m_Duration) {
                if (m_Loop) {
                    m_Time = 0;
                    m_FreshStart = true;
                } else {
                    m_Time = m_Duration;
                    m_Emitting = false;
                }
            }
        }
    }
    if (m_Playing && !m_Emitting && m_Particles.empty()) {
        m_Playing = false;
        m_Time = 0;
    }
}

void ParticleSystem::Update() {
    Step(m_Unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace Engine

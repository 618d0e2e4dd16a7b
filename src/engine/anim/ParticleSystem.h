#pragma once
// A stand-in particle system: it keeps the play state, the timing (duration, loop, start delay,
// emission rate and bursts) and the live particles' ages and positions on game time, so code can
// play, stop, pause and wait for it. A ParticleSystemRenderer on the same object draws the
// particles as small dots.
//
// States: stopped -> Play -> playing (emitting; after the duration a non-looping system stops
// emitting) -> Stop(StopEmitting) -> playing until the last particle dies -> stopped.
// Stop(StopEmittingAndClear) and deactivation stop at once. Pause freezes; Play resumes. Calls with
// withChildren also reach every particle system below this object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

struct ParticleBurst {
    float time = 0;
    int count = 1;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    void SetBursts(std::vector<ParticleBurst> b) { bursts = std::move(b); }
    int burstCount() const { return static_cast<int>(bursts.size()); }
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct Particle {
    Vector3 position, velocity;
    float age = 0, lifetime = 1;
};

class ParticleSystem : public Component {
  public:
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Runs `t` seconds at once (from the start when `restart`), then leaves the system paused.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    void Emit(int count);

    bool isPlaying() const { return m_Playing && !m_Paused; }
    bool isPaused() const { return m_Paused; }
    bool isStopped() const { return !m_Playing && !m_Paused; }
    bool isEmitting() const { return m_Playing && m_Emitting && !m_Paused; }
    // Seconds into the current cycle.
    float time() const { return m_Time; }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& particles() const { return m_Particles; }

    float duration() const { return m_Duration; }
    void SetDuration(float d) { m_Duration = d > 0.05f ? d : 0.05f; }
    bool loop() const { return m_Loop; }
    void SetLoop(bool l) { m_Loop = l; }
    float startDelay() const { return m_StartDelay; }
    void SetStartDelay(float d) { m_StartDelay = d < 0 ? 0 : d; }
    bool playOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool on) { m_PlayOnAwake = on; }
    float startLifetime() const { return m_StartLifetime; }
    void SetStartLifetime(float s) { m_StartLifetime = s; }
    float startSpeed() const { return m_StartSpeed; }
    void SetStartSpeed(float s) { m_StartSpeed = s; }
    float startSize() const { return m_StartSize; }
    void SetStartSize(float s) { m_StartSize = s; }
    Color startColor() const { return m_StartColor; }
    void SetStartColor(Color c) { m_StartColor = c; }
    int maxParticles() const { return m_MaxParticles; }
    void SetMaxParticles(int n) { m_MaxParticles = n < 0 ? 0 : n; }
    float simulationSpeed() const { return m_SimulationSpeed; }
    void SetSimulationSpeed(float s) { m_SimulationSpeed = s; }
    bool useUnscaledTime() const { return m_Unscaled; }
    void SetUseUnscaledTime(bool on) { m_Unscaled = on; }
    ParticleEmission& emission() { return m_Emission; }

    // Moves the simulation on by `dt` seconds (Update does this with the frame time).
    void Step(float dt);

  private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void EmitBetween(double t0, double t1, bool includeStart);

    float m_Duration = 5, m_StartDelay = 0, m_StartLifetime = 5, m_StartSpeed = 5, m_StartSize = 1;
    float m_SimulationSpeed = 1;
    bool m_Loop = true, m_PlayOnAwake = true, m_Unscaled = false;
    int m_MaxParticles = 1000;
    Color m_StartColor = Color::white();
    ParticleEmission m_Emission;

    bool m_Playing = false, m_Paused = false, m_Emitting = false, m_FreshStart = false;
    float m_Time = 0;
    double m_DelayLeft = 0, m_RateCarry = 0;
    std::vector<Particle> m_Particles;
};

}  // namespace Engine

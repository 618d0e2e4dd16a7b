#pragma once
// Seedable pseudo-random numbers. RandomGenerator is one independent stream; Random is the
// process-wide stream the game draws from (shakes, weighted picks, delays). Tests fix it with
// Random::InitState(seed) or by restoring a saved state, so every draw after that repeats.
#include <cstdint>

#include "engine/math/Vector.h"

namespace Engine {

class RandomGenerator {
  public:
    struct State {
        uint32_t s[4] = {0, 0, 0, 0};
        bool operator==(const State&) const = default;
    };

    explicit RandomGenerator(uint32_t seed = 1) { InitState(seed); }

    void InitState(uint32_t seed);
    State state() const { return m_State; }
    // A state taken from state(); an all-zero state (which would repeat zeros forever) is refused.
    void SetState(const State& s);

    uint32_t NextUInt();
    // Uniform in 0..1, both ends included.
    float value();
    // Uniform in min..maxExclusive-1; min itself when min >= maxExclusive.
    int Range(int min, int maxExclusive);
    // Uniform between min and maxInclusive (either order).
    float Range(float min, float maxInclusive);
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();

  private:
    State m_State;
};

class Random {
  public:
    // The shared stream; seeded from the device's entropy source on first use.
    static RandomGenerator& Shared();

    static void InitState(uint32_t seed) { Shared().InitState(seed); }
    static RandomGenerator::State state() { return Shared().state(); }
    static void SetState(const RandomGenerator::State& s) { Shared().SetState(s); }

    static float value() { return Shared().value(); }
    static int Range(int min, int maxExclusive) { return Shared().Range(min, maxExclusive); }
    static float Range(float min, float maxInclusive) { return Shared().Range(min, maxInclusive); }
    static Vector2 insideUnitCircle() { return Shared().insideUnitCircle(); }
    static Vector3 insideUnitSphere() { return Shared().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return Shared().onUnitSphere(); }
};

}  // namespace Engine

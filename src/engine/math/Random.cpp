/*
 * Generates the random stream and shapes it into numbers and points. NextUInt advances the
 * four-word state, and the other draws are built on it, so the same seed and the same sequence of
 * calls repeat the same results.
 */
#include "engine/math/Random.h"

#include <cmath>
#include <random>

namespace Engine {

namespace {
// Spreads a small seed over the whole state so that seeds 1 and 2 give unrelated streams.
uint32_t SplitMix32(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
uint32_t Rotl(uint32_t v, int k) {
    return (v << k) | (v >> (32 - k));
}
}  // namespace

void RandomGenerator::InitState(uint32_t seed) {
    uint32_t x = seed;
    for (auto& w : m_State.s) w = SplitMix32(x);
    // An all-zero state would stay zero through every shift and xor in NextUInt.
    if (m_State == State{}) m_State.s[0] = 1;
}

void RandomGenerator::SetState(const State& s) {
    if (s == State{}) return;
    m_State = s;
}

uint32_t RandomGenerator::NextUInt() {
    // xoshiro128**: small state, fast, good enough for gameplay randomness.
    uint32_t* s = m_State.s;
    // The result is taken from s[1] before the update; the xors below each use words already
    // changed by earlier ones, so their order matters.
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float RandomGenerator::value() {
    // 24 bits fit a float exactly; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (min >= maxExclusive) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Scales the 32-bit draw to 0..span-1 without a modulo: with span 3, a draw of 0x80000000
    // gives 1. The 64-bit types keep even the full int range from overflowing.
    uint64_t pick = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

float RandomGenerator::Range(float min, float maxInclusive) {
    return min + (maxInclusive - min) * value();
}

Vector2 RandomGenerator::insideUnitCircle() {
    // Area grows with the square of the radius, so without the root points would crowd the centre.
    float r = std::sqrt(value());
    float a = value() * 2.0f * Mathf::PI;
    return {r * std::cos(a), r * std::sin(a)};
}

Vector3 RandomGenerator::onUnitSphere() {
    // Slices of equal height on a sphere have equal area, so a uniform z with a uniform angle
    // covers the surface evenly.
    float z = Range(-1.0f, 1.0f);
    float a = value() * 2.0f * Mathf::PI;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 RandomGenerator::insideUnitSphere() {
    // Volume grows with the cube of the radius; a draw of 0.125 gives radius 0.5.
    return onUnitSphere() * std::cbrt(value());
}

RandomGenerator& Random::Shared() {
    static RandomGenerator shared(std::random_device{}());
    return shared;
}

}  // namespace Engine

#pragma once
// A value over time given by keyframes with tangents: cubic Hermite segments between keys, and a
// wrap mode on each side for times before the first key and after the last. Templates use curves
// for scale pulses and as tween eases.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/WrapMode.h"

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes (value per time unit) arriving at and leaving the key; an infinite one makes the
    // segment a step that holds the left key's value.
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0, float out = 0)
        : time(t), value(v), inTangent(in), outTangent(out) {}
    constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time, and of keys with equal times the first is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // Value v from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float v);

    // 0 for an empty curve; the key's value for a single key.
    float Evaluate(float time) const;

    // Inserts in time order; returns the key's index, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces key `index` and re-sorts; returns its new index. Refused (the old index returned)
    // when another key sits at the new time; -1 for a bad index.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return m_Keys; }
    int length() const { return static_cast<int>(m_Keys.size()); }
    const Keyframe& operator[](int i) const { return m_Keys[static_cast<size_t>(i)]; }
    WrapMode preWrapMode() const { return m_Pre; }
    void SetPreWrapMode(WrapMode m) { m_Pre = m; }
    WrapMode postWrapMode() const { return m_Post; }
    void SetPostWrapMode(WrapMode m) { m_Post = m; }
    // Time of the first and of the last key (0 when empty).
    float startTime() const { return m_Keys.empty() ? 0.0f : m_Keys.front().time; }
    float endTime() const { return m_Keys.empty() ? 0.0f : m_Keys.back().time; }

    bool operator==(const AnimationCurve&) const = default;

    // JSON form for templates: {"keys": [[time, value, inTangent, outTangent], ...], "pre": "clamp",
    // "post": "loop"}; tangents may be left out (flat). Bad input is logged and gives what could be read.
    nlohmann::json ToJson() const;
    static AnimationCurve FromJson(const nlohmann::json& j);

  private:
    float EvaluateInside(float time) const;

    std::vector<Keyframe> m_Keys;
    WrapMode m_Pre = WrapMode::Clamp;
    WrapMode m_Post = WrapMode::Clamp;
};

}  // namespace Engine

/*
 * Builds, edits, samples and serializes keyframe curves. The constructor and AddKey keep m_Keys
 * strictly increasing in time, which the binary searches and the division in EvaluateInside rely
 * on. Evaluate first maps a time outside the keys back into their range according to the wrap mode
 * of that side, then EvaluateInside blends the two surrounding keys. FromJson collects the
 * readable keys and passes them through the same constructor, so keys in a file may come in any
 * order.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/math/Vector.h"

namespace Engine {

namespace {
bool EarlierThan(const Keyframe& a, float t) {
    return a.time < t;
}

const char* WrapName(WrapMode m) {
    switch (m) {
        case WrapMode::Loop:
            return "loop";
        case WrapMode::PingPong:
            return "pingpong";
        case WrapMode::ClampForever:
            return "clampforever";
        default:
            return "clamp";
    }
}

// Accepts an integer 0 to 3 or one of the exact, case-sensitive names WrapName writes. The range
// check comes before the cast so no other number becomes a WrapMode.
WrapMode ParseWrap(const nlohmann::json& j, const char* side) {
    if (j.is_number_integer()) {
        int v = j.get<int>();
        if (v >= 0 && v <= 3) return static_cast<WrapMode>(v);
    } else if (j.is_string()) {
        std::string s = j.get<std::string>();
        for (WrapMode m : {WrapMode::Clamp, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever})
            if (s == WrapName(m)) return m;
    }
    Log::Warning(Str("animation curve: bad ", side, " wrap mode ", j.dump(), ", using clamp"));
    return WrapMode::Clamp;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    // The sort is stable, so among equal times the key given first stays first and is the one the
    // loop keeps.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (const Keyframe& k : keys)
        if (m_Keys.empty() || m_Keys.back().time != k.time) m_Keys.push_back(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below, so the curve collapses to one key holding the end
    // value.
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v1)});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v1)});
    // The tangents default to 0, which gives the smoothstep shape: from (0, 0) to (1, 1), time
    // 0.25 yields about 0.156.
    return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({Keyframe(t0, v), Keyframe(t1, v)});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    if (m_Keys.size() == 1) return m_Keys.front().value;
    const float first = m_Keys.front().time, last = m_Keys.back().time, span = last - first;
    // A NaN fails both range comparisons below and would otherwise come out as the last key's
    // value.
    if (std::isnan(time)) return m_Keys.front().value;
    // With keys from 0 to 2, time 5 becomes 1 under Loop (5 - 2 * 2), and time 3 becomes 1 under
    // PingPong. Clamp and ClampForever both return the held end value.
    auto wrap = [&](WrapMode mode, float t, float held) -> float {
        switch (mode) {
            case WrapMode::Loop:
                return EvaluateInside(first + Mathf::Repeat(t - first, span));
            case WrapMode::PingPong:
                return EvaluateInside(first + Mathf::PingPong(t - first, span));
            default:
                return held;
        }
    };
    if (time < first) return wrap(m_Pre, time, m_Keys.front().value);
    // The comparison is strict, so a looping curve sampled exactly at its last key gives that
    // key's value instead of wrapping to the first.
    if (time > last) return wrap(m_Post, time, m_Keys.back().value);
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    auto it = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    if (it == m_Keys.end()) return m_Keys.back().value;
    if (it == m_Keys.begin()) return m_Keys.front().value;
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    // This must come before the blend: at s = 0 an infinite tangent would be multiplied by zero
    // and give NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // Hermite weights for s in 0..1. Halfway they are 0.5, 0.125, 0.5 and -0.125. The tangents are
    // slopes per time unit, hence the factor dt below.
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * k0.value + h10 * k0.outTangent * dt + h01 * k1.value + h11 * k1.inTangent * dt;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(m_Keys.begin(), m_Keys.end(), key.time, EarlierThan);
    if (it != m_Keys.end() && it->time == key.time) return -1;
    auto placed = m_Keys.insert(it, key);  // may reallocate: take begin() only afterwards
    return static_cast<int>(placed - m_Keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    // The clash is looked for before erasing; otherwise AddKey could refuse the key after the old
    // one was already gone.
    for (int i = 0; i < length(); ++i)
        if (i != index && m_Keys[static_cast<size_t>(i)].time == key.time) return index;
    m_Keys.erase(m_Keys.begin() + index);
    // With keys at 0, 1 and 2, moving index 0 to time 1.5 returns 1.
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) m_Keys.erase(m_Keys.begin() + index);
}

nlohmann::json AnimationCurve::ToJson() const {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : m_Keys) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return {{"keys", keys}, {"pre", WrapName(m_Pre)}, {"post", WrapName(m_Post)}};
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) {
        if (!j.is_null()) Log::Warning(Str("animation curve: expected an object, got ", j.dump()));
        return {};
    }
    std::vector<Keyframe> keys;
    if (auto it = j.find("keys"); it != j.end() && it->is_array()) {
        for (const auto& k : *it) {
            // The types are checked first because get<float>() throws on a value that is not a
            // number.
            bool ok = k.is_array() && (k.size() == 2 || k.size() == 4) &&
                      std::all_of(k.begin(), k.end(), [](const nlohmann::json& v) { return v.is_number(); });
            if (!ok) {
                Log::Warning(Str("animation curve: skipping bad key ", k.dump()));
                continue;
            }
            Keyframe f(k[0].get<float>(), k[1].get<float>());
            if (k.size() == 4) {
                f.inTangent = k[2].get<float>();
                f.outTangent = k[3].get<float>();
            }
            keys.push_back(f);
        }
    }
    AnimationCurve c(std::move(keys));
    if (j.contains("pre")) c.m_Pre = ParseWrap(j["pre"], "pre");
    if (j.contains("post")) c.m_Post = ParseWrap(j["post"], "post");
    return c;
}

}  // namespace Engine

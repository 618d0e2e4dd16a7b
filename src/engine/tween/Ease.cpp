/*
 * Maps linear progress to eased progress with one closed form per Ease value, and converts between
 * an ease, its name and its integer. Evaluate keeps no state, so the same arguments give the same
 * result in whatever order progress is asked for. Name and Parse share one table indexed by the
 * enum value, which ties the order of that table to the numbers in the enum.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine::Easing {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Four parabolas of the same steepness that meet at height 1, where the ball touches the end
// value. At t = 1/2.75 the first gives 1, and the second gives 0.25 + 0.75 = 1. At t = 1 the last
// gives 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitudes under 1 would not reach the end value; they are raised to 1 with a quarter-period
// phase, as the classic equations do.
float ElasticPhase(float& a, float p) {
    if (a < 1) {
        a = 1;
        return p / 4;
    }
    // Picks the phase at which a * sin(phase * 2pi / p) is exactly 1, so the swing starts or ends
    // on the target. The caller's `a` may have been raised above, so call this before using it.
    return p / kTwoPi * std::asin(1 / a);
}

// Indexed by the integer value of Ease: entry 6 must stay "OutQuad" because Ease::OutQuad is 6.
constexpr const char* kNames[] = {
    "Unset",     "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce",
};
constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
}  // namespace

float Evaluate(Ease ease, float t, float s, float period) {
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = 1 - t;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = 1 - t;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = 1 - t;
            return 1 - u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            float u = 1 - t;
            return 1 - 16 * u * u * u * u * u;
        }
        case Ease::InExpo:
            // The formula alone gives 2^-10, about 0.001, at t = 0, so the end is pinned to an
            // exact 0.
            return t <= 0 ? 0 : std::exp2(10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? 0.5f * std::exp2(20 * t - 10) : 1 - 0.5f * std::exp2(-20 * t + 10);
        case Ease::InCirc:
            // The max keeps the square root from returning NaN when t lies slightly outside 0..1.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(std::max(0.0f, 1 - u * u));
        }
        case Ease::InOutCirc: {
            float u = 2 * t;
            if (u < 1) return -0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) - 1);
            u -= 2;
            return 0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) + 1);
        }
        case Ease::InElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            float a = s, p = period > 0 ? period : 0.3f;
            float ph = ElasticPhase(a, p);
            float u = t - 1;
            return -(a * std::exp2(10 * u) * std::sin((u - ph) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            float a = s, p = period > 0 ? period : 0.3f;
            float ph = ElasticPhase(a, p);
            return a * std::exp2(-10 * t) * std::sin((t - ph) * kTwoPi / p) + 1;
        }
        case Ease::InOutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            float a = s, p = period > 0 ? period : 0.45f;
            float ph = ElasticPhase(a, p);
            // Runs from -1 to 1, and both halves give 0.5 at u = 0, so they join without a jump.
            float u = 2 * t - 1;
            if (u < 0) return -0.5f * a * std::exp2(10 * u) * std::sin((u - ph) * kTwoPi / p);
            return 0.5f * a * std::exp2(-10 * u) * std::sin((u - ph) * kTwoPi / p) + 1;
        }
        case Ease::InBack:
            // With s = 1.70158 this dips to about -0.1 near t = 0.42 before it rises to 1.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would halve the overshoot; the larger
            // factor brings it back to about 10%.
            float k = s * 1.525f;
            float u = 2 * t;
            if (u < 1) return 0.5f * u * u * ((k + 1) * u - k);
            u -= 2;
            return 0.5f * (u * u * ((k + 1) * u + k) + 2);
        }
        case Ease::InBounce:
            // The out curve turned around in both time and value.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * (1 + OutBounce(2 * t - 1));
    }
    // Reached by an integer cast to Ease that matches no enumerator; it plays as linear.
    return t;
}

const char* Name(Ease ease) {
    int i = static_cast<int>(ease);
    return i >= 0 && i < kCount ? kNames[i] : "Unset";
}

bool Parse(std::string_view text, Ease& out) {
    for (int i = 0; i < kCount; ++i)
        if (text == kNames[i]) {
            out = static_cast<Ease>(i);
            return true;
        }
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must fill the whole text and name a table entry: "6" gives OutQuad, while "6x"
    // and "32" fail.
    if (ec == std::errc() && end == text.data() + text.size() && v >= 0 && v < kCount) {
        out = static_cast<Ease>(v);
        return true;
    }
    return false;
}

}  // namespace Engine::Easing

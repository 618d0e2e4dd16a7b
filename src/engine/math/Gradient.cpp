/*
 * Samples a gradient by looking up colour and alpha separately, so the two key lists may differ in
 * length and times. SetKeys sorts both, and Locate depends on that order and on a list that is not
 * empty, which Evaluate checks before each call.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {
// Index of the key at or after `t` and the blend from the one before it.
template <class Key>
std::pair<size_t, float> Locate(const std::vector<Key>& keys, float t) {
    // Index 0 tells the caller there is no earlier key to blend from, so it must not read i - 1.
    if (t <= keys.front().time) return {0, 1};
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        // With keys at 0.2 and 0.6, t = 0.3 gives index 1 and blend 0.25.
        return {i, span > 0 ? (t - keys[i - 1].time) / span : 1};
    }
    return {keys.size() - 1, 1};
}
}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    m_ColorKeys = std::move(colorKeys);
    m_AlphaKeys = std::move(alphaKeys);
    std::stable_sort(m_ColorKeys.begin(), m_ColorKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(m_AlphaKeys.begin(), m_AlphaKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
    Color c = Color::white();
    if (!m_ColorKeys.empty()) {
        auto [i, f] = Locate(m_ColorKeys, t);
        c = i == 0 ? m_ColorKeys[0].color
                   : Color::LerpUnclamped(m_ColorKeys[i - 1].color, m_ColorKeys[i].color, f);
    }
    // Alpha comes from the alpha keys alone; whatever alpha a colour key carries is overwritten
    // here.
    c.a = 1;
    if (!m_AlphaKeys.empty()) {
        auto [i, f] = Locate(m_AlphaKeys, t);
        c.a = i == 0 ? m_AlphaKeys[0].alpha
                     : m_AlphaKeys[i - 1].alpha + (m_AlphaKeys[i].alpha - m_AlphaKeys[i - 1].alpha) * f;
    }
    return c;
}

}  // namespace Engine

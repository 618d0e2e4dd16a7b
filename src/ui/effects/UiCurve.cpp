/*
 * Converts between a JSON array of keys and an engine curve, and answers queries from that curve.
 * The pointer is set from construction on, so the queries need no null check. Reading and SetKeys
 * install a new curve instead of editing the old one, so copies of a UiCurve that share it are
 * unaffected.
 */
#include "ui/effects/UiCurve.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldVisitor.h"
#include "engine/math/AnimationCurve.h"

namespace DrelkGame {

UiCurve::UiCurve() : m_Curve(std::make_shared<Engine::AnimationCurve>()) {}

void UiCurve::Reflect(Engine::FieldVisitor& v, const char* name) {
    nlohmann::json keys = nlohmann::json::array();
    if (!v.reading())
        for (const Engine::Keyframe& k : m_Curve->keys())
            keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    v.Field(name, keys);
    if (!v.reading()) return;
    std::vector<Engine::Keyframe> read;
    if (keys.is_array())
        for (const auto& k : keys) {
            // A malformed key is dropped by itself and the valid ones around it are kept.
            if (!k.is_array() || (k.size() != 2 && k.size() != 4)) continue;
            bool numbers = true;
            for (const auto& n : k) numbers = numbers && n.is_number();
            if (!numbers) continue;
            // Keys of two numbers get zero tangents.
            read.emplace_back(k[0].get<float>(), k[1].get<float>(), k.size() == 4 ? k[2].get<float>() : 0.0f,
                              k.size() == 4 ? k[3].get<float>() : 0.0f);
        }
    // Input that is not an array leaves `read` empty and so replaces the curve with one without
    // keys.
    m_Curve = std::make_shared<Engine::AnimationCurve>(read);
}

void UiCurve::SetKeys(const std::vector<std::pair<float, float>>& keys) {
    std::vector<Engine::Keyframe> frames;
    for (auto [t, value] : keys) frames.emplace_back(t, value);
    m_Curve = std::make_shared<Engine::AnimationCurve>(frames);
}

size_t UiCurve::keyCount() const {
    return m_Curve->keys().size();
}

// Zero for a curve without keys, where back() would be undefined.
float UiCurve::lastTime() const {
    return m_Curve->keys().empty() ? 0.0f : m_Curve->keys().back().time;
}

float UiCurve::Evaluate(float t) const {
    return m_Curve->Evaluate(t);
}

}  // namespace DrelkGame

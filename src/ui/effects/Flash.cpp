#include "ui/effects/Flash.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace DrelkGame {

void Flash::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("autoStart", autoStart);
    v.Field("tileOutline", tileOutline);
    v.Field("startPos", startPos);
    v.Field("endPos", endPos);
    v.Field("pointNumber", pointNumber);
    v.Field("widthMultiplier", widthMultiplier);
    v.Field("normalPhaseCount", normalPhaseCount);
    v.Field("endPhaseCount", endPhaseCount);
    v.Field("offset", offset);
    v.Field("delay", delay);
}

void Flash::Start() {
    if (autoStart) Show();
}

void Flash::Show() {
    StartCoroutine(Bolt());
}

void Flash::LineAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    for (float& k : line.alphaKeys) k = alpha;
}

void Flash::TipAlpha(float alpha) {
    if (!line.alphaKeys.empty()) line.alphaKeys.back() = std::clamp(alpha, 0.0f, 1.0f);
}

Engine::Coroutine Flash::Bolt() {
    const float w = widthMultiplier;
    co_await Engine::WaitForSeconds(delay);
    line.widthMultiplier = 0.8f * w;
    LineAlpha(0.5f);
    const Engine::Vector3 origin = transform()->position();
    const int steps = pointNumber + 1;
    const Engine::Vector3 d = (endPos - startPos) / static_cast<float>(steps);
    const float b = 0.15f / static_cast<float>(pointNumber + 2);
    for (int i = 1; i <= steps; ++i) {
        line.positions.resize(static_cast<size_t>(i) + 1);
        const float r1 = Engine::Random::value();
        const float r2 = Engine::Random::value();
        if (i == steps) {
            line.positions[i] = origin + endPos;
        } else {
            // Inner points follow the object while the ends stay where growth began.
            line.positions[i] = transform()->position() + startPos + d * static_cast<float>(i) +
                                Engine::Vector3((r2 * 0.5f - 0.75f) * 0.5f, (r1 - 0.5f) * offset, 0);
        }
        line.positions[0] = origin + startPos;
        TipAlpha(0);
        const float share = std::min(1.0f, std::pow(static_cast<float>(i) / steps, 5.0f));
        co_await Engine::WaitForSeconds(b + (0.0001f - b) * share);
    }
    LineAlpha(0.5f);
    if (!tileOutline.empty())
        if (Engine::Transform* t = transform()->Find(tileOutline))
            for (auto& c : t->gameObject()->components())
                if (auto* outline = dynamic_cast<IOutlineSwitch*>(c.get()); outline && c->enabled()) {
                    outline->SetOutline(true);
                    break;
                }
    for (int j = 0; j < normalPhaseCount; ++j) {
        co_await Engine::WaitForSeconds(0.015f);
        const float u =
            normalPhaseCount > 1 ? std::clamp(j / static_cast<float>(normalPhaseCount - 1), 0.0f, 1.0f) : 1;
        line.widthMultiplier = 0.8f * w + 0.2f * w * u;
        LineAlpha(0.5f + 0.5f * u);
    }
    for (int j = 0; j < endPhaseCount; ++j) {
        co_await Engine::WaitForSeconds(0.02f);
        const float u =
            endPhaseCount > 1 ? std::clamp(j / static_cast<float>(endPhaseCount - 1), 0.0f, 1.0f) : 1;
        line.widthMultiplier = w - 0.75f * w * u;
        LineAlpha(1 - 0.8f * u);
    }
    line.positions.clear();
    LineAlpha(0.5f);
}

}  // namespace DrelkGame

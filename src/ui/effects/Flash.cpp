/*
 * Runs each bolt as a coroutine that passes through waiting, growing, brightening and fading, all
 * by changing the point count, width and alpha keys of one line renderer. Show starts it, by
 * itself from Start if autoStart is set, and OnDisable wipes the line. The renderer is looked up
 * again after each wait, because it may have gone in the meantime, and the bolt then ends early.
 */
#include "ui/effects/Flash.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/world/LineRenderer.h"
#include "ui/effects/IOutlineSwitch.h"

namespace DrelkGame {

void Flash::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("autoStart", autoStart);
    v.Field("tileOutline", tileOutline);
    v.Field("startPos", startPos);
    v.Field("endPos", endPos);
    v.Field("lineRenderer", lineRenderer);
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

Engine::LineRenderer* Flash::Line() const {
    Engine::Transform* t = lineRenderer.empty() ? transform() : transform()->Find(lineRenderer);
    return t ? t->gameObject()->GetComponent<Engine::LineRenderer>() : nullptr;
}

// Removes a half-grown bolt, so it isn't still standing when the object is shown again.
void Flash::OnDisable() {
    if (Engine::LineRenderer* line = Line()) line->SetPositionCount(0);
}

void Flash::Show() {
    if (!Line()) {
        Engine::Log::Warning("Flash: no line renderer at '" + lineRenderer + "' on " + gameObject()->name());
        return;
    }
    StartCoroutine(Bolt());
}

namespace {
// Writes alpha into the gradient's alpha keys (all of them, or only the last) and back to the line.
void SetAlphaKeys(Engine::LineRenderer* line, float alpha, bool tipOnly) {
    if (!line) return;
    // This is a copy; the new keys reach the line only through SetColorGradient at the end.
    Engine::Gradient g = line->colorGradient();
    std::vector<Engine::GradientAlphaKey> keys = g.alphaKeys();
    if (keys.empty()) return;
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // Points are numbered from the start, so the last key belongs to the growing tip.
    if (tipOnly)
        keys.back().alpha = alpha;
    else
        for (auto& k : keys) k.alpha = alpha;
    g.SetKeys(g.colorKeys(), std::move(keys));
    line->SetColorGradient(std::move(g));
}
}  // namespace

void Flash::LineAlpha(float alpha) {
    SetAlphaKeys(Line(), alpha, false);
}

void Flash::TipAlpha(float alpha) {
    SetAlphaKeys(Line(), alpha, true);
}

Engine::Coroutine Flash::Bolt() {
    const float w = widthMultiplier;
    co_await Engine::WaitForSeconds(delay);
    Engine::LineRenderer* line = Line();
    if (!line) co_return;
    line->widthMultiplier = 0.8f * w;
    LineAlpha(0.5f);
    const Engine::Vector3 origin = transform()->position();
    // pointNumber counts the inner points only: 5 of them make 6 steps and 7 positions, and 0
    // gives a single straight step.
    const int steps = pointNumber + 1;
    const Engine::Vector3 d = (endPos - startPos) / static_cast<float>(steps);
    const float b = 0.15f / static_cast<float>(pointNumber + 2);
    for (int i = 1; i <= steps; ++i) {
        line = Line();
        if (!line) co_return;
        line->SetPositionCount(i + 1);
        const float r1 = Engine::Random::value();
        const float r2 = Engine::Random::value();
        // The last point lands exactly on endPos. Inner points are shifted by -0.375 to -0.125 in
        // x and by up to half of offset either way in y, which is 0.05 at the default.
        if (i == steps) {
            line->SetPosition(i, origin + endPos);
        } else {
            // Inner points follow the object while the ends stay where growth began.
            line->SetPosition(i, transform()->position() + startPos + d * static_cast<float>(i) +
                                     Engine::Vector3((r2 * 0.5f - 0.75f) * 0.5f, (r1 - 0.5f) * offset, 0));
        }
        line->SetPosition(0, origin + startPos);
        TipAlpha(0);
        // The fifth power keeps the early waits near b and shrinks the late ones towards 0.0001 s.
        // With 6 steps b is about 0.0214 s; step 3 waits about 0.0208 s and step 5 about 0.0129 s.
        const float share = std::min(1.0f, std::pow(static_cast<float>(i) / steps, 5.0f));
        co_await Engine::WaitForSeconds(b + (0.0001f - b) * share);
    }
    // Also brings back the tip, which was transparent during growth.
    LineAlpha(0.5f);
    // The switch is an interface and not a component type, hence the cast over all components.
    // Only the first enabled one is lit.
    if (!tileOutline.empty())
        if (Engine::Transform* t = transform()->Find(tileOutline))
            for (auto& c : t->gameObject()->components())
                if (auto* outline = dynamic_cast<IOutlineSwitch*>(c.get()); outline && c->enabled()) {
                    outline->SetOutline(true);
                    break;
                }
    for (int j = 0; j < normalPhaseCount; ++j) {
        co_await Engine::WaitForSeconds(0.015f);
        // Runs from 0 to 1 over the phase; a single step goes straight to 1, which avoids dividing
        // by zero. With 15 steps, j = 7 gives 0.5: width 0.9 w and alpha 0.75.
        const float u =
            normalPhaseCount > 1 ? std::clamp(j / static_cast<float>(normalPhaseCount - 1), 0.0f, 1.0f) : 1;
        if (!(line = Line())) co_return;
        line->widthMultiplier = 0.8f * w + 0.2f * w * u;
        LineAlpha(0.5f + 0.5f * u);
    }
    for (int j = 0; j < endPhaseCount; ++j) {
        co_await Engine::WaitForSeconds(0.02f);
        // With 3 steps the width goes w, 0.625 w, 0.25 w and the alpha 1, 0.6, 0.2.
        const float u =
            endPhaseCount > 1 ? std::clamp(j / static_cast<float>(endPhaseCount - 1), 0.0f, 1.0f) : 1;
        if (!(line = Line())) co_return;
        line->widthMultiplier = w - 0.75f * w * u;
        LineAlpha(1 - 0.8f * u);
    }
    if ((line = Line())) line->SetPositionCount(0);
    LineAlpha(0.5f);
}

}  // namespace DrelkGame

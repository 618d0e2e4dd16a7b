/*
 * Chooses whether the canvas scales by screen width or height. Awake caches the scaler and canvas,
 * Start applies the match once, and later screen changes take effect only when Adapter is called
 * again. Without a scaler the getters return neutral defaults.
 */
#include "shell/ui/UIAdapter.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace DrelkGame {

void UIAdapter::Reflect(Engine::FieldVisitor& v) {
    v.Field("m_MatchFactor", m_MatchFactor);
}

void UIAdapter::Awake() {
    m_scaler = GetComponent<Engine::CanvasScaler>();
    m_canvas = GetComponent<Engine::Canvas>();
}

void UIAdapter::Start() {
    Adapter();
}

float UIAdapter::MatchFor(Engine::Vector2 referenceResolution, int width, int height, float matchFactor) {
    if (referenceResolution.x <= 0.0f || width <= 0) return 0.0f;
    // Compares height-to-width ratios. With reference 1125 x 2436 (2.165), a 1536 x 2048 screen
    // (1.333) and factor 0, the match is about 0.83, mostly height. A screen as tall as the
    // reference or taller clamps to 0, pure width.
    float match = referenceResolution.y / referenceResolution.x -
                  static_cast<float>(height) / static_cast<float>(width) - matchFactor;
    return Engine::Mathf::Clamp01(match);
}

void UIAdapter::Adapter() {
    if (!m_scaler) return;
    m_scaler->SetMatchWidthOrHeight(MatchFor(m_scaler->referenceResolution(), Engine::Screen::width(),
                                             Engine::Screen::height(), m_MatchFactor));
}

Engine::CanvasScaler::ScreenMatchMode UIAdapter::m_ScreenMatchMode() const {
    return m_scaler ? m_scaler->screenMatchMode() : Engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
}

float UIAdapter::Match() const {
    return m_scaler ? m_scaler->matchWidthOrHeight() : 0.0f;
}

float UIAdapter::ScaleWithHeight() const {
    if (!m_scaler || !m_canvas) return 1.0f;
    float scale = m_canvas->scaleFactor();
    float height = m_canvas->pixelRect().height;
    if (scale <= 0.0f || height <= 0.0f) return 1.0f;
    // Pixel height over scale is the canvas height in layout units: 900 pixels at scale 0.5 are
    // 1800 units, so a 2436 reference gives about 1.35.
    return m_scaler->referenceResolution().y / (height / scale);
}

}  // namespace DrelkGame

/*
 * Derives a canvas scale factor from a fixed setting, the screen's dpi, or the ratio of the screen
 * to a reference resolution. ComputeScaleFactor only calculates; Handle makes the root canvas on
 * the same object update its transform, which also happens on enabling.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasScaler::Reflect(FieldVisitor& v) {
    v.Enum("uiScaleMode", m_ScaleMode);
    v.Field("referenceResolution", m_ReferenceResolution);
    v.Enum("screenMatchMode", m_MatchMode);
    v.Field("matchWidthOrHeight", m_Match);
    v.Field("scaleFactor", m_ScaleFactor);
    v.Field("referencePixelsPerUnit", m_ReferencePixelsPerUnit);
    v.Field("defaultSpriteDPI", m_DefaultSpriteDpi);
    if (v.reading()) {
        // Loaded values go back through the setters, because reading fills the fields without
        // their limits.
        SetReferenceResolution(m_ReferenceResolution);
        SetMatchWidthOrHeight(m_Match);
        SetScaleFactor(m_ScaleFactor);
    }
}

void CanvasScaler::OnEnable() {
    Handle();
}

void CanvasScaler::SetReferenceResolution(Vector2 r) {
    // A zero reference would divide by zero; keep something sane.
    m_ReferenceResolution = {r.x > 1 ? r.x : 1.0f, r.y > 1 ? r.y : 1.0f};
}

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    // Sizes of zero or less count as 1, which keeps both ratios above zero and their logarithms
    // finite.
    float w = static_cast<float>(screenWidth > 0 ? screenWidth : 1);
    float h = static_cast<float>(screenHeight > 0 ? screenHeight : 1);
    switch (m_ScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return m_ScaleFactor;
        case ScaleMode::ConstantPhysicalSize:
            return Screen::dpi() / m_DefaultSpriteDpi;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    float sx = w / m_ReferenceResolution.x, sy = h / m_ReferenceResolution.y;
    switch (m_MatchMode) {
        case ScreenMatchMode::Expand:
            // For a 2000 x 2000 screen and a 1000 x 2000 reference, sx is 2 and sy is 1: Expand
            // takes 1, Shrink takes 2.
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space treats doubling and halving alike.
    float logW = std::log2(sx), logH = std::log2(sy);
    // With sx = 2, sy = 0.5 and a match of 0.5, the logs 1 and -1 blend to 0 and the factor is 1;
    // a plain average would give 1.25.
    return std::exp2(logW + (logH - logW) * m_Match);
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->DriveRootTransform();
}

}  // namespace Engine

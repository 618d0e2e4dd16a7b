#pragma once
// Chooses the scale factor of the root canvas on its object from the screen size. The canvas asks
// for it on every canvas update, so screen resizes and setting changes follow at once. The safe
// area plays no part here: screens that keep clear of a notch read Screen::safeArea() themselves.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Engine {

class CanvasScaler : public MonoBehaviour {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;

    ScaleMode uiScaleMode() const { return m_ScaleMode; }
    void SetUiScaleMode(ScaleMode m) { m_ScaleMode = m; }
    // ScaleWithScreenSize: the screen the layout was designed for (portrait 1125 x 2436).
    Vector2 referenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vector2 r);
    ScreenMatchMode screenMatchMode() const { return m_MatchMode; }
    void SetScreenMatchMode(ScreenMatchMode m) { m_MatchMode = m; }
    // 0 scales by width, 1 by height, between blends the two (logarithmically).
    float matchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float m) { m_Match = Mathf::Clamp01(m); }
    // ConstantPixelSize: the factor used as is.
    float scaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float s) { m_ScaleFactor = s > 0.01f ? s : 0.01f; }
    float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { m_ReferencePixelsPerUnit = v; }
    // ConstantPhysicalSize: sprites are authored for this many dots per inch.
    float defaultSpriteDPI() const { return m_DefaultSpriteDpi; }
    void SetDefaultSpriteDPI(float d) { m_DefaultSpriteDpi = d > 1 ? d : 1; }

    // The factor for a screen of this many pixels.
    float ComputeScaleFactor(int screenWidth, int screenHeight) const;
    // Pushes the factor into the canvas on this object now.
    void Handle();

  private:
    ScaleMode m_ScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 m_ReferenceResolution{1125.0f, 2436.0f};
    ScreenMatchMode m_MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_Match = 0.0f;
    float m_ScaleFactor = 1.0f;
    float m_ReferencePixelsPerUnit = 100.0f;
    float m_DefaultSpriteDpi = 96.0f;
};

}  // namespace Engine

#pragma once
// The root of everything the UI draws. A root canvas on the screen covers it exactly: its rect is
// the screen divided by the scale factor, and its local units map to screen pixels through that
// scale, so a graphic's world position is its position in screen pixels (origin lower-left).
// Canvases draw in sorting order (lower first); a nested canvas draws with its parent unless it
// overrides sorting, in which case it is drawn, masked and raycast as a canvas of its own.
// Disabling a Canvas component hides everything under it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Quaternion.h"

namespace Engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public MonoBehaviour {
  public:
    Canvas();
    ~Canvas() override;
    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Screen-space-camera canvases are laid out and drawn like overlay canvases; world-space
    // canvases are drawn only through a camera projection (SetCameraProjection).
    RenderMode renderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode m) { m_RenderMode = m; }
    Camera* worldCamera() const { return m_WorldCamera; }
    void SetWorldCamera(Camera* c) { m_WorldCamera = c; }
    float planeDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float d) { m_PlaneDistance = d; }

    // The order as set. Nested canvases that do not override sorting draw at their parent's order
    // whatever is set here (effectiveSortingOrder()).
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    bool overrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool on);
    int sortingLayerID() const { return m_SortingLayerId; }
    void SetSortingLayerID(int id) { m_SortingLayerId = id; }
    int effectiveSortingOrder() const;
    int effectiveSortingLayer() const;
    bool pixelPerfect() const { return m_PixelPerfect; }
    void SetPixelPerfect(bool on) { m_PixelPerfect = on; }

    // Screen pixels per canvas unit; set by a CanvasScaler on the root (or by hand without one).
    // Nested canvases report their root's.
    float scaleFactor() const;
    void SetScaleFactor(float s);
    float referencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float v);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The nearest enabled canvas above this one (this object excluded), or nullptr.
    Canvas* parentCanvas() const;
    // The screen area the canvas covers, in pixels.
    Rect pixelRect() const;
    RectTransform* rectTransform() const;
    // Position in the last draw order (-1 before the first draw).
    int renderOrder() const { return m_RenderOrder; }

    // Runs the canvas update now: layout, then mesh rebuilds.
    static void ForceUpdateCanvases();
    // Raised in every canvas update after layout, before meshes are rebuilt.
    static Action<>& willRenderCanvases();
    // Enabled canvases in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases();
    // How a camera maps world space to screen pixels (affine, so orthographic cameras); installed
    // by the camera system. Without one, camera canvases draw as overlays and world-space canvases
    // are not drawn.
    using CameraProjection = std::function<bool(Camera* camera, Matrix4x4& worldToScreen)>;
    static void SetCameraProjection(CameraProjection projection);
    static bool HasCameraProjection();
    static bool ProjectionFor(Camera* camera, Matrix4x4& worldToScreen);

    // Internal (the canvas update and the draw walk): fits a root screen canvas to the screen.
    void DriveRootTransform();
    int64_t enableSequence() const { return m_EnableSeq; }
    void SetRenderOrderInternal(int o) { m_RenderOrder = o; }

  private:
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    Camera* m_WorldCamera = nullptr;
    float m_PlaneDistance = 100.0f;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    int m_SortingLayerId = 0;
    bool m_PixelPerfect = false;
    float m_ScaleFactor = 1.0f;
    float m_ReferencePixelsPerUnit = 100.0f;
    int m_RenderOrder = -1;
    int64_t m_EnableSeq = 0;
    int m_RegistryIndex = -1;
};

}  // namespace Engine

#pragma once
// A world camera. It looks along its transform's forward axis (+z unrotated) with its up axis as
// screen up; scale is ignored. Orthographic cameras show orthographicSize world units above and
// below the centre (half the view height); perspective ones a vertical field of view in degrees.
// Screen points are pixels of the camera's target (its render texture, else the screen), origin
// lower-left; a screen point's z is the distance in front of the camera along its forward axis.
// Enabled cameras draw in depth order (lower first); see WorldCameras for what each draws.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

struct Ray {
    Vector3 origin, direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
  public:
    Camera();
    ~Camera() override;
    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool on) { m_Orthographic = on; }
    float orthographicSize() const { return m_OrthoSize; }
    void SetOrthographicSize(float s) { m_OrthoSize = s; }
    float fieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    float nearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float d) { m_Near = d; }
    float farClipPlane() const { return m_Far; }
    void SetFarClipPlane(float d) { m_Far = d; }
    float depth() const { return m_Depth; }
    void SetDepth(float d) { m_Depth = d; }
    // Bit n set: objects on layer n are drawn.
    int cullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }
    CameraClearFlags clearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags f) { m_ClearFlags = f; }
    Color backgroundColor() const { return m_Background; }
    void SetBackgroundColor(Color c) { m_Background = c; }
    // Normalised viewport within the target ((0, 0, 1, 1) is all of it).
    Rect rect() const { return m_Rect; }
    void SetRect(Rect r) { m_Rect = r; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return m_Target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { m_Target = std::move(t); }

    // The viewport in pixels of the current target, and its size and shape.
    Rect pixelRect() const { return PixelRectFor(TargetSize()); }
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const { return WorldToScreenPoint(world, TargetSize()); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ScreenToWorldPoint(screen, TargetSize()); }
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const {
        return ScreenPointToRay(ViewportToScreenPoint(viewport));
    }

    // The same for a target of the given pixel size (the renderer draws at its own size).
    Vector3 WorldToScreenPoint(Vector3 world, Vector2 targetSize) const;
    Vector3 ScreenToWorldPoint(Vector3 screen, Vector2 targetSize) const;
    Rect PixelRectFor(Vector2 targetSize) const;
    // Distance along the view axis (the z of a screen point).
    float ViewDepth(Vector3 world) const;
    bool Culls(const GameObject* go) const;

    // WorldToScreenPoint and ViewDepth for many points: the camera's placement is read once (each
    // read walks its parents), the points map exactly as one by one. Valid while the camera stays.
    class Projection {
      public:
        Projection(const Camera& cam, Vector2 targetSize);
        Vector3 ToScreen(Vector3 world) const;
        float Depth(Vector3 world) const { return ToView(world).z; }

      private:
        Vector3 ToView(Vector3 world) const;
        const Camera* m_Camera;
        Rect m_Pixels;
        bool m_Placed = false;  // has a transform
        Quaternion m_Inverse;
        Vector3 m_Position;
    };

    // Draws this camera into its render texture now (enabled or not); nothing without one.
    void Render();

    // The first enabled camera tagged "MainCamera" (in the order they were enabled), else the
    // enabled camera of lowest depth; nullptr when none is enabled.
    static Camera* main();
    // Enabled cameras on active objects, by depth then by the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    int64_t sequence() const { return m_Sequence; }

  private:
    Vector2 TargetSize() const;
    Vector3 ToView(Vector3 world) const;
    Vector3 FromView(Vector3 view) const;

    bool m_Orthographic = true;
    float m_OrthoSize = 5.0f;
    float m_FieldOfView = 60.0f;
    float m_Near = 0.3f, m_Far = 1000.0f;
    float m_Depth = 0.0f;
    int m_CullingMask = -1;
    CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
    Color m_Background{0.19f, 0.3f, 0.47f, 0.0f};
    Rect m_Rect{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> m_Target;
    std::string m_TargetRef;
    int64_t m_Sequence = 0;
};

}  // namespace Engine

#pragma once
// Shared geometry for world renderers: textured quads given in an object's local space, turned
// into screen-pixel triangles through the camera being drawn.
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/render/DrawList.h"
#include "engine/world/Bounds.h"
#include "engine/world/WorldRenderer.h"

namespace Engine {

class Transform;

namespace WorldQuads {

// The world-space box around `local` (a rectangle in the transform's local xy plane).
Bounds TransformedBounds(const Transform& t, const Rect& local);
Bounds TransformedBounds(const Matrix4x4& localToWorld, const Rect& local);

class Builder {
  public:
    Builder(const WorldDrawContext& ctx, const Transform& t, std::shared_ptr<Texture2D> texture,
            std::shared_ptr<Material> material);
    Builder(const WorldDrawContext& ctx, const Matrix4x4& localToWorld, std::shared_ptr<Texture2D> texture,
            std::shared_ptr<Material> material);
    // A quad over `local` with uv = (uMin, vMin, uMax, vMax); flips mirror the positions through the
    // local origin, as a flipped sprite mirrors around its pivot.
    void AddQuad(const Rect& local, Vector4 uv, Color32 color, bool flipX = false, bool flipY = false);
    // The same with an extra local placement (skeleton attachments inside their skeleton).
    void AddQuad(const Matrix4x4& placement, const Rect& local, Vector4 uv, Color32 color);
    bool empty() const { return m_Cmd.vertices.empty(); }
    // Moves the command into `out` (nothing when no quad was added).
    void Finish(DrawList& out);

  private:
    void Corner(Vector3 localPoint, float u, float v, Color32 color);
    const WorldDrawContext& m_Ctx;
    Matrix4x4 m_ToWorld;
    DrawCommand m_Cmd;
};

}  // namespace WorldQuads
}  // namespace Engine

#pragma once
// Base of everything a canvas draws: a colour, a material, a raycast-target flag, and a mesh built
// through a VertexHelper (then reworked by the IMeshModifier components on the same object, in
// component order). Meshes are in the graphic's local space (rect transform units); the canvas
// turns them into screen pixels when it builds its draw list.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

class Canvas;
class Camera;

class Graphic : public MonoBehaviour {
  public:
    void Reflect(FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }

    Color color() const { return m_Color; }
    virtual void SetColor(Color c);
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }
    // Extra padding (left, bottom, right, top) counted out of the raycast area.
    Vector4 raycastPadding() const { return m_RaycastPadding; }
    void SetRaycastPadding(Vector4 p) { m_RaycastPadding = p; }

    // The material as set (may be empty: the default UI material) and as drawn.
    std::shared_ptr<Material> material() const { return m_Material; }
    virtual void SetMaterial(std::shared_ptr<Material> m);
    virtual std::shared_ptr<Material> materialForRendering() const { return m_Material; }
    // The texture the mesh samples; white when none.
    virtual std::shared_ptr<Texture2D> mainTexture() const;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas above (or on) this object.
    Canvas* canvas() const;
    // Order among the canvas's graphics as last drawn (-1 when not drawn).
    int depth() const { return m_Depth; }
    void SetDepthInternal(int d) { m_Depth = d; }

    // Marks the mesh for rebuilding before the next draw; Rebuild does it now.
    void SetVerticesDirty() { m_VertsDirty = true; }
    void SetMaterialDirty() { m_MaterialDirty = true; }
    void SetAllDirty() { m_VertsDirty = m_MaterialDirty = true; }
    bool verticesDirty() const { return m_VertsDirty; }
    void Rebuild();
    // The finished mesh (after modifiers), in local space.
    const VertexHelper& mesh() const { return m_Mesh; }
    // Lets the program write the mesh directly (texts built by hand); cleared by the next rebuild.
    VertexHelper& mutableMesh() { return m_Mesh; }

    // Whether a screen point (pixels) hits this graphic: inside its rect (less padding) and accepted
    // by every ICanvasRaycastFilter on the object and its parents.
    virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera) const;
    Rect GetPixelAdjustedRect() const;
    // Tints the vertex colours without rebuilding (button transitions).
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color canvasRendererColor() const { return m_TintColor; }
    void SetCanvasRendererColor(Color c) { m_TintColor = c; }
    void SetNativeSizeIfSupported() { SetNativeSize(); }
    virtual void SetNativeSize() {}

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Builds the mesh; the default is a quad over the rect in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    Color m_Color = Color::white();
    std::shared_ptr<Material> m_Material;
    bool m_RaycastTarget = true;
    Vector4 m_RaycastPadding;
    Color m_TintColor = Color::white();

  private:
    friend class CanvasTree;
    friend class CanvasUpdateRegistry;
    VertexHelper m_Mesh;
    bool m_VertsDirty = true, m_MaterialDirty = true;
    int m_Depth = -1;
    // The rect the mesh was last built for: a rect that changed size rebuilds the mesh.
    Rect m_BuiltRect;
    bool m_HasBuiltRect = false;
    int m_RegistryIndex = -1;  // slot in the list of enabled graphics
};

// Raycast filters on a graphic's object or parents can reject a hit (e.g. alpha tests, custom
// shapes).
class ICanvasRaycastFilter {
  public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const = 0;
};

}  // namespace Engine

#pragma once
// Base of everything the world cameras draw (sprite renderers, skeleton views, particles): a
// sorting layer and order, a material, and bounds. Enabled renderers on active objects are kept
// in one list that the cameras and the 2D point queries read.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/world/Bounds.h"

namespace Engine {

class Camera;

// What a renderer needs to turn its world-space geometry into screen pixels.
struct WorldDrawContext {
    const Camera* camera = nullptr;
    std::function<Vector3(Vector3)> worldToScreen;  // pixels of the target being drawn
    std::optional<RectInt> clip;                    // the camera's viewport when it is not the whole target
};

// Draw rank: sorting layer value, then order; later in the list means drawn later (on top).
struct SortKey {
    int layerValue = 0;
    int order = 0;
    bool operator<(const SortKey& o) const {
        return layerValue != o.layerValue ? layerValue < o.layerValue : order < o.order;
    }
    bool operator==(const SortKey&) const = default;
};

class WorldRenderer : public Component {
  public:
    ~WorldRenderer() override;
    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;

    int sortingLayerID() const { return m_SortingLayerId; }
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    SortKey sortKey() const;

    // The shared material, and material(): this renderer's own copy, made on first use.
    std::shared_ptr<Material> sharedMaterial() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<Material> m) {
        m_Material = std::move(m);
        m_OwnMaterial = m_FromShaderName = false;
    }
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    // Per-object shader values: Get copies them out, Set replaces them all.
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = m_PropertyBlock; }
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    bool HasPropertyBlock() const { return !m_PropertyBlock.isEmpty(); }
    // The material to draw with: the shared one, or with per-object values a copy carrying them
    // (kept while neither changes).
    std::shared_ptr<Material> materialForDrawing();

    // World-space extent of what this renderer draws (empty size when it draws nothing).
    virtual Bounds bounds() const = 0;
    // Appends this renderer's draw commands for one camera.
    virtual void Emit(const WorldDrawContext& ctx, DrawList& out) = 0;
    // Seen by some camera in the last frame drawn.
    bool isVisible() const { return m_Visible; }
    void SetVisibleInternal(bool v) { m_Visible = v; }
    // Creation sequence (ties in the draw order go to the earlier renderer first).
    int64_t sequence() const { return m_Sequence; }

    void OnEnable() override;
    void OnDisable() override;

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<WorldRenderer*>& ActiveRenderers();

  protected:
    WorldRenderer();

  private:
    int m_SortingLayerId = 0;
    int m_SortingOrder = 0;
    std::shared_ptr<Material> m_Material;
    MaterialPropertyBlock m_PropertyBlock;
    std::shared_ptr<Material> m_BlockMaterial, m_BlockBase;
    uint64_t m_BlockBaseVersion = 0;
    bool m_BlockDirty = false;
    std::string m_MaterialRef;  // reflected form of the material: a shader name or an asset key
    bool m_OwnMaterial = false;
    bool m_FromShaderName = false;
    bool m_Visible = false;
    int64_t m_Sequence = 0;
};

// The highest draw rank among the renderers on `go` (or, when it has none, below it); the default
// layer at order 0 when there are none at all. `found` tells which.
SortKey TopSortKeyOf(const GameObject* go, bool* found = nullptr);

}  // namespace Engine

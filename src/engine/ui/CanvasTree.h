#pragma once
// The flattened view of every canvas that drawing and raycasting share: one walk of the canvas
// trees lists the graphics in draw order (canvases by sorting layer and order, ties by the order
// they were enabled; graphics in hierarchy order within a canvas), each with its local-to-screen
// map, group alpha, mask depth, clip rect and the raycast filters above it.
//
// The draw list is built from a fresh walk every time it is asked for. Raycasts walk afresh too,
// except inside a QueryScope (the event system's processing of a frame), where one walk serves
// every pointer and raycaster until a UI component is switched on or off.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Affine3.h"

namespace Engine {

class Camera;
class Canvas;
class Component;
class GameObject;
class Graphic;
class GraphicRaycaster;
class Image;
class Sprite;

class CanvasTree {
  public:
    struct Item {
        enum Kind : uint8_t { Draw, MaskWrite, MaskPop };
        Kind kind = Draw;
        bool raycastable = false;  // raycast target, groups let raycasts through, has a raycaster
        bool facesAway = false;
        bool showMask = true;
        Graphic* graphic = nullptr;          // nullptr for MaskPop
        const Image* alphaTested = nullptr;  // set when the graphic is an image with an alpha threshold
        GraphicRaycaster* raycaster = nullptr;
        Affine3 toScreen;
        Rect rect;          // where the graphic takes hits: its local rect less the raycast padding
        float alpha = 1;    // canvas-group alpha
        int stencil = 0;    // masks around the graphic (MaskPop: around the mask's children)
        int clip = -1;      // index into clips(), -1 for none
        int filter = -1;    // head of the raycast filter chain, -1 for none
        int softMask = -1;  // the soft mask it is drawn through, -1 for none
        bool softInvert = false;
        int batch = 0;
        int depth = -1;  // position in the draw order
    };
    struct Batch {
        Canvas* canvas = nullptr;
        int layer = 0, order = 0;
        int64_t seq = 0;          // tie-break: enable order of the root, then walk order
        bool worldSpace = false;  // under a world-space root (local-to-screen includes a camera)
        size_t first = 0, count = 0;
    };

    // The tree for raycasting (see above).
    static const CanvasTree& ForRaycast();
    // Walks afresh (rebuilding meshes that are dirty or whose rect changed) and appends the draw
    // commands of every canvas in order.
    static void BuildDrawList(DrawList& out);
    // Bumped by UI components when they are switched on or off or change how things are drawn.
    static void BumpGeneration();
    static uint64_t generation();

    class QueryScope {
      public:
        QueryScope();
        ~QueryScope();
        QueryScope(const QueryScope&) = delete;
        QueryScope& operator=(const QueryScope&) = delete;
    };

    // Hits at a screen point, topmost first; points into this tree, valid until the next walk.
    const std::vector<const Item*>& HitsAt(Vector2 screenPoint) const;
    // The hit test for one item (rect, facing is left to the caller, clip, filters, alpha test).
    bool Hits(const Item& item, Vector2 screenPoint, Vector2* localOut = nullptr) const;
    const std::vector<Item>& items() const { return m_Items; }
    const std::vector<Batch>& batches() const { return m_Batches; }
    const std::vector<Rect>& clips() const { return m_Clips; }

  private:
    struct FilterNode {
        int parent = -1;
        bool isMaskRect = false;
        Ref<Component> custom;  // an ICanvasRaycastFilter
        Camera* camera = nullptr;
        Affine3 toScreen;  // mask rect
        Rect rect;
    };
    struct SoftMaskNode {
        Affine3 toScreen;
        Rect rect;
        std::shared_ptr<Sprite> sprite;
        std::shared_ptr<const SoftMaskArea> areas[2];  // made on first use: inside, outside
    };
    struct Ctx;
    void Build(bool forDrawing);
    std::shared_ptr<const SoftMaskArea> SoftMaskAreaOf(int index, bool invert);
    struct NodeRoles;
    // One object and, below it, its active children; the steps in the order the walk takes them.
    void Walk(GameObject* go, const Ctx& parent, bool isRoot, const Affine3* rootMatrix);
    void PlaceNode(GameObject* go, const Ctx& parent, bool isRoot, const Affine3* rootMatrix, Ctx& ctx);
    bool ReadRoles(GameObject* go, bool isRoot, Ctx& ctx, NodeRoles& roles);
    void OpenNestedCanvas(Canvas* nested, const Ctx& parent, Ctx& ctx);
    void ApplyClipsAndFilters(const NodeRoles& roles, Ctx& ctx);
    void EmitGraphic(const NodeRoles& roles, const Ctx& ctx, bool maskOn);
    void EmitDrawList(DrawList& out);

    bool m_ForDrawing = false;
    std::vector<Item> m_Items;
    std::vector<Batch> m_Batches;
    std::vector<std::vector<Item>> m_BatchItems;
    std::vector<Rect> m_Clips;
    std::vector<FilterNode> m_Filters;
    std::vector<SoftMaskNode> m_SoftMasks;
    int64_t m_WalkSeq = 0;
    mutable std::vector<const Item*> m_Hits;
    mutable Vector2 m_HitsPoint;
    mutable uint64_t m_HitsBuild = 0;
    uint64_t m_BuildId = 0;
};

}  // namespace Engine

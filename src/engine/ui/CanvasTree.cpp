/*
 * Flattens the live canvases into a list of items that both drawing and raycasting read. Build
 * finds the root canvases and Walk descends from each, handing down a Ctx with the transform,
 * alpha, clip, filters and mask level gathered so far. Items land in one batch per separately
 * sorted canvas; Build then sorts the batches and numbers the graphics by depth. Clips, filters
 * and soft masks sit in arrays that items refer to by index, -1 meaning none, so an item has
 * meaning only until the next Build. One static tree serves both uses, and raycast queries inside
 * a QueryScope can share a build.
 */
#include "engine/ui/CanvasTree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/StencilMaterial.h"

namespace Engine {

namespace {

enum KindBits : uint32_t {
    kGraphic = 1,
    kCanvas = 2,
    kGroup = 4,
    kMask = 8,
    kRectMask = 16,
    kFilter = 32,  // a raycast filter other than the ones handled here directly
    kRaycaster = 64,
    kImage = 128,
    kMaskable = 256,
    kSoftMask = 512,
    kSoftMaskable = 1024,
};

// The tests are independent, so one component can collect several bits, such as those of a base
// class and of the class derived from it.
uint32_t ComputeKinds(const Component* c) {
    uint32_t k = 0;
    if (dynamic_cast<const Graphic*>(c)) k |= kGraphic;
    if (dynamic_cast<const MaskableGraphic*>(c)) k |= kMaskable;
    if (dynamic_cast<const Image*>(c)) k |= kImage;
    if (dynamic_cast<const Canvas*>(c)) k |= kCanvas;
    if (dynamic_cast<const CanvasGroup*>(c)) k |= kGroup;
    if (dynamic_cast<const Mask*>(c)) k |= kMask;
    if (dynamic_cast<const RectMask2D*>(c)) k |= kRectMask;
    if (dynamic_cast<const GraphicRaycaster*>(c)) k |= kRaycaster;
    if (dynamic_cast<const SoftMask*>(c)) k |= kSoftMask;
    if (dynamic_cast<const SoftMaskable*>(c)) k |= kSoftMaskable;
    // The walk deals with groups, masks and rect masks itself, through ctx.blocks, a mask rect
    // node and a clip. Giving them this bit too would test them a second time for each hit.
    if (!(k & (kGroup | kMask | kRectMask)) && dynamic_cast<const ICanvasRaycastFilter*>(c)) k |= kFilter;
    return k;
}

// What UI roles a component plays, cached by its dynamic type: the walk visits every component
// of every UI object each frame, and type tests on each would dominate it.
uint32_t KindsOf(const Component* c) {
    struct Slot {
        const std::type_info* type = nullptr;
        uint32_t kinds = 0;
    };
    // Open addressing, nothing evicted: two types sharing a slot would otherwise test afresh by
    // turns every frame.
    constexpr size_t kSlots = 2048;
    static Slot cache[kSlots];
    const std::type_info* t = &typeid(*c);
    // Probing starts at a slot taken from the type's address and moves on one slot at a time, from
    // 2047 back to 0. Since entries are never removed, the first empty slot proves that the type
    // is not cached yet; n ends the loop when the table is full.
    for (size_t i = (reinterpret_cast<uintptr_t>(t) >> 3) % kSlots, n = 0; n < kSlots;
         ++n, i = (i + 1) % kSlots) {
        Slot& s = cache[i];
        if (s.type == t) return s.kinds;
        if (!s.type) {
            s.type = t;
            s.kinds = ComputeKinds(c);
            return s.kinds;
        }
    }
    return ComputeKinds(c);  // more component types than slots
}

// Starts ahead of s_BuiltGeneration, so the two cannot match before the first build.
uint64_t s_Generation = 1;
int s_ScopeDepth = 0;
bool s_ScopeBuilt = false;
uint64_t s_BuiltGeneration = 0;

CanvasTree& Tree() {
    static CanvasTree t;
    return t;
}

// Canvases with an enabled canvas above them are left to the walk from their root; starting from
// them as well would emit their graphics twice.
bool IsRoot(const Canvas* c) {
    for (const GameObject* g = c->gameObject()->parent(); g; g = g->parent())
        for (auto& comp : g->components())
            if ((KindsOf(comp.get()) & kCanvas) && comp->IsAlive() && comp->enabled()) return false;
    return true;
}

bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-3f;
}
bool SameRect(const Rect& a, const Rect& b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.width, b.width) && Near(a.height, b.height);
}

// Transforms all four corners, since under rotation any of them can be the extreme one. The result
// is the enclosing upright box: a unit square turned by 45 degrees gives one about 1.41 wide.
Rect ScreenBounds(const Affine3& m, const Rect& r) {
    Vector2 p[4] = {m.PointXY(r.x, r.y), m.PointXY(r.x, r.yMax()), m.PointXY(r.xMax(), r.yMax()),
                    m.PointXY(r.xMax(), r.y)};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rects that do not overlap give an empty rect instead of a negative size: spans 0 to 10 and
    // 20 to 30 yield 20 to 20.
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

RectInt ToPixels(const Rect& r) {
    // Rounds outwards so that partly covered pixels stay in, but forgives 0.001 of float noise: a
    // span of 9.9995 to 20.0005 becomes 10 to 20, while 10.5 still rounds down to 10.
    int x0 = static_cast<int>(std::floor(r.x + 1e-3f)), y0 = static_cast<int>(std::floor(r.y + 1e-3f));
    int x1 = static_cast<int>(std::ceil(r.xMax() - 1e-3f)),
        y1 = static_cast<int>(std::ceil(r.yMax() - 1e-3f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// Walk copies this for each object before changing it, so changes reach the object's descendants
// but never its siblings.
struct CanvasTree::Ctx {
    Affine3 m;
    Rect rect;
    bool hasRect = false;
    float alpha = 1;
    bool blocks = true;
    int stencil = 0;
    int clip = -1;
    int filter = -1;
    int softMask = -1;
    int batch = 0;
    GraphicRaycaster* raycaster = nullptr;
    Camera* camera = nullptr;
};

void CanvasTree::BumpGeneration() {
    ++s_Generation;
}
uint64_t CanvasTree::generation() {
    return s_Generation;
}

CanvasTree::QueryScope::QueryScope() {
    // Only the outermost scope forgets the earlier build; scopes opened inside it go on sharing
    // the same tree.
    if (s_ScopeDepth++ == 0) s_ScopeBuilt = false;
}
CanvasTree::QueryScope::~QueryScope() {
    --s_ScopeDepth;
}

const CanvasTree& CanvasTree::ForRaycast() {
    CanvasTree& t = Tree();
    // Outside a scope each call builds afresh. Inside one, the first call builds and later calls
    // reuse the result until something bumps the generation.
    if (s_ScopeDepth > 0 && s_ScopeBuilt && s_BuiltGeneration == s_Generation) return t;
    t.Build(false);
    s_ScopeBuilt = s_ScopeDepth > 0;
    return t;
}

void CanvasTree::BuildDrawList(DrawList& out) {
    // Outside the frame loop (a screenshot between frames) the canvas update may not have run.
    if (!CanvasUpdateRegistry::UpdatedThisFrame()) CanvasUpdateRegistry::PerformUpdate();
    CanvasTree& t = Tree();
    // Has to come before EmitDrawList: a drawing build marks graphics whose rect has changed, and
    // emitting then rebuilds their meshes.
    t.Build(true);
    t.EmitDrawList(out);
}

void CanvasTree::Build(bool forDrawing) {
    m_ForDrawing = forDrawing;
    // A new id invalidates the list kept by HitsAt, whose pointers lead into the m_Items about to
    // be cleared.
    ++m_BuildId;
    s_BuiltGeneration = s_Generation;
    m_Items.clear();
    m_Batches.clear();
    m_Clips.clear();
    m_Filters.clear();
    m_SoftMasks.clear();
    m_WalkSeq = 0;

    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::allCanvases())
        if (c->isActiveAndEnabled() && IsRoot(c)) roots.push_back(c);

    for (Canvas* root : roots) {
        RectTransform* rt = root->rectTransform();
        if (!rt) continue;
        Affine3 rootMatrix;
        Camera* camera = nullptr;
        if (root->renderMode() == RenderMode::WorldSpace) {
            Matrix4x4 proj;
            // Without a projection there is no way to the screen, so the canvas is left out with
            // everything under it.
            if (!Canvas::ProjectionFor(root->worldCamera(), proj)) continue;
            rootMatrix = Affine3::FromMatrix(proj) * Affine3::FromMatrix(rt->localToWorldMatrix());
            camera = root->worldCamera();
        } else {
            // Done before the matrix is read here and the rect in PlaceNode, so both reflect the
            // updated root transform.
            root->DriveRootTransform();
            rootMatrix = Affine3::FromMatrix(rt->localToWorldMatrix());
            if (root->renderMode() == RenderMode::ScreenSpaceCamera) camera = root->worldCamera();
        }
        Batch b;
        b.canvas = root;
        b.layer = root->sortingLayerID();
        b.order = root->sortingOrder();
        b.seq = ++m_WalkSeq;
        b.worldSpace = root->renderMode() == RenderMode::WorldSpace;
        int index = static_cast<int>(m_Batches.size());
        m_Batches.push_back(b);
        // This list only grows. Its inner vectors are cleared rather than destroyed, so their
        // storage serves later builds.
        if (m_BatchItems.size() < m_Batches.size()) m_BatchItems.emplace_back();
        m_BatchItems[index].clear();
        Ctx ctx;
        ctx.batch = index;
        ctx.camera = camera;
        Walk(root->gameObject(), ctx, true, &rootMatrix);
    }

    // Batches in draw order; items concatenated, depth numbered across all of them.
    std::vector<int> order(m_Batches.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Layer decides first, then order, then the sequence in which the walk opened the batches.
    // Indices are sorted instead of batches because m_BatchItems is still arranged in walk order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Batch &x = m_Batches[a], &y = m_Batches[b];
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        return x.seq < y.seq;
    });
    std::vector<Batch> sorted;
    sorted.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        Batch b = m_Batches[order[i]];
        auto& src = m_BatchItems[order[i]];
        b.first = m_Items.size();
        b.count = src.size();
        if (order.size() == 1)
            m_Items.swap(src);  // one canvas: nothing to reorder
        else
            m_Items.insert(m_Items.end(), src.begin(), src.end());
        // After a swap, src holds the former, already cleared m_Items buffer; after an insert it
        // still holds the copied items.
        src.clear();
        b.canvas->SetRenderOrderInternal(static_cast<int>(i));
        sorted.push_back(b);
    }
    m_Batches.swap(sorted);
    int depth = 0;
    for (size_t i = 0; i < m_Batches.size(); ++i)
        for (size_t k = m_Batches[i].first; k < m_Batches[i].first + m_Batches[i].count; ++k) {
            Item& it = m_Items[k];
            // Items still carry the walk's batch index. If batches 0, 1 and 2 have orders 0, 5 and
            // 1, the items of batch 1 now move to index 2.
            it.batch = static_cast<int>(i);
            // A pop has no graphic to receive a depth, and skipping it keeps the depths of the
            // graphics consecutive.
            if (it.kind != Item::MaskPop) {
                it.depth = depth++;
                it.graphic->SetDepthInternal(it.depth);
            }
        }
}

// The UI roles of one object's components, as the walk needs them.
struct CanvasTree::NodeRoles {
    Graphic* graphic = nullptr;
    uint32_t graphicKinds = 0;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    Canvas* nested = nullptr;
    SoftMask* softMask = nullptr;
    SoftMaskable* softMaskable = nullptr;
    Component* filters[4];
    int filterCount = 0;
};

void CanvasTree::Walk(GameObject* go, const Ctx& parent, bool isRoot, const Affine3* rootMatrix) {
    Ctx ctx = parent;
    // The order of these steps matters. Roles are needed to know whether a nested canvas opens,
    // and opening one clears the inherited clip, filter and mask state, so the object's own masks
    // must be applied afterwards. The graphic is emitted last because it uses all of that state.
    PlaceNode(go, parent, isRoot, rootMatrix, ctx);
    NodeRoles roles;
    if (!ReadRoles(go, isRoot, ctx, roles)) return;  // a switched-off canvas hides everything under it
    if (roles.nested && roles.nested->overrideSorting()) OpenNestedCanvas(roles.nested, parent, ctx);
    ApplyClipsAndFilters(roles, ctx);
    // A mask without an enabled graphic has nothing to write, so it neither raises the level nor
    // pushes a pop.
    bool maskOn = roles.mask && roles.graphic;
    if (roles.graphic) EmitGraphic(roles, ctx, maskOn);

    // Raised only after the mask's own graphic is emitted: an outermost mask is written at level
    // 0, its children are drawn at level 1, and its pop carries 1.
    if (maskOn) ++ctx.stencil;
    const auto& children = go->children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject* ch = children[i].get();
        if (ch->activeInHierarchy()) Walk(ch, ctx, false, nullptr);  // destroyed objects are inactive
    }
    if (maskOn) {
        Item pop;
        pop.kind = Item::MaskPop;
        pop.stencil = ctx.stencil;
        pop.batch = ctx.batch;
        // Pushed after all the children, into the same batch as the mask write, so writes and pops
        // nest like brackets.
        m_BatchItems[ctx.batch].push_back(pop);
    }
}

void CanvasTree::PlaceNode(GameObject* go, const Ctx& parent, bool isRoot, const Affine3* rootMatrix,
                           Ctx& ctx) {
    Transform* t = go->transform();
    // Comparing the exact type avoids a dynamic_cast per object; anything but RectTransform itself
    // takes the plain transform branch below.
    RectTransform* rt = typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
    if (isRoot) {
        // The given matrix already leads to the screen, so every matrix composed beneath it maps
        // local points straight to screen points.
        ctx.m = *rootMatrix;
        ctx.rect = rt ? rt->rect() : Rect{};
        ctx.hasRect = rt != nullptr;
    } else if (rt) {
        // RectTransform's own layout math, fed with the parent rect already known from the walk.
        Rect pr = parent.hasRect ? parent.rect : Rect{};
        Vector2 amin = rt->anchorMin(), amax = rt->anchorMax(), pivot = rt->pivot();
        Vector2 sd = rt->sizeDelta(), ap = rt->anchoredPosition();
        // The anchors take a share of the parent and sizeDelta adds to it. With a parent 400 wide
        // and centred on 0, anchors 0 to 0.5 and a sizeDelta of -20, w is 180. A pivot of 0.5 then
        // puts ax at -200 + 400 * 0.25 = -100, so the rect spans -190 to -10 in the parent, a
        // margin of 10 on each side.
        float w = pr.width * (amax.x - amin.x) + sd.x;
        float h = pr.height * (amax.y - amin.y) + sd.y;
        ctx.rect = {-pivot.x * w, -pivot.y * h, w, h};
        float ax = pr.x + pr.width * (amin.x + (amax.x - amin.x) * pivot.x);
        float ay = pr.y + pr.height * (amin.y + (amax.y - amin.y) * pivot.y);
        Vector3 lp{ax + ap.x, ay + ap.y, rt->anchoredPosition3D().z};
        ctx.m = parent.m.TimesTRS(lp, rt->localRotation(), rt->localScale());
        ctx.hasRect = true;
    } else {
        ctx.m = parent.m.TimesTRS(t->localPosition(), t->localRotation(), t->localScale());
        ctx.rect = {};
        ctx.hasRect = false;
    }
}

bool CanvasTree::ReadRoles(GameObject* go, bool isRoot, Ctx& ctx, NodeRoles& roles) {
    Transform* t = go->transform();
    // Components listed on a live object are alive (removal takes them out of the list), and the
    // transform plays no UI role.
    for (auto& owned : go->components()) {
        Component* c = owned.get();
        if (c == t) continue;
        uint32_t k = KindsOf(c);
        if (!k) continue;
        if (k & kCanvas) {
            if (!c->enabled()) return false;
            if (!isRoot) roles.nested = static_cast<Canvas*>(c);
            continue;
        }
        if (!c->enabled()) continue;
        // Overwrites the inherited one, so a graphic belongs to the nearest enabled raycaster on
        // its object or above.
        if (k & kRaycaster) ctx.raycaster = static_cast<GraphicRaycaster*>(c);
        if (k & kGroup) {
            auto* g = static_cast<CanvasGroup*>(c);
            // A group that ignores its parents replaces the inherited values instead of combining
            // with them: an alpha of 0.5 under 0.5 gives 0.5 here, and 0.25 in the other branch.
            if (g->ignoreParentGroups()) {
                ctx.alpha = g->alpha();
                ctx.blocks = g->blocksRaycasts();
            } else {
                ctx.alpha *= g->alpha();
                ctx.blocks = ctx.blocks && g->blocksRaycasts();
            }
        }
        // The first enabled graphic on the object is the one emitted. Its bits are stored with it,
        // because EmitGraphic relies on them for its static casts.
        if ((k & kGraphic) && !roles.graphic)
            roles.graphic = static_cast<Graphic*>(c), roles.graphicKinds = k;
        if (k & kMask) roles.mask = static_cast<Mask*>(c);
        if (k & kRectMask) roles.rectMask = static_cast<RectMask2D*>(c);
        if (k & kSoftMask) roles.softMask = static_cast<SoftMask*>(c);
        if (k & kSoftMaskable) roles.softMaskable = static_cast<SoftMaskable*>(c);
        if ((k & kFilter) && roles.filterCount < 4) roles.filters[roles.filterCount++] = c;
    }
    return true;
}

void CanvasTree::OpenNestedCanvas(Canvas* nested, const Ctx& parent, Ctx& ctx) {
    // A canvas of its own: drawn at its own order, outside the masks and clips above it.
    Batch b;
    b.canvas = nested;
    b.layer = nested->sortingLayerID();
    b.order = nested->sortingOrder();
    // Taken while the parent batch is already open, so at equal layer and order the nested canvas
    // is drawn after all of its parent's items.
    b.seq = ++m_WalkSeq;
    b.worldSpace = m_Batches[static_cast<size_t>(parent.batch)].worldSpace;
    ctx.batch = static_cast<int>(m_Batches.size());
    m_Batches.push_back(b);
    if (m_BatchItems.size() < m_Batches.size()) m_BatchItems.emplace_back();
    m_BatchItems[ctx.batch].clear();
    // Masks, clips and filters from above end here, but alpha, blocks, raycaster and camera stay
    // inherited, which is how groups reach through nested canvases.
    ctx.stencil = 0;
    ctx.clip = -1;
    ctx.filter = -1;
    ctx.softMask = -1;
}

void CanvasTree::ApplyClipsAndFilters(const NodeRoles& roles, Ctx& ctx) {
    for (int i = 0; i < roles.filterCount; ++i) {
        FilterNode n;
        // Filters form chains linked towards the root. Each new node points at the previous head,
        // so sibling subtrees can branch off and still share the nodes above them.
        n.parent = ctx.filter;
        n.custom = Ref<Component>(roles.filters[i]);
        n.camera = ctx.camera;
        ctx.filter = static_cast<int>(m_Filters.size());
        m_Filters.push_back(std::move(n));
    }
    if (roles.rectMask) {
        Rect local = roles.rectMask->localClipRect();
        Rect screen = ScreenBounds(ctx.m, local);
        // Nested clips are narrowed once here, so an item needs only the innermost index. The
        // object's own graphic is emitted later and is clipped as well if it is maskable.
        if (ctx.clip >= 0) screen = Intersect(screen, m_Clips[ctx.clip]);
        ctx.clip = static_cast<int>(m_Clips.size());
        m_Clips.push_back(screen);
    }
    // The innermost usable soft mask replaces the one above it. Its two areas start empty and are
    // filled by SoftMaskAreaOf when something is drawn with them.
    if (roles.softMask && roles.softMask->sprite() && ctx.hasRect) {
        m_SoftMasks.push_back({ctx.m, ctx.rect, roles.softMask->sprite(), {}});
        ctx.softMask = static_cast<int>(m_SoftMasks.size()) - 1;
    }
    // For raycasts a mask counts as its whole rect, not the shape its graphic draws; Hits rejects
    // points outside it.
    if (roles.mask && roles.graphic) {
        FilterNode n;
        n.parent = ctx.filter;
        n.isMaskRect = true;
        n.toScreen = ctx.m;
        n.rect = ctx.rect;
        ctx.filter = static_cast<int>(m_Filters.size());
        m_Filters.push_back(std::move(n));
    }
}

void CanvasTree::EmitGraphic(const NodeRoles& roles, const Ctx& ctx, bool maskOn) {
    Graphic* graphic = roles.graphic;
    // A graphic that is not a MaskableGraphic has no switch of its own and counts as maskable.
    bool maskable = !(roles.graphicKinds & kMaskable) || static_cast<MaskableGraphic*>(graphic)->maskable();
    Item it;
    it.kind = maskOn ? Item::MaskWrite : Item::Draw;
    it.graphic = graphic;
    it.toScreen = ctx.m;
    Vector4 pad = graphic->raycastPadding();
    const Rect& r = ctx.rect;
    // Padding affects the hit area only, since drawing uses the mesh. A rect from 0 to 100 with
    // pad.x = 10 and pad.z = 20 reacts from 10 to 80; negative padding enlarges it.
    it.rect = Rect::MinMax(r.x + pad.x, r.y + pad.y, r.xMax() - pad.z, r.yMax() - pad.w);
    it.alpha = ctx.alpha;
    // An unmaskable graphic drops to level 0 and escapes the masks above it, but a mask keeps its
    // true level so that its write matches its pop.
    it.stencil = maskable || maskOn ? ctx.stencil : 0;
    it.clip = maskable ? ctx.clip : -1;
    if (SoftMaskable* soft = roles.softMaskable;
        soft && ctx.softMask >= 0 && !maskOn &&
        soft->maskInteraction() != SoftMaskable::MaskInteraction::None) {
        it.softMask = ctx.softMask;
        it.softInvert = soft->maskInteraction() == SoftMaskable::MaskInteraction::VisibleOutsideMask;
        if (!soft->useStencil()) it.stencil = 0;
    }
    it.filter = ctx.filter;
    it.raycaster = ctx.raycaster;
    it.raycastable = graphic->raycastTarget() && ctx.blocks && ctx.raycaster;
    it.facesAway = ctx.m.facesAway();
    it.showMask = roles.mask ? roles.mask->showMaskGraphic() : true;
    it.batch = ctx.batch;
    if (roles.graphicKinds & kImage) {
        auto* img = static_cast<Image*>(graphic);
        if (img->alphaHitTestMinimumThreshold() > 0) it.alphaTested = img;
    }
    // Only drawing builds mark the mesh, by comparing the rect it was last built for; differences
    // within the tolerance of SameRect do not trigger a rebuild.
    if (m_ForDrawing && (!graphic->m_HasBuiltRect || !SameRect(graphic->m_BuiltRect, ctx.rect)))
        graphic->m_VertsDirty = true;
    m_BatchItems[ctx.batch].push_back(it);
}

// Runs the rect and clip tests before the custom filters and leaves the alpha test of the image
// for last. The clip is compared in screen space, the rect in the item's own space. localOut is
// written only on a hit.
bool CanvasTree::Hits(const Item& item, Vector2 screenPoint, Vector2* localOut) const {
    if (item.kind == Item::MaskPop) return false;
    Vector2 local;
    if (!item.toScreen.InverseXY(screenPoint, local)) return false;
    if (!item.rect.Contains(local)) return false;
    if (item.clip >= 0 && !m_Clips[item.clip].Contains(screenPoint)) return false;
    for (int f = item.filter; f >= 0; f = m_Filters[f].parent) {
        const FilterNode& n = m_Filters[f];
        if (n.isMaskRect) {
            Vector2 l;
            if (!n.toScreen.InverseXY(screenPoint, l) || !n.rect.Contains(l)) return false;
        } else if (Component* c = n.custom.get(); c && c->isActiveAndEnabled()) {
            auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c);
            if (filter && !filter->IsRaycastLocationValid(screenPoint, n.camera)) return false;
        }
    }
    if (item.alphaTested && !item.alphaTested->AlphaHitAtLocalPoint(local)) return false;
    if (localOut) *localOut = local;
    return true;
}

const std::vector<const CanvasTree::Item*>& CanvasTree::HitsAt(Vector2 screenPoint) const {
    // Remembers the last point only. The returned reference is refilled by a call with another
    // point, and its pointers last until the next Build.
    if (m_HitsBuild == m_BuildId && m_HitsPoint == screenPoint) return m_Hits;
    m_Hits.clear();
    m_HitsBuild = m_BuildId;
    m_HitsPoint = screenPoint;
    // Goes backwards through draw order, so the topmost graphic comes first.
    for (size_t i = m_Items.size(); i-- > 0;) {
        const Item& it = m_Items[i];
        if (it.raycastable && Hits(it, screenPoint)) m_Hits.push_back(&it);
    }
    return m_Hits;
}

std::shared_ptr<const SoftMaskArea> CanvasTree::SoftMaskAreaOf(int index, bool invert) {
    SoftMaskNode& node = m_SoftMasks[static_cast<size_t>(index)];
    // Each soft mask keeps one area per polarity, slot 1 being the inverted one, so all items
    // under it share the same object.
    std::shared_ptr<const SoftMaskArea>& cached = node.areas[invert ? 1 : 0];
    if (cached) return cached;
    const Sprite& sprite = *node.sprite;
    const std::shared_ptr<Texture2D>& tex = sprite.texture();
    auto area = std::make_shared<SoftMaskArea>();
    area->invert = invert;
    Vector2 o, ex, ey;
    // If a check fails, the area is still cached but keeps no texture or mapping. The size checks
    // also protect the divisions below.
    const bool usable = tex && tex->width() > 0 && tex->height() > 0 &&
                        tex->pixels().size() == size_t(tex->width()) * size_t(tex->height()) &&
                        node.rect.width > 0 && node.rect.height > 0 && node.toScreen.InverseXY({0, 0}, o) &&
                        node.toScreen.InverseXY({1, 0}, ex) && node.toScreen.InverseXY({0, 1}, ey);
    if (usable) {
        // Screen point -> the mask's local point -> its share of the rect -> the sprite's texels.
        const Rect tr = sprite.textureRect();
        // The mapping is affine, so three probed screen points define it: o gives the offset, and
        // the steps to ex and ey give the change per pixel. With a rect 200 wide, a texture rect
        // 50 wide and the mask shown at twice its size, sx is 0.25 and one pixel is 0.5 local
        // units, so ux is 0.125 texels.
        const double sx = tr.width / node.rect.width, sy = tr.height / node.rect.height;
        area->texture = tex;
        area->ux = (ex.x - o.x) * sx, area->uy = (ey.x - o.x) * sx;
        area->u0 = (o.x - node.rect.x) * sx + tr.x;
        area->vx = (ex.y - o.y) * sy, area->vy = (ey.y - o.y) * sy;
        area->v0 = (o.y - node.rect.y) * sy + tr.y;
        area->tx0 = tr.x, area->ty0 = tr.y, area->tx1 = tr.xMax(), area->ty1 = tr.yMax();
    }
    cached = area;
    return cached;
}

void CanvasTree::EmitDrawList(DrawList& out) {
    for (const Batch& b : m_Batches) {
        for (size_t i = b.first; i < b.first + b.count; ++i) {
            const Item& it = m_Items[i];
            if (it.kind == Item::MaskPop) {
                DrawCommand pop;
                pop.stencil = StencilOp::PopMask;
                pop.stencilLevel = it.stencil;
                out.commands.push_back(std::move(pop));
                continue;
            }
            Graphic* g = it.graphic;
            if (!(g && g->IsAlive())) continue;
            bool isMask = it.kind == Item::MaskWrite;
            // Must happen before the mesh is read, or this frame would draw the old vertices.
            if (g->verticesDirty() || g->m_MaterialDirty) g->Rebuild();
            const VertexHelper& mesh = g->mesh();
            Color tint = g->canvasRendererColor();
            // Invisible or empty graphics are skipped; a mask is written even so, to keep the
            // mask levels paired.
            if (!isMask && (it.alpha * tint.a <= 0 || mesh.currentIndexCount() == 0)) continue;

            DrawCommand cmd;
            cmd.vertices = mesh.vertices();
            bool tinted = !(tint == Color::white());
            // The bounds start inside out, so the first vertex sets both ends.
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (UIVertex& v : cmd.vertices) {
                // Positions go to screen space in the command's own vertices; the graphic's mesh
                // stays in local space and can be reused when the object moves.
                Vector3 p = it.toScreen.Point(v.position);
                v.position = p;
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
                y1 = std::max(y1, p.y);
                if (tinted) v.color = static_cast<Color32>(static_cast<Color>(v.color) * tint);
            }
            if (it.clip >= 0) {
                const Rect& clip = m_Clips[it.clip];
                // Graphics that lie wholly outside the clip, or only touch its edge, are dropped.
                // A mask is kept because its pop still follows.
                if (!isMask && (x1 <= clip.x || x0 >= clip.xMax() || y1 <= clip.y || y0 >= clip.yMax()))
                    continue;
                cmd.clip = ToPixels(clip);
            }
            cmd.indices = mesh.indices();
            cmd.texture = g->mainTexture();
            if (!isMask && (KindsOf(g) & kMaskable)) {
                auto* mg = static_cast<MaskableGraphic*>(g);
                // The mask level may have changed with the hierarchy, so the flag is set before
                // materialForRendering is called.
                if (mg->m_StencilValue != it.stencil) mg->m_ShouldRecalculateStencil = true;
            }
            cmd.material = g->materialForRendering();
            // The property is looked up before it is read, as not every material has it. A
            // NotEqual comparison means drawing where the mask is not.
            if (cmd.material && cmd.material->floats().count("_StencilComp") &&
                cmd.material->GetInt("_StencilComp") == static_cast<int>(CompareFunction::NotEqual))
                cmd.stencilInvert = true;
            cmd.stencilLevel = it.stencil;
            cmd.stencil = isMask ? StencilOp::WriteMask : StencilOp::None;
            cmd.showMaskGraphic = it.showMask;
            // Group alpha travels with the command, whereas the renderer's tint has already been
            // multiplied into the vertex colours.
            cmd.alpha = it.alpha;
            if (it.softMask >= 0) cmd.softMask = SoftMaskAreaOf(it.softMask, it.softInvert);
            out.commands.push_back(std::move(cmd));
        }
    }
}

}  // namespace Engine

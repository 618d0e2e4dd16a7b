/*
 * Holds the registry of enabled canvases and works out what each one inherits from the canvases
 * above it. Enabling adds a canvas to the registry, fits it to the screen if it is a root and
 * bumps the CanvasTree generation; disabling undoes the registration and bumps it again. Sorting,
 * scale and pixel size are not cached: each query walks up the parents through parentCanvas, so
 * the answers follow changes in the hierarchy.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ComponentOwners.h"

namespace Engine {

namespace {
struct CanvasState {
    std::vector<Canvas*> enabled;
    int64_t nextSeq = 1;
    Canvas::CameraProjection projection;
    Action<> willRender;
};
CanvasState& C() {
    static CanvasState s;
    return s;
}
ComponentOwners& Owners() {
    static auto* owners = new ComponentOwners;  // outlives canvases destroyed at exit
    return *owners;
}
}  // namespace

Canvas::Canvas() {
    Owners().Add(this);
}

Canvas::~Canvas() {
    Owners().Remove(this);
}

void Canvas::Reflect(FieldVisitor& v) {
    v.Enum("renderMode", m_RenderMode);
    v.Field("sortingOrder", m_SortingOrder);
    v.Field("overrideSorting", m_OverrideSorting);
    v.Field("sortingLayerID", m_SortingLayerId);
    v.Field("pixelPerfect", m_PixelPerfect);
    v.Field("planeDistance", m_PlaneDistance);
    v.Field("scaleFactor", m_ScaleFactor);
    v.Field("referencePixelsPerUnit", m_ReferencePixelsPerUnit);
}

void Canvas::Awake() {
    CanvasUpdateRegistry::EnsureInstalled();
}

void Canvas::OnEnable() {
    auto& s = C();
    // Each enable takes a new number, so a canvas switched off and on again moves behind the
    // others, as it does in the list.
    m_EnableSeq = s.nextSeq++;
    if (m_RegistryIndex < 0) {
        m_RegistryIndex = static_cast<int>(s.enabled.size());
        s.enabled.push_back(this);
    }
    // Fitted at once, so Start and layout code see the screen-sized rect.
    if (isRootCanvas()) DriveRootTransform();
    CanvasTree::BumpGeneration();
}

void Canvas::OnDisable() {
    auto& list = C().enabled;
    if (m_RegistryIndex >= 0 && m_RegistryIndex < static_cast<int>(list.size()) &&
        list[m_RegistryIndex] == this) {
        // Erasing in place keeps the enable order, but every later canvas must then learn its new
        // index: removing index 1 of four turns indices 2 and 3 into 1 and 2.
        list.erase(list.begin() + m_RegistryIndex);
        for (size_t i = static_cast<size_t>(m_RegistryIndex); i < list.size(); ++i)
            list[i]->m_RegistryIndex = static_cast<int>(i);
    }
    m_RegistryIndex = -1;
    m_RenderOrder = -1;
    CanvasTree::BumpGeneration();
}

void Canvas::SetOverrideSorting(bool on) {
    if (m_OverrideSorting == on) return;
    m_OverrideSorting = on;
    CanvasTree::BumpGeneration();
}

const std::vector<Canvas*>& Canvas::allCanvases() {
    return C().enabled;
}
Action<>& Canvas::willRenderCanvases() {
    return C().willRender;
}
void Canvas::SetCameraProjection(CameraProjection projection) {
    C().projection = std::move(projection);
}

bool Canvas::HasCameraProjection() {
    return static_cast<bool>(C().projection);
}

// True only with a camera, an installed projection and that projection's own consent; without the
// first two, worldToScreen is left untouched.
bool Canvas::ProjectionFor(Camera* camera, Matrix4x4& worldToScreen) {
    auto& p = C().projection;
    return camera && p && p(camera, worldToScreen);
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdateRegistry::PerformUpdate();
}

RectTransform* Canvas::rectTransform() const {
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

Canvas* Canvas::parentCanvas() const {
    if (!gameObject()) return nullptr;
    ComponentOwners& owners = Owners();
    // Starts at the parent, so a canvas never finds itself. Disabled canvases are passed over,
    // which makes a nested canvas attach to the next enabled one above, or become a root.
    for (const GameObject* g = gameObject()->parent(); g; g = g->parent()) {
        if (!owners.MayCarry(g)) continue;
        for (auto& c : g->components())
            if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->IsAlive() && cv->enabled()) return cv;
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    return parentCanvas() == nullptr;
}

// Never null: a canvas without an enabled canvas above it returns itself.
Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

// The nearest override on the way up wins, else the root's value. Under a root of order 5, a
// nested canvas set to 9 yields 5 without override and 9 with it, and its own non-overriding
// children then yield 9 too.
int Canvas::effectiveSortingOrder() const {
    if (m_OverrideSorting) return m_SortingOrder;
    Canvas* p = parentCanvas();
    return p ? p->effectiveSortingOrder() : m_SortingOrder;
}

int Canvas::effectiveSortingLayer() const {
    if (m_OverrideSorting) return m_SortingLayerId;
    Canvas* p = parentCanvas();
    return p ? p->effectiveSortingLayer() : m_SortingLayerId;
}

float Canvas::scaleFactor() const {
    Canvas* root = rootCanvas();
    return root == this ? m_ScaleFactor : root->m_ScaleFactor;
}

// The floor keeps the scale positive, since DriveRootTransform divides the screen size by it. On a
// nested canvas the value is stored, but scaleFactor() reports the root's.
void Canvas::SetScaleFactor(float s) {
    m_ScaleFactor = s > 0.0001f ? s : 0.0001f;
}

float Canvas::referencePixelsPerUnit() const {
    Canvas* root = rootCanvas();
    return root == this ? m_ReferencePixelsPerUnit : root->m_ReferencePixelsPerUnit;
}

void Canvas::SetReferencePixelsPerUnit(float v) {
    m_ReferencePixelsPerUnit = v > 0 ? v : 100.0f;
}

// A world-space root has no screen area of its own, so its rect size in canvas units stands in for
// pixels.
Rect Canvas::pixelRect() const {
    Canvas* root = rootCanvas();
    if (root->m_RenderMode == RenderMode::WorldSpace) {
        RectTransform* rt = root->rectTransform();
        Rect r = rt ? rt->rect() : Rect{};
        return {0, 0, r.width, r.height};
    }
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::DriveRootTransform() {
    if (m_RenderMode == RenderMode::WorldSpace) return;  // placed by hand in the world
    // The scaler must run before m_ScaleFactor is read below. The first active one wins; without
    // any, the factor already set stays.
    for (auto& c : gameObject()->components())
        if (auto* scaler = dynamic_cast<CanvasScaler*>(c.get()); scaler && scaler->isActiveAndEnabled()) {
            SetScaleFactor(scaler->ComputeScaleFactor(Screen::width(), Screen::height()));
            SetReferencePixelsPerUnit(scaler->referencePixelsPerUnit());
            break;
        }
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // On a 1920x1080 screen with scale 2 the rect becomes 960x540 units, which the scale of 2
    // brings back to full size.
    float s = m_ScaleFactor;
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w / s, h / s});
    // A root canvas covers the screen wherever it hangs (under a plain UI root, say): its world
    // space is screen pixels, whatever the parents' placement.
    Transform* parent = rt->parent();
    Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
    // Dividing by the parent's scale cancels it: for scale 2 under a parent of 0.5 the local scale
    // is 4. A zero parent scale cannot be cancelled, so the value is kept undivided.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    rt->SetRotation(Quaternion::identity());
    rt->SetLocalScale({div(s, ps.x), div(s, ps.y), div(s, ps.z)});
    // With the pivot in the middle, the screen centre as position puts the lower-left corner at
    // pixel (0, 0).
    rt->SetPosition({w * 0.5f, h * 0.5f, 0});
}

}  // namespace Engine

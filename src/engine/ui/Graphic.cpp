/*
 * Builds the local-space mesh of a UI element, decides whether a screen point hits it, and fades
 * its tint. Setters only raise dirty flags; Rebuild fills the mesh, passes it through the
 * modifiers on the same object and lowers the flags. Fades live in one list shared by all
 * graphics: the CrossFade methods add to it, and TickColorFades moves m_TintColor along without
 * touching the mesh.
 */
#include "engine/ui/Graphic.h"

#include <exception>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIAssetResolver.h"

namespace Engine {

// Serves both directions: the key is first made from the present material, then Field writes it
// out or, when reading, may replace it.
void Graphic::Reflect(FieldVisitor& v) {
    v.Field("color", m_Color);
    v.Field("raycastTarget", m_RaycastTarget);
    v.Field("raycastPadding", m_RaycastPadding);
    // A plain material travels as its shader name; one with settings as a live key, so copies share it.
    std::string key;
    if (m_Material)
        key = m_Material->floats().empty() && m_Material->colors().empty()
                  ? m_Material->shader()
                  : UIAssetResolver::TransientKey(m_Material);
    v.Field("material", key);
    if (v.reading()) {
        if (key.empty())
            m_Material.reset();
        else if (!m_Material || key != m_Material->shader())
            m_Material = UIAssetResolver::ResolveMaterial(key);
        // Reading fills the fields without going through the setters, so the flags have to be
        // raised here.
        SetAllDirty();
    }
}

void Graphic::SetColor(Color c) {
    if (m_Color == c) return;
    m_Color = c;
    // The colour is written into the vertices, so a change needs a new mesh; the tint does not.
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
    if (m_Material == m) return;
    m_Material = std::move(m);
    SetMaterialDirty();
}

std::shared_ptr<Texture2D> Graphic::mainTexture() const {
    return Texture2D::White();
}

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

// Walks up from this object on each call, passing over dead or disabled canvases. Returns null
// when none is found.
Canvas* Graphic::canvas() const {
    for (const GameObject* g = gameObject(); g; g = g->parent())
        for (auto& c : g->components())
            if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->IsAlive() && cv->enabled()) return cv;
    return nullptr;
}

void Graphic::OnEnable() {
    CanvasUpdateRegistry::EnsureInstalled();
    CanvasUpdateRegistry::AddGraphic(this);
    SetAllDirty();
    CanvasTree::BumpGeneration();
}

void Graphic::OnDisable() {
    CanvasUpdateRegistry::RemoveGraphic(this);
    CanvasTree::BumpGeneration();
}

void Graphic::Rebuild() {
    m_Mesh.Clear();
    RectTransform* rt = rectTransform();
    try {
        OnPopulateMesh(m_Mesh);
    } catch (const std::exception& e) {
        Log::Error(Str("building the mesh of ", name(), " failed: ", e.what()));
        // Drops a half-built mesh; the modifiers below still run, on an empty one.
        m_Mesh.Clear();
    }
    // Modifiers in component order; each sees what the ones before it made.
    if (GameObject* go = gameObject()) {
        // Collected before any of them runs, since a modifier may add or destroy components and so
        // upset a loop over the live list. One destroyed meanwhile leaves an empty Ref, skipped
        // below.
        std::vector<Ref<Component>> modifiers;
        for (auto& c : go->components())
            if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<IMeshModifier*>(c.get()))
                modifiers.emplace_back(c.get());
        for (auto& m : modifiers) {
            if (!m) continue;
            try {
                dynamic_cast<IMeshModifier*>(m.get())->ModifyMesh(m_Mesh);
            } catch (const std::exception& e) {
                // The mesh is not cleared here: what the failed modifier had already changed
                // stays, and the next one works on that.
                Log::Error(Str("mesh modifier on ", name(), " failed: ", e.what()));
            }
        }
    }
    // Lowered after a failure too, so a graphic that throws is not retried and logged again on
    // account of these flags. A modifier that marks its own graphic dirty during the rebuild is
    // overruled here.
    m_VertsDirty = false;
    m_MaterialDirty = false;
    m_BuiltRect = rt ? rt->rect() : Rect{};
    m_HasBuiltRect = true;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect r = GetPixelAdjustedRect();
    Color32 c = m_Color;
    UIVertex quad[4];
    // Bottom left, then up, across and down, with the texture coordinates in step: a rect from
    // (10, 20) to (110, 70) gives (10, 20), (10, 70), (110, 70), (110, 20).
    const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    const Vector4 uvs[4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        quad[i].position = {corners[i].x, corners[i].y, 0};
        quad[i].color = c;
        quad[i].uv0 = uvs[i];
    }
    vh.AddUIVertexQuad(quad);
}

Rect Graphic::GetPixelAdjustedRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Canvas* cv = canvas();
    if (cv && cv->pixelPerfect()) return RectTransformUtility::PixelAdjustRect(rt);
    return rt->rect();
}

// Does not look at m_RaycastTarget; a caller that cares about the flag must test it.
bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    RectTransform* rt = rectTransform();
    if (!rt ||
        !RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera, m_RaycastPadding))
        return false;
    // Groups count up to one that ignores its parents; other filters stop at a canvas that sorts
    // on its own (masks do not reach into it).
    bool groupsDone = false, filtersDone = false;
    for (const GameObject* g = gameObject(); g; g = g->parent()) {
        // Held back until the whole object has been looked at, so a filter beside a canvas that
        // sorts on its own still counts, whatever the component order.
        bool stopFilters = false, stopGroups = false;
        for (auto& c : g->components()) {
            if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
            if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->overrideSorting()) stopFilters = true;
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
                if (groupsDone) continue;
                if (!group->blocksRaycasts()) return false;
                if (group->ignoreParentGroups()) stopGroups = true;
                continue;
            }
            if (filtersDone) continue;
            if (auto* f = dynamic_cast<const ICanvasRaycastFilter*>(c.get()))
                if (!f->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        // Once set, these stay set to the root. If the parent's group ignores its parents, a
        // grandparent's group that does not block raycasts can no longer reject the hit, while
        // filters up there still can.
        groupsDone = groupsDone || stopGroups;
        filtersDone = filtersDone || stopFilters;
    }
    return true;
}

// Colour fades of the canvas-renderer tint (button transitions).
namespace {
struct ColorFade {
    Ref<Graphic> graphic;
    Color from, to;
    float duration = 0, elapsed = 0;
    bool unscaled = false;
    int64_t startFrame = 0;
};
std::vector<ColorFade>& Fades() {
    static std::vector<ColorFade> f;
    return f;
}
// Keeps at most one fade per graphic. A new one replaces the old and starts from the tint reached
// so far, so the colour does not jump.
void StartFade(Graphic* g, Color target, float duration, bool ignoreTimeScale) {
    auto& fades = Fades();
    for (size_t i = 0; i < fades.size(); ++i)
        if (fades[i].graphic.raw() == g) {
            fades.erase(fades.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    // Applied at once, which also keeps a zero duration out of the division in TickColorFades. The
    // old fade is already gone by now; otherwise its next tick would overwrite this colour.
    if (duration <= 0) {
        g->SetCanvasRendererColor(target);
        return;
    }
    fades.push_back({Ref<Graphic>(g), g->canvasRendererColor(), target, duration, 0, ignoreTimeScale,
                     Time::frameCount()});
}
}  // namespace

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color to = useAlpha ? target : Color(target.r, target.g, target.b, m_TintColor.a);
    StartFade(this, to, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The target takes the other channels as they are now, so a colour fade under way stops at the
    // colour it has reached.
    Color to = m_TintColor;
    to.a = alpha;
    StartFade(this, to, duration, ignoreTimeScale);
}

void CanvasUpdateRegistry::TickColorFades() {
    // Once a frame, however often the update runs (renders between frames run it too).
    static int64_t tickedFrame = -1;
    auto& fades = Fades();
    if (fades.empty() || tickedFrame == Time::frameCount()) return;
    tickedFrame = Time::frameCount();
    std::vector<ColorFade> running;
    running.reserve(fades.size());
    for (auto& f : fades) {
        Graphic* g = f.graphic.get();
        if (!g) continue;
        // The frame a fade starts in adds no time, as its delta was spent before the fade began.
        // With a duration of 0.1 and frames of 0.04, the later ticks give t = 0.4, 0.8 and 1.
        if (f.startFrame != Time::frameCount())
            f.elapsed += f.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        float t = f.elapsed >= f.duration ? 1.0f : f.elapsed / f.duration;
        g->m_TintColor = Color::Lerp(f.from, f.to, t);
        // Finished fades and those whose graphic is gone are dropped simply by not being carried
        // over.
        if (t < 1.0f) running.push_back(f);
    }
    fades.swap(running);
}

}  // namespace Engine

/*
 * Gathers the UI elements and graphics that need work and brings them up to date in one pass,
 * PerformUpdate. Elements wait in a layout queue or a graphic queue until that pass moves the
 * queue out and runs its steps; enabled graphics stay listed and are picked by their dirty flags.
 * Layout runs before graphics, so meshes are built from rects that are already settled. All state
 * sits in the single RegistryState behind R(), and EnsureInstalled ties the pass to the frame loop
 * and the drawing to the render sources.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

namespace {
// `element` is the same object as `component`, seen through its interface. It says nothing about
// lifetime, so `component` has to be tested before `element` is used.
struct ElementEntry {
    Ref<Component> component;
    ICanvasElement* element;
};

struct RegistryState {
    std::vector<Graphic*> graphics;
    std::vector<ElementEntry> layoutQueue, graphicQueue;
    bool rebuildingLayout = false, rebuildingGraphics = false;
    bool hookInstalled = false;
    bool inUpdate = false;
    int64_t updatedFrame = -1;
};
RegistryState& R() {
    static RegistryState r;
    return r;
}

// Null fails the cast and is refused. A component already waiting counts as success without a
// second entry; the entry must also be alive, because a new component can sit at the address of a
// destroyed one.
bool Queue(std::vector<ElementEntry>& queue, Component* c) {
    auto* e = dynamic_cast<ICanvasElement*>(c);
    if (!e || !(c && c->IsAlive())) return false;
    for (auto& q : queue)
        if (q.component.raw() == c && q.component.alive()) return true;
    queue.push_back({Ref<Component>(c), e});
    return true;
}

// The reference is tested again on every step, as an earlier step may have destroyed the
// component. A standard exception is logged and the remaining elements still run.
void RunElements(const std::vector<ElementEntry>& queue, CanvasUpdate step) {
    for (auto& q : queue) {
        if (!q.component) continue;
        try {
            q.element->Rebuild(step);
        } catch (const std::exception& ex) {
            Log::Error(Str("canvas update of ", q.component->name(), " failed: ", ex.what()));
        }
    }
}
}  // namespace

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(Component* element) {
    return Queue(R().layoutQueue, element);
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(Component* element) {
    return Queue(R().graphicQueue, element);
}

// Entries are blanked rather than erased; RunElements skips them later.
void CanvasUpdateRegistry::UnregisterCanvasElement(Component* element) {
    for (auto* q : {&R().layoutQueue, &R().graphicQueue})
        for (auto& e : *q)
            if (e.component.raw() == element) e.component.reset();
}

bool CanvasUpdateRegistry::UpdatedThisFrame() {
    return Runtime::inFrame() && R().updatedFrame == Time::frameCount();
}

bool CanvasUpdateRegistry::IsRebuildingLayout() {
    return R().rebuildingLayout;
}
bool CanvasUpdateRegistry::IsRebuildingGraphics() {
    return R().rebuildingGraphics;
}

// The index kept in the graphic makes a second add a no-op and lets RemoveGraphic find the slot
// without a search.
void CanvasUpdateRegistry::AddGraphic(Graphic* g) {
    if (g->m_RegistryIndex >= 0) return;
    g->m_RegistryIndex = static_cast<int>(R().graphics.size());
    R().graphics.push_back(g);
}

void CanvasUpdateRegistry::RemoveGraphic(Graphic* g) {
    auto& list = R().graphics;
    int i = g->m_RegistryIndex;
    if (i < 0 || i >= static_cast<int>(list.size()) || list[i] != g) return;
    // The last graphic fills the gap: removing A from [A, B, C] gives [C, B], with C's index now
    // 0. If g is itself the last, the next line writes its old index back, so the -1 has to come
    // at the end.
    list[i] = list.back();
    list[i]->m_RegistryIndex = i;
    list.pop_back();
    g->m_RegistryIndex = -1;
}

size_t CanvasUpdateRegistry::graphicCount() {
    return R().graphics.size();
}

void CanvasUpdateRegistry::RebuildDirtyGraphics() {
    // A rebuild may enable or disable graphics; walk a copy.
    std::vector<Ref<Graphic>> dirty;
    for (Graphic* g : R().graphics)
        if (g->m_VertsDirty || g->m_MaterialDirty) dirty.emplace_back(g);
    // Tested again because an earlier rebuild in this loop may have destroyed the graphic or
    // already cleaned it.
    for (auto& g : dirty)
        if (g && (g->m_VertsDirty || g->m_MaterialDirty)) g->Rebuild();
}

void CanvasUpdateRegistry::PerformUpdate() {
    auto& r = R();
    if (r.inUpdate) return;  // a handler asked for an update from inside one
    // Made only after the early return, so a nested call can't clear the flags of the update that
    // is running. It also resets them when an exception leaves the function.
    struct Guard {
        RegistryState& r;
        ~Guard() { r.inUpdate = r.rebuildingLayout = r.rebuildingGraphics = false; }
    } guard{r};
    r.inUpdate = true;
    // Stamped before the work starts, so UpdatedThisFrame is already true for code called from
    // within the update. An update forced outside the frame loop leaves the stamp alone.
    if (Runtime::inFrame()) r.updatedFrame = Time::frameCount();
    TickColorFades();
    for (Canvas* c : Canvas::allCanvases())
        if (c->isRootCanvas()) c->DriveRootTransform();

    r.rebuildingLayout = true;
    // Taken out whole, so an element that registers again during its own step lands in the fresh
    // queue and waits for the next update.
    auto layoutQueue = std::move(r.layoutQueue);
    r.layoutQueue.clear();
    RunElements(layoutQueue, CanvasUpdate::Prelayout);
    LayoutRebuilder::CheckWatched();
    LayoutRebuilder::RebuildPending();
    RunElements(layoutQueue, CanvasUpdate::Layout);
    RunElements(layoutQueue, CanvasUpdate::PostLayout);
    for (auto& q : layoutQueue)
        if (q.component) q.element->LayoutComplete();
    r.rebuildingLayout = false;

    Canvas::willRenderCanvases().Invoke();

    r.rebuildingGraphics = true;
    // Taken only now, so elements that layout or the willRenderCanvases handlers registered for a
    // graphic rebuild still run in this update.
    auto graphicQueue = std::move(r.graphicQueue);
    r.graphicQueue.clear();
    RunElements(graphicQueue, CanvasUpdate::PreRender);
    RebuildDirtyGraphics();
    RunElements(graphicQueue, CanvasUpdate::LatePreRender);
    for (auto& q : graphicQueue)
        if (q.component) q.element->GraphicUpdateComplete();
}

void CanvasUpdateRegistry::EnsureInstalled() {
    auto& r = R();
    if (!r.hookInstalled) {
        r.hookInstalled = true;
        Runtime::AddHook(FramePhase::PostLate, [] { PerformUpdate(); });
    }
    // Checked on each call, unlike the hook, since the producer can be removed from the render
    // sources.
    if (!RenderSources::Has("ui.canvases"))
        RenderSources::Register("ui.canvases", 1000,
                                [](DrawList& out, int, int) { CanvasTree::BuildDrawList(out); });
}

}  // namespace Engine

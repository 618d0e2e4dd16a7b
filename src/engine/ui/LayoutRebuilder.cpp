/*
 * Queues rects whose layout is out of date and lays them out in passes. MarkLayoutForRebuild
 * climbs to the root that must be laid out and queues it once; RebuildPending drains the queue
 * through ForceRebuildLayoutImmediate, which alternates CalculateInputs and SetLayout, first for
 * widths, then for heights. CheckWatched feeds the same queue by comparing signatures of the
 * registered components, and RebuildPending stores new signatures when it ends. The queue and the
 * watch list are shared statics without a lock, so all calls belong on one thread.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

namespace {
// A rect may die while it is queued, so readers test alive() or a null get() before using an
// entry.
std::vector<Ref<RectTransform>>& Pending() {
    static std::vector<Ref<RectTransform>> p;
    return p;
}
// Plain pointers: nothing here notices a destroyed component, so each one must go through Unwatch
// before it dies.
std::vector<Component*>& Watched() {
    static std::vector<Component*> w;
    return w;
}

template <class T>
bool HasEnabled(const GameObject* g) {
    for (auto& c : g->components())
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) return true;
    return false;
}

template <class T, class F>
void ForEnabled(GameObject* g, F&& f) {
    // The matches are gathered before the first call, because f may add or remove components and
    // upset a loop over components(). One that has died by its turn is skipped.
    std::vector<Ref<Component>> list;
    for (auto& c : g->components())
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) list.emplace_back(c.get());
    for (auto& c : list)
        if (c) f(*dynamic_cast<T*>(c.get()));
}

// Sizes bottom-up: children first, then the elements on the object. Only subtrees under layout
// elements matter, so others are not entered.
void CalculateInputs(RectTransform* rect, bool horizontal) {
    GameObject* g = rect->gameObject();
    if (!g->activeInHierarchy() || !HasEnabled<ILayoutElement>(g)) return;
    for (auto& ch : g->children())
        if (ch->IsAlive() && ch->activeInHierarchy())
            if (auto* crt = ch->rectTransform()) CalculateInputs(crt, horizontal);
    ForEnabled<ILayoutElement>(g, [&](ILayoutElement& e) {
        horizontal ? e.CalculateLayoutInputHorizontal() : e.CalculateLayoutInputVertical();
    });
}

// Sizes top-down: self controllers (fitters) before groups, then the children.
void SetLayout(RectTransform* rect, bool horizontal) {
    GameObject* g = rect->gameObject();
    // A child without an enabled controller ends the descent, even if a group sits below it. The
    // climb in MarkLayoutForRebuild stops at such an object too, so that group is queued as a root
    // of its own.
    if (!g->activeInHierarchy() || !HasEnabled<ILayoutController>(g)) return;
    auto apply = [&](ILayoutController& c) { horizontal ? c.SetLayoutHorizontal() : c.SetLayoutVertical(); };
    ForEnabled<ILayoutSelfController>(g, apply);
    // Self controllers are ILayoutControllers as well, so this second sweep meets them again; the
    // cast keeps them from being applied twice.
    ForEnabled<ILayoutController>(g, [&](ILayoutController& c) {
        if (!dynamic_cast<ILayoutSelfController*>(&c)) apply(c);
    });
    for (auto& ch : g->children())
        if (ch->IsAlive() && ch->activeInHierarchy())
            if (auto* crt = ch->rectTransform()) SetLayout(crt, horizontal);
}

// Counts the object itself: 1 for an object without a parent, 3 for its grandchild.
int DepthOf(const GameObject* g) {
    int d = 0;
    for (; g; g = g->parent()) ++d;
    return d;
}
}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!(rect && rect->IsAlive()) || !rect->gameObject()->activeInHierarchy()) return;
    // The root is the topmost of a chain of layout groups above the rect.
    GameObject* root = rect->gameObject();
    // The chain must be unbroken. With group A over group B over a label, marking the label queues
    // A; if B has no enabled group, the climb ends at the label.
    for (GameObject* p = root->parent(); p && p->rectTransform() && HasEnabled<ILayoutGroup>(p);
         p = p->parent())
        root = p;
    // With no group directly above and no controller of its own, a pass from here would set
    // nothing.
    if (root == rect->gameObject() && !HasEnabled<ILayoutController>(root)) return;
    RectTransform* rt = root->rectTransform();
    for (auto& r : Pending())
        if (r.raw() == rt && r.alive()) return;
    Pending().emplace_back(rt);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!(rect && rect->IsAlive())) return;
    // A throw skips the remaining steps for this root only, so the other roots in RebuildPending
    // still get their turn.
    try {
        CalculateInputs(rect, true);
        SetLayout(rect, true);
        CalculateInputs(rect, false);
        SetLayout(rect, false);
    } catch (const std::exception& e) {
        Log::Error(Str("layout of ", rect->name(), " failed: ", e.what()));
    }
}

void LayoutRebuilder::RebuildPending() {
    // Layout can mark more layout (a fitter resizing a parent group's child); a few rounds settle it.
    for (int round = 0; round < 4 && !Pending().empty(); ++round) {
        // Taking the whole queue lets marks made during this round collect in an empty list for
        // the next one. Marks left after the fourth round stay queued for the next call.
        auto queue = std::move(Pending());
        Pending().clear();
        std::vector<std::pair<int, RectTransform*>> roots;
        for (auto& r : queue)
            if (RectTransform* rt = r.get()) roots.push_back({DepthOf(rt->gameObject()), rt});
        // A root at depth 1 runs before one at depth 3, so the deeper one sees sizes its ancestors
        // have already set. Equal depths keep the order they were marked in.
        std::stable_sort(roots.begin(), roots.end(), [](auto& a, auto& b) { return a.first < b.first; });
        // Laying out one root may destroy another, so the raw pointers go back into Refs that are
        // tested just before use.
        std::vector<Ref<RectTransform>> alive;
        for (auto& [d, rt] : roots) alive.emplace_back(rt);
        for (auto& rt : alive)
            if (rt) ForceRebuildLayoutImmediate(rt.get());
    }
    // What layout itself changed is not news to the watchers.
    for (Component* c : Watched()) {
        if (auto* g = dynamic_cast<LayoutGroup*>(c))
            g->lastSignature = g->LayoutSignature();
        else if (auto* f = dynamic_cast<ContentSizeFitter*>(c))
            f->lastSignature = f->LayoutSignature();
    }
}

size_t LayoutRebuilder::pendingCount() {
    return Pending().size();
}
void LayoutRebuilder::ClearPending() {
    Pending().clear();
}

void LayoutRebuilder::Watch(Component* c) {
    auto& w = Watched();
    if (std::find(w.begin(), w.end(), c) == w.end()) w.push_back(c);
}

void LayoutRebuilder::Unwatch(Component* c) {
    auto& w = Watched();
    w.erase(std::remove(w.begin(), w.end(), c), w.end());
}

// The new signature is not stored here, so a second call before RebuildPending marks the same
// rects again; the duplicate test in MarkLayoutForRebuild absorbs that. Watch and Unwatch must not
// run during this loop, as they change the list it walks.
void LayoutRebuilder::CheckWatched() {
    for (Component* c : Watched()) {
        uint64_t sig;
        RectTransform* rt;
        if (auto* g = dynamic_cast<LayoutGroup*>(c)) {
            sig = g->LayoutSignature();
            if (sig == g->lastSignature) continue;
            rt = g->rectTransform();
        } else if (auto* f = dynamic_cast<ContentSizeFitter*>(c)) {
            sig = f->LayoutSignature();
            if (sig == f->lastSignature) continue;
            rt = f->rectTransform();
        } else {
            continue;
        }
        MarkLayoutForRebuild(rt);
    }
}

}  // namespace Engine

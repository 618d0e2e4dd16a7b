/*
 * Folds the enabled groups on an object and its ancestors into one alpha, one interaction flag and
 * one raycast flag. Each group registers with a shared owner index for its whole life, and the
 * queries consult that index first to avoid looking through components where no group can be.
 * Results are not cached, so each query climbs the parent chain again.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/ComponentOwners.h"

namespace Engine {

namespace {
ComponentOwners& Owners() {
    static auto* owners = new ComponentOwners;  // outlives groups destroyed at exit
    return *owners;
}
}  // namespace

CanvasGroup::CanvasGroup() {
    Owners().Add(this);
}

CanvasGroup::~CanvasGroup() {
    Owners().Remove(this);
}

void CanvasGroup::Reflect(FieldVisitor& v) {
    v.Field("alpha", m_Alpha);
    v.Field("interactable", m_Interactable);
    v.Field("blocksRaycasts", m_BlocksRaycasts);
    v.Field("ignoreParentGroups", m_IgnoreParentGroups);
    // Reading writes the field directly, past the clamp in SetAlpha; a stored 1.5 becomes 1 here.
    if (v.reading()) m_Alpha = Mathf::Clamp01(m_Alpha);
}

void CanvasGroup::OnEnable() {
    CanvasTree::BumpGeneration();
}
void CanvasGroup::OnDisable() {
    CanvasTree::BumpGeneration();
}

namespace {
// Visits the enabled groups from `go` upwards until one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* go, F&& f) {
    ComponentOwners& owners = Owners();
    if (owners.none()) return;
    for (const GameObject* g = go; g; g = g->parent()) {
        if (!owners.MayCarry(g)) continue;
        bool stop = false;
        for (auto& c : g->components())
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->isActiveAndEnabled()) {
                f(*group);
                // Tested only after the object's whole component list, so every enabled group on
                // that object counts, whatever their order.
                stop = stop || group->ignoreParentGroups();
            }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::CombinedAlpha(const GameObject* go) {
    // Starts from the neutral value: no groups gives 1, and 0.5 under 0.5 gives 0.25.
    float a = 1.0f;
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.interactable(); });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts(); });
    return ok;
}

}  // namespace Engine

/*
 * Start collects the enabled renderers, and Refresh and ManualDepth then run them through
 * AutoSorting, which hands their orders to Rank and writes the answers back. Before Start the list
 * is empty, so a refresh only updates the base depth.
 */
#include "ui/effects/UIEffectDepth.h"

#include <algorithm>
#include <numeric>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/world/WorldRenderer.h"

namespace DrelkGame {

namespace {

std::vector<Engine::Ref<Engine::WorldRenderer>> ActiveRenderers(Engine::Component& c) {
    std::vector<Engine::Ref<Engine::WorldRenderer>> out;
    for (Engine::WorldRenderer* r : c.GetComponentsInChildren<Engine::WorldRenderer>(false))
        if (r->enabled()) out.emplace_back(r);
    return out;
}

Engine::Canvas* EnclosingCanvas(Engine::GameObject* go) {
    for (Engine::GameObject* g = go->parent(); g; g = g->parent())
        if (auto* c = g->GetComponent<Engine::Canvas>()) return c;
    return nullptr;
}

}  // namespace

void UIEffectDepth::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("m_ManualDepth", m_ManualDepth);
}

void UIEffectDepth::Start() {
    m_Renderers = ActiveRenderers(*this);
    Refresh();
}

void UIEffectDepth::Refresh() {
    // Without a canvas above, the base depth keeps its last value, which may come from
    // SetBaseDepth.
    if (Engine::Canvas* canvas = EnclosingCanvas(gameObject())) m_BaseDepth = canvas->sortingOrder();
    AutoSorting();
}

void UIEffectDepth::ManualDepth(int manualDepth) {
    m_ManualDepth = manualDepth;
    AutoSorting();
}

// Equal orders share one rank and gaps are closed. With orders {-3, 0, 2, 2}, pivot 1 and base
// 100, the shifted values are {-4, -1, 1, 1}, the distinct ones {-4, -1, 1}, and the result is
// {98, 99, 101, 101}.
std::vector<int> UIEffectDepth::Rank(const std::vector<int>& orders, int manualDepth, int base) {
    std::vector<int> shifted(orders.size());
    for (size_t i = 0; i < orders.size(); ++i) shifted[i] = orders[i] - manualDepth;
    std::vector<int> distinct = shifted;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    int below =
        static_cast<int>(std::count_if(distinct.begin(), distinct.end(), [](int o) { return o < 0; }));
    std::vector<int> value(distinct.size());
    int above = 1;
    // Negative groups count up to base - 1 and the rest start at base + 1, so `base` itself is
    // never given out.
    for (size_t g = 0; g < distinct.size(); ++g) value[g] = distinct[g] < 0 ? base - below-- : base + above++;
    std::vector<int> out(orders.size());
    for (size_t i = 0; i < orders.size(); ++i)
        out[i] = value[std::lower_bound(distinct.begin(), distinct.end(), shifted[i]) - distinct.begin()];
    return out;
}

void UIEffectDepth::AutoSorting() {
    // Empty references are left out of both lists together, so index i means the same renderer in
    // `live`, `orders` and `ranked`.
    std::vector<Engine::WorldRenderer*> live;
    std::vector<int> orders;
    for (auto& r : m_Renderers)
        if (r) {
            live.push_back(r.get());
            orders.push_back(r->sortingOrder());
        }
    const std::vector<int> ranked = Rank(orders, m_ManualDepth, m_BaseDepth);
    for (size_t i = 0; i < live.size(); ++i) live[i]->SetSortingOrder(ranked[i]);
}

}  // namespace DrelkGame

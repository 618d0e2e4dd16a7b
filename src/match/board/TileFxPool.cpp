/*
 * Lends out effect objects and keeps returned ones inactive in one idle list per kind, so that
 * they are used again. Take pops an idle object or has Make build one, resets it and switches it
 * on; Return switches it off and files it by the kind in its TileFx. A fish trail carries a
 * GoldTrail, which feeds its line renderer with the object's recent positions while it is enabled.
 */
#include "match/board/TileFxPool.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Gradient.h"
#include "engine/time/Time.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace DrelkGame {

namespace {

Engine::Ref<TileFxPool>& InstanceRef() {
    static Engine::Ref<TileFxPool> instance;
    return instance;
}

// Indexed by Kind in both directions, by KindOf and by Make, so the order here has to follow the
// enum.
constexpr const char* kNames[] = {"matchExplosion", "fishExplosion1", "fishExplosion2", "fishExplosion3",
                                  "fishExplosion4", "fishTrailFx",    "fishHandleFx"};
constexpr int kFxOrder = 6000;  // above every tile

}  // namespace

TileFxPool* TileFxPool::Instance() {
    return InstanceRef().get();
}

bool TileFxPool::KindOf(const std::string& name, Kind& kind) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (name == kNames[i]) {
            kind = static_cast<Kind>(i);
            return true;
        }
    return false;
}

void TileFxPool::Awake() {
    InstanceRef() = Engine::Ref<TileFxPool>(this);
}

void TileFxPool::OnDestroy() {
    // A newer pool's Awake may have replaced this one; its reference must not be cleared.
    if (InstanceRef().get() == this) InstanceRef() = nullptr;
}

Engine::GameObject* TileFxPool::Make(Kind kind) {
    Engine::GameObject* go = Engine::GameObject::Create(kNames[static_cast<size_t>(kind)], transform());
    go->AddComponent<TileFx>()->kind = kind;
    if (kind == Kind::FishTrail) {
        auto* line = go->AddComponent<Engine::LineRenderer>();
        line->SetSpriteRef("atlas/MatchFx/sparkle");
        line->startWidth = 0.55f;
        line->endWidth = 0.05f;
        line->SetColorGradient(Engine::Gradient({{{1.0f, 0.86f, 0.35f, 1}, 0}, {{1.0f, 0.97f, 0.8f, 1}, 1}},
                                                {{0.9f, 0}, {0.0f, 1}}));
        line->SetSortingOrder(kFxOrder - 1);
        go->AddComponent<GoldTrail>();
        return go;
    }
    auto* r = go->AddComponent<Engine::SpriteRenderer>();
    r->SetSpriteRef(kind == Kind::MatchExplosion ? "atlas/MatchFx/sparkle" : "atlas/MatchFx/star");
    r->SetSortingOrder(kFxOrder);
    return go;
}

Engine::GameObject* TileFxPool::Take(Kind kind, Engine::Transform* parent) {
    auto& idle = m_Idle[static_cast<size_t>(kind)];
    Engine::GameObject* go = nullptr;
    // An idle entry whose object is gone gives null and is dropped; the loop then tries the next
    // one.
    while (!go && !idle.empty()) {
        go = idle.back().get();
        idle.pop_back();
    }
    if (!go) go = Make(kind);
    go->transform()->SetParent(parent ? parent : transform(), false);
    go->transform()->SetLocalPosition({0, 0, 0});
    go->transform()->SetLocalScale({1, 1, 1});
    if (auto* r = go->GetComponent<Engine::SpriteRenderer>()) r->SetColor({1, 1, 1, 1});
    // Switched on last, so that OnEnable of a reused object finds it already in its new place.
    go->SetActive(true);
    return go;
}

void TileFxPool::Return(Engine::GameObject* obj) {
    auto* fx = obj ? obj->GetComponent<TileFx>() : nullptr;
    if (!fx) return;
    obj->SetActive(false);
    obj->transform()->SetParent(transform(), false);
    auto& idle = m_Idle[static_cast<size_t>(fx->kind)];
    // Returned twice, an object would sit in the list twice and be lent to two users at once.
    const bool held = std::any_of(idle.begin(), idle.end(),
                                  [obj](const Engine::Ref<Engine::GameObject>& r) { return r.get() == obj; });
    if (!held) idle.emplace_back(obj);
}

void GoldTrail::OnEnable() {
    m_Since = 0;
    // A trail taken again starts at its new place, not across the board from its last flight.
    if (auto* line = GetComponent<Engine::LineRenderer>()) line->SetPositions({});
}

void GoldTrail::Update() {
    auto* line = GetComponent<Engine::LineRenderer>();
    if (!line) return;
    m_Since += Engine::Time::deltaTime();
    // An empty line gets its first point at once; after that a point is added once kStep has
    // passed.
    if (m_Since < kStep && line->positionCount() > 0) return;
    m_Since = 0;
    std::vector<Engine::Vector3> points = line->positions();
    Engine::Vector3 at = transform()->position();
    at.z -= 0.5f;
    // Newest first: the line's start, wide and nearly opaque, stays at the object, and resize cuts
    // the oldest points off the end.
    points.insert(points.begin(), at);
    if (points.size() > static_cast<size_t>(kPoints)) points.resize(kPoints);
    line->SetPositions(std::move(points));
}

}  // namespace DrelkGame

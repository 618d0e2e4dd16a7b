/*
 * Answers point, shape and ray queries over the enabled 2D colliders and reports trigger contacts
 * to handlers. Colliders enter and leave one shared list through Register and Unregister, and the
 * first Register hooks Simulate into the physics phase of the frame. Queries filter that list by
 * layer mask and trigger setting, then sort the hits topmost first. Simulate finds the pairs
 * touching now, compares them with the stored contacts and sends exits, then enters, then stays.
 * Handlers may change the list and the contacts during any dispatch, so that code works on copies
 * and looks contacts up again.
 */
#include "engine/world/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/world/Collider2D.h"
#include "engine/world/TriggerHandler2D.h"
#include "engine/world/WorldRenderer.h"

namespace Engine {

namespace {
// Holds Refs, so a destroyed collider reads as null instead of dangling. Simulate puts the
// collider with the lower sequence in `a`, and its handlers are called first.
struct Contact {
    Ref<Collider2D> a, b;
};
using PairKey = std::pair<int64_t, int64_t>;

// `colliders` owns nothing; Unregister and Forget take pointers out. `contacts` holds the pairs in
// touch as last reported, and `hook` stays at -1 until Register adds Simulate.
struct World {
    std::vector<Collider2D*> colliders;
    std::map<PairKey, Contact> contacts;
    int hook = -1;
};
World& W() {
    static World w;
    return w;
}

// Puts the lower sequence first so a pair has one key whichever way round it is met: 7 and 3 give
// {3, 7}.
PairKey KeyOf(Collider2D* a, Collider2D* b) {
    return a->sequence() < b->sequence() ? PairKey{a->sequence(), b->sequence()}
                                         : PairKey{b->sequence(), a->sequence()};
}

// A collider without an object counts as layer 0. The range check keeps the shift valid, and mask
// -1 accepts all 32 layers.
bool InMask(const Collider2D* c, int mask) {
    int layer = c->gameObject() ? c->gameObject()->layer() : 0;
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u);
}

bool Queryable(const Collider2D* c, int mask) {
    return c->isActiveAndEnabled() && InMask(c, mask) && (Physics2D::queriesHitTriggers() || !c->isTrigger());
}

enum class Kind { Enter, Stay, Exit };

// Calls the handlers on `self`'s object about `other`. Handlers may destroy or disable anything.
void Dispatch(const Ref<Collider2D>& selfRef, const Ref<Collider2D>& otherRef, Kind kind) {
    Collider2D* self = selfRef.get();
    if (!self) return;
    GameObject* go = self->gameObject();
    if (!(go && go->IsAlive()) || !go->activeInHierarchy()) return;
    // Gathers the handlers before calling any, since a handler may add or remove components and
    // upset a walk over the object's own list.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (c->IsAlive() && c->enabled() && dynamic_cast<ITriggerHandler2D*>(c.get()))
            targets.emplace_back(c.get());
    for (auto& t : targets) {
        Component* c = t.get();
        // An earlier handler in this loop may have destroyed or disabled this one.
        if (!c || !c->enabled()) continue;
        auto* h = dynamic_cast<ITriggerHandler2D*>(c);
        Collider2D* o = otherRef.get();  // null once an earlier handler destroyed it
        // One handler's exception is logged and the next still runs; otherwise it would cut short
        // the whole physics step.
        try {
            switch (kind) {
                case Kind::Enter:
                    h->OnTriggerEnter2D(o);
                    break;
                case Kind::Stay:
                    h->OnTriggerStay2D(o);
                    break;
                case Kind::Exit:
                    h->OnTriggerExit2D(o);
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error(Str("trigger handler on ", go->name(), " failed: ", e.what()));
        }
    }
}

// Exits go to both sides whatever happens; an enter or stay stops when the first side's handlers
// ended the contact.
void DispatchBoth(const Contact& c, Kind kind, const PairKey* liveKey = nullptr) {
    // Copies: a handler may end the contact and with it `c`.
    Ref<Collider2D> a = c.a, b = c.b;
    Dispatch(a, b, kind);
    // Exits pass no key, because their contact has already left the map.
    if (liveKey && !W().contacts.count(*liveKey)) return;
    Dispatch(b, a, kind);
}

struct Ranked {
    Collider2D* c;
    SortKey key;
    float z;
};
// The larger sort key comes first, then the smaller z, then the collider created later. Sequences
// differ between colliders, so the order has no ties.
bool TopmostFirst(const Ranked& a, const Ranked& b) {
    if (!(a.key == b.key)) return b.key < a.key;
    if (a.z != b.z) return a.z < b.z;
    return a.c->sequence() > b.c->sequence();
}
Ranked Rank(Collider2D* c) {
    return {c, TopSortKeyOf(c->gameObject()), c->transform() ? c->transform()->position().z : 0.0f};
}

// With pointQuery set only `point` is tested and `shape` is ignored; otherwise it is the other way
// round.
std::vector<Collider2D*> Overlapping(const Shape2D& shape, int mask, bool pointQuery, Vector2 point) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : W().colliders) {
        if (!Queryable(c, mask)) continue;
        Shape2D s = c->WorldShape();
        bool hit = pointQuery ? s.Contains(point) : s.Overlaps(shape);
        if (hit) out.push_back(c);
    }
    Physics2D::SortTopmostFirst(out);
    return out;
}
}  // namespace

Transform* RaycastHit2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

void Physics2D::SortTopmostFirst(std::vector<Collider2D*>& colliders) {
    std::vector<Ranked> r;
    r.reserve(colliders.size());
    // Ranks are worked out once per collider, not again in each comparison of the sort.
    for (Collider2D* c : colliders) r.push_back(Rank(c));
    std::sort(r.begin(), r.end(), TopmostFirst);
    for (size_t i = 0; i < r.size(); ++i) colliders[i] = r[i].c;
}

std::vector<Collider2D*> Physics2D::AllColliders() {
    std::vector<Collider2D*> out;
    for (Collider2D* c : W().colliders)
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

size_t Physics2D::contactCount() {
    return W().contacts.size();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int mask) {
    return Overlapping({}, mask, true, point);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int mask) {
    auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

// Turns the half-size corners by the angle in degrees, counterclockwise, then moves them to the
// centre. Size (4, 2) at 90 degrees takes corner (2, 1) to (-1, 2).
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int mask) {
    float rad = angle * Mathf::Deg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    Vector2 h = size * 0.5f, pts[4];
    Vector2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i)
        pts[i] = point + Vector2(local[i].x * cs - local[i].y * sn, local[i].x * sn + local[i].y * cs);
    return Overlapping(Shape2D::Polygon(pts, 4), mask, false, {});
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int mask) {
    auto all = OverlapBoxAll(point, size, angle, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int mask) {
    return Overlapping(Shape2D::Circle(point, radius), mask, false, {});
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int mask) {
    auto all = OverlapCircleAll(point, radius, mask);
    return all.empty() ? nullptr : all.front();
}

// Hits come nearest first, and topmost first at equal distance. Raycast takes the front one, or an
// empty hit when there is none.
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int mask) {
    std::vector<RaycastHit2D> hits;
    Vector2 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0 || distance == 0) {
        // A cast that goes nowhere reports every collider holding the origin.
        for (Collider2D* c : OverlapPointAll(origin, mask)) {
            RaycastHit2D h;
            h.collider = c;
            h.point = origin;
            hits.push_back(h);
        }
        return hits;
    }
    // A negative length is cast as length 0.
    float maxD = distance < 0 ? 0.0f : distance;
    std::vector<std::pair<Ranked, RaycastHit2D>> found;
    for (Collider2D* c : W().colliders) {
        if (!Queryable(c, mask)) continue;
        float d;
        Vector2 n;
        if (!c->WorldShape().Raycast(origin, dir, maxD, d, n)) continue;
        RaycastHit2D h;
        h.collider = c;
        h.distance = d;
        h.point = origin + dir * d;
        h.normal = n;
        // A hit at 3 on a cast of length 12 gives 0.25. An endless cast has no meaningful fraction
        // and gives 0.
        h.fraction = std::isfinite(maxD) && maxD > 0 ? d / maxD : 0.0f;
        found.push_back({Rank(c), h});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.second.distance != b.second.distance) return a.second.distance < b.second.distance;
        return TopmostFirst(a.first, b.first);
    });
    for (auto& f : found) hits.push_back(f.second);
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int mask) {
    auto all = RaycastAll(origin, direction, distance, mask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

// Registering twice leaves one entry, so a collider is never paired with itself.
void Physics2D::Register(Collider2D* c) {
    auto& w = W();
    if (std::find(w.colliders.begin(), w.colliders.end(), c) == w.colliders.end()) w.colliders.push_back(c);
    if (w.hook < 0) w.hook = Runtime::AddHook(FramePhase::Physics, &Physics2D::Simulate);
}

void Physics2D::Unregister(Collider2D* c) {
    auto& w = W();
    w.colliders.erase(std::remove(w.colliders.begin(), w.colliders.end(), c), w.colliders.end());
    // Ended contacts are collected and erased first and the handlers called last, since a handler
    // may come back into Register or Unregister and change both containers.
    std::vector<Contact> ended;
    for (auto it = w.contacts.begin(); it != w.contacts.end();) {
        if (it->second.a.raw() == c || it->second.b.raw() == c) {
            ended.push_back(it->second);
            it = w.contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& e : ended) DispatchBoth(e, Kind::Exit);
}

// Called from the collider's destructor, so contacts are dropped without exit calls: handlers must
// not be handed an object that is going away.
void Physics2D::Forget(Collider2D* c) {
    auto& w = W();
    w.colliders.erase(std::remove(w.colliders.begin(), w.colliders.end(), c), w.colliders.end());
    for (auto it = w.contacts.begin(); it != w.contacts.end();)
        it = (it->second.a.raw() == c || it->second.b.raw() == c) ? w.contacts.erase(it) : std::next(it);
}

void Physics2D::Simulate() {
    auto& w = W();
    // Only a trigger makes contacts: with none on and none still in touch there is nothing to find
    // (a board of plain colliders, there for taps, costs nothing each step).
    if (w.contacts.empty() && std::none_of(w.colliders.begin(), w.colliders.end(), [](Collider2D* c) {
            return c->isTrigger() && c->isActiveAndEnabled();
        }))
        return;
    struct Item {
        Collider2D* c;
        Shape2D shape;
    };
    // Each world shape is built once per step and reused for all the pairs it is tested in.
    std::vector<Item> items;
    for (Collider2D* c : w.colliders)
        if (c->isActiveAndEnabled()) items.push_back({c, c->WorldShape()});
    // Sweep along x: only boxes whose x ranges meet are tested.
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.shape.aabb.xMin() < b.shape.aabb.xMin(); });
    std::map<PairKey, Contact> current;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& a = items[i];
        // Items are sorted by left edge, so the first one starting past a's right edge ends the
        // search. If a spans 0 to 2 and the next start at 1, 2 and 3, the third stops it.
        for (size_t j = i + 1; j < items.size() && items[j].shape.aabb.xMin() <= a.shape.aabb.xMax(); ++j) {
            const Item& b = items[j];
            if (!a.c->isTrigger() && !b.c->isTrigger()) continue;
            // Colliders on the same object make no contact with each other.
            if (a.c->gameObject() == b.c->gameObject()) continue;
            // Cheap test on the y ranges before the exact shape test; boxes that just touch go on
            // to it.
            if (b.shape.aabb.yMin() > a.shape.aabb.yMax() || a.shape.aabb.yMin() > b.shape.aabb.yMax())
                continue;
            if (!a.shape.Overlaps(b.shape)) continue;
            Collider2D* first = a.c->sequence() < b.c->sequence() ? a.c : b.c;
            Collider2D* second = first == a.c ? b.c : a.c;
            current.emplace(KeyOf(a.c, b.c), Contact{first, second});
        }
    }
    // All pairs are sorted into the three lists before any handler runs. Both maps are ordered by
    // key, so calls follow creation order and not the sweep's.
    std::vector<PairKey> exits, enters, stays;
    for (auto& [k, c] : w.contacts)
        if (!current.count(k)) exits.push_back(k);
    for (auto& [k, c] : current) (w.contacts.count(k) ? stays : enters).push_back(k);
    // Handlers may end contacts (by disabling colliders) while we walk; each dispatch re-checks.
    for (auto& k : exits) {
        auto it = w.contacts.find(k);
        // An earlier handler may have disabled a collider, in which case Unregister has already
        // sent this exit.
        if (it == w.contacts.end()) continue;
        Contact c = it->second;
        // Erased before the calls, so a handler that disables one of the two colliders can't cause
        // a second exit.
        w.contacts.erase(it);
        DispatchBoth(c, Kind::Exit);
    }
    for (auto& k : enters) {
        Contact c = current[k];
        // Earlier handlers may have destroyed or disabled either side since the sweep.
        if (!c.a || !c.b || !c.a->isActiveAndEnabled() || !c.b->isActiveAndEnabled()) continue;
        // Stored before the calls: a handler that disables a collider then makes Unregister find
        // the contact and send its exit, and DispatchBoth can see that it ended.
        w.contacts[k] = c;
        DispatchBoth(c, Kind::Enter, &k);
    }
    for (auto& k : stays) {
        auto it = w.contacts.find(k);
        if (it == w.contacts.end()) continue;
        Contact c = it->second;
        DispatchBoth(c, Kind::Stay, &k);
    }
}

}  // namespace Engine

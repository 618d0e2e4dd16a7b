#pragma once
// 2D queries and trigger contacts over the enabled colliders.
//
// Query order. Point and area queries, and ray casts of zero length or direction, list colliders
// topmost first, the way a player sees them:
//   1. the higher draw rank of the renderers on the collider's object (when it has none, on its
//      children): sorting layer value, then sorting order;
//   2. then the smaller z (nearer a camera looking along +z);
//   3. then the later created collider.
// Other ray casts list hits by distance, ties in the order above.
//
// Triggers. Every fixed physics step finds the pairs of colliders that share area where at least
// one is a trigger (colliders on the same object never pair). New pairs get OnTriggerEnter2D, pairs
// that go on OnTriggerStay2D (from the step after the enter), and ended pairs OnTriggerExit2D, on
// the ITriggerHandler2D components of both objects. In one step all exits come first, then enters,
// then stays, each in creation order of the pair. A collider that is disabled, deactivated or
// destroyed ends its contacts at once: the other object gets the exit (and its own object too while
// it is still active).
#include <limits>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

class Collider2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;  // distance / the cast's length (0 for unbounded casts)
    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

class Physics2D {
  public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Whether queries report trigger colliders (on by default).
    static bool queriesHitTriggers() { return s_QueriesHitTriggers; }
    static void SetQueriesHitTriggers(bool on) { s_QueriesHitTriggers = on; }

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
    // A box of `size` centred on `point`, turned by `angle` degrees.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask = AllLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = AllLayers);
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = AllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                int layerMask = AllLayers);

    // One trigger step now (the physics hook runs it every fixed step).
    static void Simulate();
    // Enabled colliders on active objects, in the order they were enabled.
    static std::vector<Collider2D*> AllColliders();
    // Puts colliders in query order (topmost first).
    static void SortTopmostFirst(std::vector<Collider2D*>& colliders);
    static size_t contactCount();

    // Internal: colliders enter and leave the world.
    static void Register(Collider2D* c);
    static void Unregister(Collider2D* c);
    static void Forget(Collider2D* c);

  private:
    static inline bool s_QueriesHitTriggers = true;
};

}  // namespace Engine

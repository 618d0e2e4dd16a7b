#pragma once
// World-space collider shapes in the xy plane (z is ignored): a convex polygon (a transformed box)
// or a circle. Point tests include the outline; two shapes overlap only when they share area, so
// shapes that merely touch along an edge do not count.
#include "engine/math/Vector.h"

namespace Engine {

struct Shape2D {
    enum class Kind { Polygon, Circle };
    Kind kind = Kind::Polygon;
    Vector2 points[4];  // polygon corners, counter-clockwise
    int count = 0;
    Vector2 center;  // circle
    float radius = 0;
    Rect aabb;

    static Shape2D Polygon(const Vector2* pts, int n);
    static Shape2D Circle(Vector2 c, float r);

    bool Contains(Vector2 p) const;
    bool Overlaps(const Shape2D& other) const;
    // The entry distance of a ray (unit direction) within maxDistance; a ray starting inside hits at
    // distance 0 with the normal facing back along the ray.
    bool Raycast(Vector2 origin, Vector2 dir, float maxDistance, float& distance, Vector2& normal) const;
};

}  // namespace Engine

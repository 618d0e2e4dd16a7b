/*
 * Builds world-space polygons and circles and answers point, overlap and ray tests on them.
 * Polygon and Circle prepare the data the tests rely on: counter-clockwise corners, a non-negative
 * radius and a bounding box. Overlaps picks a method by the two kinds, and both Overlaps and
 * Raycast use Contains for the case of a point already inside. Small tolerances make point tests
 * lean towards a hit and area tests lean towards a miss.
 */
#include "engine/world/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {
constexpr float kEps = 1e-6f;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

void Project(const Shape2D& s, Vector2 axis, float& lo, float& hi) {
    if (s.kind == Shape2D::Kind::Circle) {
        float c = Vector2::Dot(s.center, axis), r = s.radius * axis.magnitude();
        lo = c - r, hi = c + r;
        return;
    }
    lo = hi = Vector2::Dot(s.points[0], axis);
    for (int i = 1; i < s.count; ++i) {
        float d = Vector2::Dot(s.points[i], axis);
        lo = std::min(lo, d), hi = std::max(hi, d);
    }
}

bool SeparatedOn(const Shape2D& a, const Shape2D& b, Vector2 axis) {
    float len = axis.magnitude();
    // Two equal corners give an edge of no length, whose axis can prove nothing.
    if (len < 1e-12f) return false;
    axis = axis / len;
    float a0, a1, b0, b1;
    Project(a, axis, a0, a1);
    Project(b, axis, b0, b1);
    // The tolerance grows with the coordinates, as float rounding does. Touching counts as
    // separated: spans 0..1 and 1..2 give 1 <= 1 + 0.000002.
    float tol = kEps * std::max({1.0f, std::fabs(a0), std::fabs(a1), std::fabs(b0), std::fabs(b1)});
    return a1 <= b0 + tol || b1 <= a0 + tol;
}

// Clamps p onto each edge and keeps the nearest result. The answer lies on the outline even when p
// is inside, so Overlaps tests Contains first.
Vector2 ClosestOnPolygon(const Shape2D& s, Vector2 p) {
    Vector2 best = s.points[0];
    float bestD = std::numeric_limits<float>::max();
    for (int i = 0; i < s.count; ++i) {
        Vector2 a = s.points[i], b = s.points[(i + 1) % s.count];
        Vector2 ab = b - a;
        float l2 = ab.sqrMagnitude();
        float t = l2 > 0 ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / l2) : 0.0f;
        Vector2 q = a + ab * t;
        float d = (p - q).sqrMagnitude();
        if (d < bestD) bestD = d, best = q;
    }
    return best;
}
}  // namespace

Shape2D Shape2D::Polygon(const Vector2* pts, int n) {
    Shape2D s;
    s.kind = Kind::Polygon;
    s.count = std::clamp(n, 0, 4);
    for (int i = 0; i < s.count; ++i) s.points[i] = pts[i];
    // A mirrored transform turns the corners clockwise; keep them counter-clockwise.
    float area = 0;
    // The sum is twice the signed area: (0,0), (0,1), (1,1), (1,0) gives -2 and is reversed.
    // Contains and Raycast take their inside from this order.
    for (int i = 0; i < s.count; ++i) area += Cross(s.points[i], s.points[(i + 1) % s.count]);
    if (area < 0) std::reverse(s.points, s.points + s.count);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < s.count; ++i) {
        x0 = std::min(x0, s.points[i].x), y0 = std::min(y0, s.points[i].y);
        x1 = std::max(x1, s.points[i].x), y1 = std::max(y1, s.points[i].y);
    }
    // With no corners the limits are still inverted, so an empty rectangle is used.
    s.aabb = s.count ? Rect::MinMax(x0, y0, x1, y1) : Rect{};
    return s;
}

Shape2D Shape2D::Circle(Vector2 c, float r) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = c;
    s.radius = std::fabs(r);
    s.aabb = Rect::MinMax(c.x - s.radius, c.y - s.radius, c.x + s.radius, c.y + s.radius);
    return s;
}

bool Shape2D::Contains(Vector2 p) const {
    if (kind == Kind::Circle) return (p - center).sqrMagnitude() <= radius * radius * (1 + kEps) + kEps;
    if (count < 3) return false;
    for (int i = 0; i < count; ++i) {
        Vector2 a = points[i], b = points[(i + 1) % count];
        float scale = std::max(1.0f, (b - a).magnitude());
        // The cross product is the distance from the edge times its length, so scaling by length
        // keeps the slack near 1e-6 units on edges longer than 1.
        if (Cross(b - a, p - a) < -kEps * scale) return false;
    }
    return true;
}

bool Shape2D::Overlaps(const Shape2D& o) const {
    if (kind == Kind::Circle && o.kind == Kind::Circle) {
        float r = radius + o.radius;
        return (center - o.center).sqrMagnitude() < r * r * (1 - kEps);
    }
    // Swapped so the polygon is `this`; two circles were handled above, so this recurses once at
    // most.
    if (kind == Kind::Circle) return o.Overlaps(*this);
    if (count < 3) return false;
    if (o.kind == Kind::Circle) {
        // Without this, the centre test below would report a circle of no area.
        if (o.radius <= 0) return false;
        if (Contains(o.center)) return true;
        Vector2 q = ClosestOnPolygon(*this, o.center);
        return (q - o.center).sqrMagnitude() < o.radius * o.radius * (1 - kEps);
    }
    if (o.count < 3) return false;
    // Convex polygons are apart exactly when some edge normal of either one separates them, so
    // both sets of edges are tried.
    for (const Shape2D* s : {this, &o})
        for (int i = 0; i < s->count; ++i) {
            Vector2 e = s->points[(i + 1) % s->count] - s->points[i];
            if (SeparatedOn(*this, o, {-e.y, e.x})) return false;
        }
    return true;
}

bool Shape2D::Raycast(Vector2 origin, Vector2 dir, float maxDistance, float& distance,
                      Vector2& normal) const {
    if (Contains(origin)) {
        distance = 0;
        normal = -dir;
        return true;
    }
    if (kind == Kind::Circle) {
        Vector2 m = origin - center;
        float b = Vector2::Dot(m, dir), c = m.sqrMagnitude() - radius * radius;
        float disc = b * b - c;
        if (disc < 0) return false;
        // The nearer root of t*t + 2bt + c = 0, which needs a unit `dir`. From (-3,0) along +x to
        // a unit circle at the origin: b = -3, c = 8, disc = 1, t = 2.
        float t = -b - std::sqrt(disc);
        if (t < 0 || t > maxDistance) return false;
        distance = t;
        normal = (origin + dir * t - center).normalized();
        return true;
    }
    if (count < 3) return false;
    // Clip the ray against each edge's half-plane.
    float tEnter = 0, tExit = maxDistance;
    Vector2 enterNormal;
    for (int i = 0; i < count; ++i) {
        Vector2 a = points[i], b = points[(i + 1) % count];
        Vector2 e = b - a;
        Vector2 n = Vector2(e.y, -e.x).normalized();  // outward for counter-clockwise corners
        float denom = Vector2::Dot(n, dir), dist = Vector2::Dot(n, origin - a);
        if (std::fabs(denom) < 1e-12f) {
            if (dist > 0) return false;
            continue;
        }
        float t = -dist / denom;
        // Edges the ray faces push the entry later, the others pull the exit earlier, and a hit
        // needs entry <= exit. From (-3,0) along +x, a square from -1 to 1 is entered at 2 and
        // left at 4.
        if (denom < 0) {
            if (t > tEnter) tEnter = t, enterNormal = n;
        } else {
            tExit = std::min(tExit, t);
        }
        if (tEnter > tExit) return false;
    }
    distance = tEnter;
    normal = enterNormal;
    return true;
}

}  // namespace Engine

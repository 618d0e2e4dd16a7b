/*
 * Builds tweens that move, scale, rotate, punch, shake or send a transform along a path. Each
 * public function rejects a null transform with a warning and an empty Tween, then wraps the
 * transform's accessors in a getter and a setter. Tweens towards a fixed end value go through
 * Drive or Tween::ToRotation. Motions computed relative to the start value go through Offset,
 * which takes an evaluate function and, for shakes and paths, a prepare function that fills data
 * shared with it. The lambdas hold a bare transform pointer, so the transform is also set as the
 * tween's target.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/tween/TweenCore.h"

namespace Engine::Tweens {

namespace {

// Takes a void pointer so that it needs no transform type. It tests the pointer once, when the
// tween is built, not on later steps.
bool Check(const void* t, const char* what) {
    if (!t) Log::Warning(Str("tween: ", what, " of a null transform"));
    return t != nullptr;
}

template <class T>
Tween Drive(Transform* t, std::function<T()> get, std::function<void(T)> set, T end, float duration,
            bool snapping) {
    Tween tw = Tween::To(std::move(get), std::move(set), end, duration);
    tw.SetTarget(t);
    // Set only on request, so that without it the tween keeps whatever snapping setting Tween::To
    // gave it.
    if (snapping) tw.SetSnapping(true);
    return tw;
}

// `evaluate` receives the start value, the eased progress and the linear progress, in that order,
// and returns the value to set. `prepare` receives the start value and builds what `evaluate`
// needs. With `linear` the tween default ease is replaced by a plain one, for motions that shape
// their own fall-off.
template <class T>
Tween Offset(Transform* t, float duration, std::function<T()> get, std::function<void(T)> set,
             std::function<T(const T&, double, double)> evaluate, std::function<void(const T&)> prepare = {},
             bool linear = false) {
    auto c = std::make_shared<detail::OffsetTweener<T>>();
    c->getter = std::move(get);
    c->setter = std::move(set);
    c->evaluate = std::move(evaluate);
    c->prepare = std::move(prepare);
    // Negative and NaN durations become 0.
    c->duration = duration > 0 ? duration : 0.0;
    if (linear) c->ease = detail::EaseSpec{};
    // The core is moved away here, so its fields have to be filled in first.
    Tween tw = detail::Launch(std::move(c));
    tw.SetTarget(t);
    return tw;
}

// Axis k of a vector (0 x, 1 y, 2 z).
float& Axis(Vector3& v, int k) {
    return k == 0 ? v.x : (k == 1 ? v.y : v.z);
}

// The setter reads the whole vector again on each step and replaces one component. That lets MoveX
// and MoveY run on the same transform together; a vector remembered from the start would undo the
// other tween's axis.
Tween MoveAxis(Transform* t, int k, float to, float duration, bool snapping, bool local) {
    return Drive<float>(
        t,
        [t, k, local] {
            Vector3 p = local ? t->localPosition() : t->position();
            return Axis(p, k);
        },
        [t, k, local](float v) {
            Vector3 p = local ? t->localPosition() : t->position();
            Axis(p, k) = v;
            local ? t->SetLocalPosition(p) : t->SetPosition(p);
        },
        to, duration, snapping);
}

// Like MoveAxis, rereads the scale on each step so that tweens on the other axes keep their
// progress.
Tween ScaleAxis(Transform* t, int k, float to, float duration) {
    return Drive<float>(
        t,
        [t, k] {
            Vector3 s = t->localScale();
            return Axis(s, k);
        },
        [t, k](float v) {
            Vector3 s = t->localScale();
            Axis(s, k) = v;
            t->SetLocalScale(s);
        },
        to, duration, false);
}

// Offset of a punch at linear progress u: out to `punch`, then shrinking swings.
Vector3 PunchOffset(Vector3 punch, double u, int vibrato, float elasticity) {
    // `vibrato` counts half swings over the whole punch, and at least one is made. With 10 of
    // them, u = 0.05 is the first peak, at 0.95 of the punch, and u = 0.15 is the first swing
    // back, at 0.85 of it for elasticity 1.
    double wave = std::sin(Mathf::PI * std::max(vibrato, 1) * u);
    // Elasticity scales the backward swings alone: at 0 the value returns to the start but does
    // not go past it.
    if (wave < 0) wave *= Mathf::Clamp01(elasticity);
    // The factor 1 - u is 0 at the end, so the value lands on the start again whatever the wave is
    // doing.
    return punch * static_cast<float>((1.0 - u) * wave);
}

// Shake points: 0, then random offsets, then 0 again.
std::vector<Vector3> ShakePoints(float duration, Vector3 strength, int vibrato, float randomness,
                                 bool fadeOut) {
    // Here `vibrato` is a rate per second: 10 over 0.5 seconds makes 5 segments and 6 points. At
    // least 2 segments are needed to have one point between the two resting ends.
    const int n = std::max(2, static_cast<int>(std::max(vibrato, 1) * duration));
    std::vector<Vector3> pts(static_cast<size_t>(n) + 1);
    // Limits random directions to the axes that have some strength, so that a shake on x and y
    // does not spend its length on z.
    const Vector3 mask{strength.x != 0 ? 1.0f : 0.0f, strength.y != 0 ? 1.0f : 0.0f,
                       strength.z != 0 ? 1.0f : 0.0f};
    // Without any strength there is no direction to choose, and the points all stay at rest.
    if (mask.sqrMagnitude() == 0) return pts;
    auto randomDir = [&] {
        // A direction that is nearly perpendicular to the allowed axes almost vanishes under the
        // mask and cannot be normalized reliably. The number of tries is bounded, with the mask
        // itself as the fallback direction.
        for (int i = 0; i < 16; ++i) {
            Vector3 v = Vector3::Scale(Random::onUnitSphere(), mask);
            if (v.sqrMagnitude() > 1e-4f) return v.normalized();
        }
        return mask.normalized();
    };
    Vector3 dir = randomDir();
    for (int k = 1; k < n; ++k) {
        // Falls in even steps: with 5 segments the inner points get 0.8, 0.6, 0.4 and 0.2 of the
        // strength.
        float fade = fadeOut ? static_cast<float>(n - k) / static_cast<float>(n) : 1.0f;
        pts[static_cast<size_t>(k)] = Vector3::Scale(dir, strength) * fade;
        // Next: back the other way, turned by up to `randomness` degrees.
        float a = Random::Range(-randomness, randomness) * Mathf::Deg2Rad;
        Vector3 turn = randomDir();
        // Removes the part of `turn` that lies along `dir`, leaving a sideways direction to swing
        // towards.
        Vector3 perp = turn - dir * Vector3::Dot(turn, dir);
        // With a single active axis there is no sideways direction, so the shake can only flip or
        // keep its sign. A randomness of up to 90 degrees flips it at each point; larger values
        // sometimes keep it.
        if (perp.sqrMagnitude() < 1e-6f)
            dir = std::cos(a) >= 0 ? -dir : dir;
        else
            dir = (-dir * std::cos(a) + perp.normalized() * std::sin(a)).normalized();
    }
    return pts;
}

// Needs at least two points, so the points must have been prepared before the first call. Six
// points at e = 0.5 give seg = 2.5, halfway between points 2 and 3.
Vector3 AlongPoints(const std::vector<Vector3>& pts, double e) {
    double seg = std::clamp(e, 0.0, 1.0) * static_cast<double>(pts.size() - 1);
    // At e = 1 the index would be the last point, which has no successor; the cap selects the last
    // segment at its full length instead.
    size_t i = std::min(static_cast<size_t>(seg), pts.size() - 2);
    return Vector3::LerpUnclamped(pts[i], pts[i + 1], static_cast<float>(seg - static_cast<double>(i)));
}

Tween Shake(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
            std::function<Vector3()> get, std::function<void(Vector3)> set) {
    // Both lambdas need the same list: `prepare` fills it and `evaluate` reads it. Filling it
    // there rather than here means the random points are drawn when the tween is prepared, not
    // when it is created.
    auto pts = std::make_shared<std::vector<Vector3>>();
    return Offset<Vector3>(
        t, duration, std::move(get), std::move(set),
        [pts](const Vector3& start, double e, double) { return start + AlongPoints(*pts, e); },
        [=](const Vector3&) { *pts = ShakePoints(duration, strength, vibrato, randomness, fadeOut); }, true);
}

// The same scheme as Shake, with the points read as Euler angles. The offset is multiplied onto
// the start rotation from the right, and the order matters because quaternion products do not
// commute.
Tween ShakeRotationImpl(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                        bool fadeOut) {
    auto pts = std::make_shared<std::vector<Vector3>>();
    return Offset<Quaternion>(
        t, duration, [t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
        [pts](const Quaternion& start, double e, double) {
            return start * Quaternion::Euler(AlongPoints(*pts, e));
        },
        [=](const Quaternion&) { *pts = ShakePoints(duration, strength, vibrato, randomness, fadeOut); },
        true);
}

Tween JumpImpl(Transform* t, Vector3 end, float power, int jumps, float duration, bool local) {
    // Zero or negative jump counts are played as one jump.
    const int n = std::max(jumps, 1);
    return Offset<Vector3>(
        t, duration, [t, local] { return local ? t->localPosition() : t->position(); },
        [t, local](Vector3 p) { local ? t->SetLocalPosition(p) : t->SetPosition(p); },
        [=](const Vector3& start, double e, double u) {
            Vector3 p = Vector3::LerpUnclamped(start, end, static_cast<float>(e));
            // The fraction of the current hop, taken from linear progress so that hops take equal
            // time even when the ease bends the travel. With 2 jumps, u = 0.25 gives 0.5, the top
            // of the first hop, and u = 0.5 gives 0, a landing.
            double f = u * n - std::floor(u * n);
            if (u >= 1.0) f = 0;
            // 4f(1 - f) is a parabola that is 0 at both ends of a hop and 1 in the middle, so
            // `power` is the height above the straight line to the end.
            p.y += power * static_cast<float>(4.0 * f * (1.0 - f));
            return p;
        });
}

// Cubic between p1 and p2, with p0 and p3 shaping the tangents. It gives p1 at t = 0 and p2 at t =
// 1, so the curve passes through the control points and neighbouring pieces meet.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// A polyline with its running length, so that progress is measured by distance and widely spaced
// waypoints do not speed up the motion. Both vectors have the same size, and `distance` starts at
// 0 and does not decrease.
struct PathData {
    std::vector<Vector3> points;
    std::vector<double> distance;  // along the path to each point

    // The start position becomes the first control point, so the waypoints need not contain it.
    // Old points are cleared, which makes a repeated call rebuild the path.
    void Build(const Vector3& start, const std::vector<Vector3>& waypoints, PathType type, int resolution) {
        std::vector<Vector3> ctrl{start};
        ctrl.insert(ctrl.end(), waypoints.begin(), waypoints.end());
        points.clear();
        // With fewer than three control points the path is a single line or a point, so there is
        // nothing to curve.
        if (type == PathType::Linear || ctrl.size() < 3) {
            points = ctrl;
        } else {
            const int res = std::max(resolution, 1);
            const size_t n = ctrl.size();
            points.push_back(ctrl[0]);
            for (size_t i = 0; i + 1 < n; ++i) {
                // The first and last pieces lack an outer neighbour and use their own end point in
                // its place.
                Vector3 p0 = ctrl[i == 0 ? 0 : i - 1], p3 = ctrl[std::min(i + 2, n - 1)];
                // Starts at 1 because the previous piece already added the shared point. Three
                // waypoints at resolution 10 give 3 * 10 + 1 = 31 points.
                for (int s = 1; s <= res; ++s)
                    points.push_back(CatmullRom(p0, ctrl[i], ctrl[i + 1], p3, static_cast<float>(s) / res));
            }
        }
        distance.assign(points.size(), 0.0);
        for (size_t i = 1; i < points.size(); ++i)
            distance[i] = distance[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    }

    // Eased progress beyond 0..1 (back, elastic) carries on along the end segments.
    Vector3 At(double e) const {
        // A path without waypoints, or with all points in one place, has no length to travel and
        // stays on its last point.
        if (points.size() < 2 || distance.back() <= 0) return points.empty() ? Vector3{} : points.back();
        double d = e * distance.back();
        size_t i =
            static_cast<size_t>(std::upper_bound(distance.begin(), distance.end(), d) - distance.begin());
        // Selects the segment that ends at point i. Progress below 0 yields index 0 and progress
        // from 1 on yields the size, so both are pulled to the nearest end segment. With distances
        // 0, 2, 5 and e = 1.2, d is 6, i is 2 and u is 4/3, a third of a segment past the end.
        i = std::clamp<size_t>(i, 1, points.size() - 1);
        while (i > 1 && distance[i] == distance[i - 1]) --i;  // skip repeated points
        double len = distance[i] - distance[i - 1];
        // The length is still 0 when the first two points coincide, since the loop stops at 1; u =
        // 1 then avoids a division by zero and gives that shared point.
        float u = len > 0 ? static_cast<float>((d - distance[i - 1]) / len) : 1.0f;
        return Vector3::LerpUnclamped(points[i - 1], points[i], u);
    }
};

Tween PathImpl(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution,
               bool local) {
    // Shared between the two lambdas below: the path is built from the start value in `prepare`,
    // and `evaluate` ignores its own start argument because the points already contain it.
    auto path = std::make_shared<PathData>();
    return Offset<Vector3>(
        t, duration, [t, local] { return local ? t->localPosition() : t->position(); },
        [t, local](Vector3 p) { local ? t->SetLocalPosition(p) : t->SetPosition(p); },
        [path](const Vector3&, double e, double) { return path->At(e); },
        [path, wp = std::move(waypoints), type, resolution](const Vector3& start) {
            path->Build(start, wp, type, resolution);
        });
}

}  // namespace

Tween Move(Transform* t, Vector3 to, float duration, bool snapping) {
    if (!Check(t, "Move")) return {};
    return Drive<Vector3>(
        t, [t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, to, duration, snapping);
}
// The single-axis moves here work on the world position, so under a rotated parent several local
// components may change.
Tween MoveX(Transform* t, float to, float d, bool s) {
    return Check(t, "MoveX") ? MoveAxis(t, 0, to, d, s, false) : Tween();
}
Tween MoveY(Transform* t, float to, float d, bool s) {
    return Check(t, "MoveY") ? MoveAxis(t, 1, to, d, s, false) : Tween();
}
Tween MoveZ(Transform* t, float to, float d, bool s) {
    return Check(t, "MoveZ") ? MoveAxis(t, 2, to, d, s, false) : Tween();
}

Tween LocalMove(Transform* t, Vector3 to, float duration, bool snapping) {
    if (!Check(t, "LocalMove")) return {};
    return Drive<Vector3>(
        t, [t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, to, duration,
        snapping);
}
// The last argument selects the local position for both reading and writing, so the value is
// relative to the parent.
Tween LocalMoveX(Transform* t, float to, float d, bool s) {
    return Check(t, "LocalMoveX") ? MoveAxis(t, 0, to, d, s, true) : Tween();
}
Tween LocalMoveY(Transform* t, float to, float d, bool s) {
    return Check(t, "LocalMoveY") ? MoveAxis(t, 1, to, d, s, true) : Tween();
}
Tween LocalMoveZ(Transform* t, float to, float d, bool s) {
    return Check(t, "LocalMoveZ") ? MoveAxis(t, 2, to, d, s, true) : Tween();
}

Tween Scale(Transform* t, Vector3 to, float duration) {
    if (!Check(t, "Scale")) return {};
    return Drive<Vector3>(
        t, [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, to, duration, false);
}
// Every axis heads for the same value, so a scale that is uneven at the start ends up uniform. The
// null check is left to the vector overload.
Tween Scale(Transform* t, float to, float duration) {
    return Scale(t, Vector3{to, to, to}, duration);
}
Tween ScaleX(Transform* t, float to, float d) {
    return Check(t, "ScaleX") ? ScaleAxis(t, 0, to, d) : Tween();
}
Tween ScaleY(Transform* t, float to, float d) {
    return Check(t, "ScaleY") ? ScaleAxis(t, 1, to, d) : Tween();
}
Tween ScaleZ(Transform* t, float to, float d) {
    return Check(t, "ScaleZ") ? ScaleAxis(t, 2, to, d) : Tween();
}

Tween Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    if (!Check(t, "Rotate")) return {};
    // Goes through ToRotation rather than Drive, so the target has to be set here as well.
    return Tween::ToRotation([t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, euler,
                             duration, mode)
        .SetTarget(t);
}

Tween LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    if (!Check(t, "LocalRotate")) return {};
    return Tween::ToRotation([t] { return t->localRotation(); },
                             [t](Quaternion q) { t->SetLocalRotation(q); }, euler, duration, mode)
        .SetTarget(t);
}

Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "PunchPosition")) return {};
    // Nothing has to be prepared, hence the empty function. The linear ease makes e equal to
    // elapsed progress, which PunchOffset expects for evenly spaced swings.
    return Offset<Vector3>(
        t, duration, [t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); },
        [=](const Vector3& start, double e, double) {
            return start + PunchOffset(punch, e, vibrato, elasticity);
        },
        {}, true);
}

Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "PunchScale")) return {};
    return Offset<Vector3>(
        t, duration, [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); },
        [=](const Vector3& start, double e, double) {
            // The punch is added to the scale, not multiplied: from a scale of 2, a punch of 0.5
            // with vibrato 10 and elasticity 1 reaches 2.475 at progress 0.05.
            return start + PunchOffset(punch, e, vibrato, elasticity);
        },
        {}, true);
}

Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "PunchRotation")) return {};
    return Offset<Quaternion>(
        t, duration, [t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
        [=](const Quaternion& start, double e, double) {
            // The punch is read as Euler angles and applied on top of the start rotation; when the
            // offset is back at 0 the start rotation remains.
            return start * Quaternion::Euler(PunchOffset(punch, e, vibrato, elasticity));
        },
        {}, true);
}

Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    if (!Check(t, "ShakePosition")) return {};
    // Shakes the local position, so the object still follows a parent that moves meanwhile.
    return Shake(
        t, duration, strength, vibrato, randomness, fadeOut, [t] { return t->localPosition(); },
        [t](Vector3 p) { t->SetLocalPosition(p); });
}
Tween ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    // One number shakes all three axes, z included; use the vector overload to leave an axis
    // still.
    return ShakePosition(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                 bool fadeOut) {
    if (!Check(t, "ShakeScale")) return {};
    return Shake(
        t, duration, strength, vibrato, randomness, fadeOut, [t] { return t->localScale(); },
        [t](Vector3 s) { t->SetLocalScale(s); });
}
Tween ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    if (!Check(t, "ShakeRotation")) return {};
    return ShakeRotationImpl(t, duration, strength, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    return ShakeRotation(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

// `end` is a world position here and a local one in LocalJump, and the hop is added to y in that
// same space.
Tween Jump(Transform* t, Vector3 end, float jumpPower, int jumps, float duration) {
    return Check(t, "Jump") ? JumpImpl(t, end, jumpPower, jumps, duration, false) : Tween();
}
Tween LocalJump(Transform* t, Vector3 end, float jumpPower, int jumps, float duration) {
    return Check(t, "LocalJump") ? JumpImpl(t, end, jumpPower, jumps, duration, true) : Tween();
}

// Waypoints are absolute world positions, not offsets from the start; LocalPath takes them in the
// parent's space.
Tween Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return Check(t, "Path") ? PathImpl(t, std::move(waypoints), duration, type, resolution, false) : Tween();
}
Tween LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return Check(t, "LocalPath") ? PathImpl(t, std::move(waypoints), duration, type, resolution, true)
                                 : Tween();
}

Tween AnchorPos(RectTransform* t, Vector2 to, float duration, bool snapping) {
    if (!Check(t, "AnchorPos")) return {};
    return Drive<Vector2>(
        t, [t] { return t->anchoredPosition(); }, [t](Vector2 p) { t->SetAnchoredPosition(p); }, to, duration,
        snapping);
}

Tween AnchorPosX(RectTransform* t, float to, float duration, bool snapping) {
    if (!Check(t, "AnchorPosX")) return {};
    return Drive<float>(
        t, [t] { return t->anchoredPosition().x; },
        [t](float x) {
            // Takes the current y on each step, so an AnchorPosY tween can run on the same rect at
            // the same time.
            t->SetAnchoredPosition({x, t->anchoredPosition().y});
        },
        to, duration, snapping);
}

Tween AnchorPosY(RectTransform* t, float to, float duration, bool snapping) {
    if (!Check(t, "AnchorPosY")) return {};
    return Drive<float>(
        t, [t] { return t->anchoredPosition().y; },
        [t](float y) {
            t->SetAnchoredPosition({t->anchoredPosition().x, y});
        },
        to, duration, snapping);
}

// Changes the size delta alone and does not write the anchored position.
Tween SizeDelta(RectTransform* t, Vector2 to, float duration, bool snapping) {
    if (!Check(t, "SizeDelta")) return {};
    return Drive<Vector2>(
        t, [t] { return t->sizeDelta(); }, [t](Vector2 s) { t->SetSizeDelta(s); }, to, duration, snapping);
}

}  // namespace Engine::Tweens

#pragma once
// Ready-made tweens of transforms and rect transforms. Each one targets its transform, so it stops
// when the object is destroyed and Tween::KillTarget(transform) finds it. A null transform gives a
// dead handle. Other folders add their own shortcuts (fades, fills) through Tween::To.
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

class Transform;
class RectTransform;

namespace Tweens {

enum class PathType : int { Linear = 0, CatmullRom = 1 };

// Position (world, or local to the parent).
Tween Move(Transform* t, Vector3 to, float duration, bool snapping = false);
Tween MoveX(Transform* t, float to, float duration, bool snapping = false);
Tween MoveY(Transform* t, float to, float duration, bool snapping = false);
Tween MoveZ(Transform* t, float to, float duration, bool snapping = false);
Tween LocalMove(Transform* t, Vector3 to, float duration, bool snapping = false);
Tween LocalMoveX(Transform* t, float to, float duration, bool snapping = false);
Tween LocalMoveY(Transform* t, float to, float duration, bool snapping = false);
Tween LocalMoveZ(Transform* t, float to, float duration, bool snapping = false);

// Local scale.
Tween Scale(Transform* t, Vector3 to, float duration);
Tween Scale(Transform* t, float to, float duration);
Tween ScaleX(Transform* t, float to, float duration);
Tween ScaleY(Transform* t, float to, float duration);
Tween ScaleZ(Transform* t, float to, float duration);

// Rotation to Euler angles in degrees (world, or local).
Tween Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);

// A push that swings back to where it started: out by `punch` (a rotation in degrees for
// PunchRotation), then `vibrato` swings shrinking to nothing; elasticity 0..1 scales the swings
// back past the start. Local values; linear unless an ease is set.
Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Random shaking that ends where it started: vibrato shakes a second, each up to `strength` per
// axis (degrees for ShakeRotation), each turned from the opposite of the last by up to
// `randomness` degrees (0: straight back and forth); fadeOut shrinks them towards the end. Axes
// with zero strength never move. Draws from the shared Random. Local values; linear by default.
Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakeScale(Transform* t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, float strength = 90.0f, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

// Hops to `end` in `jumps` arcs of height `jumpPower` (along y). The ease shapes the way over the
// ground; the arcs keep even timing.
Tween Jump(Transform* t, Vector3 end, float jumpPower, int jumps, float duration);
Tween LocalJump(Transform* t, Vector3 end, float jumpPower, int jumps, float duration);

// Along the waypoints, starting from where the transform is when the tween starts, at even speed.
// CatmullRom passes smoothly through every point, `resolution` samples a segment.
Tween Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
           int resolution = 10);
Tween LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                PathType type = PathType::Linear, int resolution = 10);

// Rect transforms.
Tween AnchorPos(RectTransform* t, Vector2 to, float duration, bool snapping = false);
Tween AnchorPosX(RectTransform* t, float to, float duration, bool snapping = false);
Tween AnchorPosY(RectTransform* t, float to, float duration, bool snapping = false);
Tween SizeDelta(RectTransform* t, Vector2 to, float duration, bool snapping = false);

}  // namespace Tweens
}  // namespace Engine

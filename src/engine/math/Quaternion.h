/*
 * Declares the quaternion and matrix types through which rotations, points and directions are
 * transformed. Both default to identity, so a fresh value changes nothing it is applied to.
 */
#pragma once
// Rotations and 4x4 affine matrices for transforms.
#include "engine/math/Vector.h"

namespace Engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Rotation by Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    Vector3 eulerAngles() const;
    Quaternion operator*(const Quaternion& q) const;
    Vector3 operator*(Vector3 v) const;
    // The conjugate, which equals the inverse only for a unit quaternion.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Tolerant comparison: unit rotations less than about 0.16 degrees apart count as equal. q and
    // -q compare unequal although they rotate alike, because their dot product is -1.
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 0.9999990f; }
};

struct Matrix4x4 {
    // Column-major: m[col][row].
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // Returns identity when the determinant is close to zero, so a caller can't tell that case
    // from a true identity inverse.
    Matrix4x4 inverse() const;
};

}  // namespace Engine

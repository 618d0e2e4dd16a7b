#pragma once
// A 3D affine map (3x3 linear part and a translation), the cheap form of a transform's matrix that
// the UI composes down the hierarchy. Canvases on the screen map their local units straight to
// screen pixels, so one of these per graphic is all drawing and hit testing need.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Engine {

struct Affine3 {
    // Row-major: p' = m[r][0..2] . p + m[r][3].
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static Affine3 Identity() { return {}; }
    static Affine3 TRS(Vector3 t, Quaternion q, Vector3 s) {
        Affine3 a;
        if (q.x == 0 && q.y == 0 && q.z == 0) {  // the common unrotated case
            a.m[0][0] = s.x, a.m[1][1] = s.y, a.m[2][2] = s.z;
        } else {
            float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
            float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
            float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
            float r[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                             {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                             {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
            for (int i = 0; i < 3; ++i)
                a.m[i][0] = r[i][0] * s.x, a.m[i][1] = r[i][1] * s.y, a.m[i][2] = r[i][2] * s.z;
        }
        a.m[0][3] = t.x, a.m[1][3] = t.y, a.m[2][3] = t.z;
        return a;
    }
    // this * TRS(t, q, s), without building the TRS first when there is no rotation (most UI).
    Affine3 TimesTRS(Vector3 t, Quaternion q, Vector3 s) const {
        if (q.x != 0 || q.y != 0 || q.z != 0) return *this * TRS(t, q, s);
        Affine3 a;
        for (int r = 0; r < 3; ++r) {
            const float* row = m[r];
            float* out = a.m[r];
            out[0] = row[0] * s.x;
            out[1] = row[1] * s.y;
            out[2] = row[2] * s.z;
            out[3] = row[0] * t.x + row[1] * t.y + row[2] * t.z + row[3];
        }
        return a;
    }
    // From a column-major 4x4 (the projective row is dropped).
    static Affine3 FromMatrix(const Matrix4x4& mm) {
        Affine3 a;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) a.m[r][c] = mm.m[c][r];
        return a;
    }
    Affine3 operator*(const Affine3& o) const {
        Affine3 a;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                a.m[r][c] = m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c];
            a.m[r][3] = m[r][0] * o.m[0][3] + m[r][1] * o.m[1][3] + m[r][2] * o.m[2][3] + m[r][3];
        }
        return a;
    }
    Vector3 Point(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    Vector2 PointXY(float x, float y) const {
        return {m[0][0] * x + m[0][1] * y + m[0][3], m[1][0] * x + m[1][1] * y + m[1][3]};
    }
    // The point of the local z = 0 plane that lands on `p` (x, y) when viewed straight down the z
    // axis; false when the plane is seen edge-on.
    bool InverseXY(Vector2 p, Vector2& local) const {
        float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
        if (det > -1e-12f && det < 1e-12f) return false;
        float dx = p.x - m[0][3], dy = p.y - m[1][3];
        local.x = (m[1][1] * dx - m[0][1] * dy) / det;
        local.y = (m[0][0] * dy - m[1][0] * dx) / det;
        return true;
    }
    // Turned away from the viewer (rotated half a turn about x or y).
    bool facesAway() const { return m[2][2] < 0; }
};

}  // namespace Engine

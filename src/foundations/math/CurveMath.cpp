/*
 * Builds flight paths as quadratic Bezier curves. GetArcPoints derives a control point from the
 * two ends, and GetCurvePoints then samples the curve at equal steps of t.
 */
#include "foundations/math/CurveMath.h"

namespace DrelkGame {

using Engine::Vector3;

Vector3 CurveMath::QuadraticBezier(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    float u = 1.0f - t;
    return (p0 * (u * u) + p1 * (2.0f * u * t)) + p2 * (t * t);
}

Vector3 CurveMath::GetArcControlPoint(Vector3 startPos, Vector3 endPos, float offset) {
    Vector3 d = endPos - startPos;
    // The double cross product is "up" without its part along d, scaled by d's squared length: d =
    // (3,0,0) gives (0,9,0). A vertical or zero d gives no direction, so the control point stays
    // at the midpoint.
    Vector3 n = Vector3::Cross(d, Vector3::Cross(Vector3::up(), d));
    float length = n.magnitude();
    n = length > 0.00001f ? n / length : Vector3::zero();
    return (startPos + endPos) * 0.5f + n * offset;
}

std::vector<Vector3> CurveMath::GetCurvePoints(Vector3 startPoint, Vector3 controlPoint, Vector3 endPoint,
                                               int segmentNum) {
    // With 0 segments the loop never runs, so nothing divides by zero.
    if (segmentNum < 0) segmentNum = 0;
    std::vector<Vector3> points(static_cast<size_t>(segmentNum) + 1);
    points[0] = startPoint;
    for (int i = 1; i <= segmentNum; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        points[static_cast<size_t>(i)] = QuadraticBezier(t, startPoint, controlPoint, endPoint);
    }
    return points;
}

std::vector<Vector3> CurveMath::GetArcPoints(Vector3 startPoint, Vector3 endPoint, int segmentNum) {
    return GetCurvePoints(startPoint, GetArcControlPoint(startPoint, endPoint, 3.0f), endPoint, segmentNum);
}

}  // namespace DrelkGame

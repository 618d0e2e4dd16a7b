#pragma once
// Quadratic Bezier points for flying objects: tiles into the slot bar, trails and particles
// along arcs between two points.
#include <vector>

#include "engine/math/Vector.h"

namespace DrelkGame {

class CurveMath {
  public:
    // The curve from p0 over the control point p1 to p2 at t (not clamped: outside 0..1 extrapolates).
    static Engine::Vector3 QuadraticBezier(float t, Engine::Vector3 p0, Engine::Vector3 p1,
                                           Engine::Vector3 p2);
    // The midpoint of the two points, moved `offset` along the part of "up" perpendicular to them.
    static Engine::Vector3 GetArcControlPoint(Engine::Vector3 startPos, Engine::Vector3 endPos, float offset);
    // segmentNum + 1 points; the first is startPoint exactly. A negative count gives the start only.
    static std::vector<Engine::Vector3> GetCurvePoints(Engine::Vector3 startPoint,
                                                       Engine::Vector3 controlPoint, Engine::Vector3 endPoint,
                                                       int segmentNum);
    // GetCurvePoints through the arc control point at offset 3.
    static std::vector<Engine::Vector3> GetArcPoints(Engine::Vector3 startPoint, Engine::Vector3 endPoint,
                                                     int segmentNum);
};

}  // namespace DrelkGame

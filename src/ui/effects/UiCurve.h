#pragma once
// An animation curve set on a template object: [[time, value], [time, value, inTangent,
// outTangent], ...]; anything else reads as no curve. Kept behind a pointer so that UI code
// need not pull in the curve header.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class AnimationCurve;
class FieldVisitor;
}  // namespace Engine

namespace DrelkGame {

class UiCurve {
  public:
    UiCurve();
    void Reflect(Engine::FieldVisitor& v, const char* name);
    // (time, value) pairs.
    void SetKeys(const std::vector<std::pair<float, float>>& keys);
    size_t keyCount() const;
    float lastTime() const;
    float Evaluate(float t) const;
    const Engine::AnimationCurve& curve() const { return *m_Curve; }

  private:
    std::shared_ptr<Engine::AnimationCurve> m_Curve;
};

}  // namespace DrelkGame

#pragma once
// What the tween components share: the common settings, start on enable (from the start value
// again), stop on disable without completing (the target keeps where the tween left it).
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tween.h"

namespace DrelkGame {

class TweenComponent : public Engine::MonoBehaviour {
  public:
    float duration = 2.0f;
    Engine::Ease ease = Engine::Ease::Linear;
    Engine::LoopType loopType = Engine::LoopType::Yoyo;
    int loops = -1;

    bool WantsUpdates() const override { return false; }
    void OnEnable() override {
        Stop();
        Play();
    }
    void OnDisable() override { Stop(); }

    virtual void Play() = 0;
    virtual void Stop() { m_Tween.Kill(false); }

  protected:
    void ReflectCommon(Engine::FieldVisitor& v);
    // The common settings on a fresh tween, kept as the running one.
    void Keep(Engine::Tween tween);
    Engine::Tween m_Tween;
};

}  // namespace DrelkGame

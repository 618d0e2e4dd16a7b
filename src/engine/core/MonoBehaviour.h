#pragma once
// Base of game scripts: a component that can run coroutines and delayed invokes. Coroutines stop
// when the object is deactivated or destroyed, or by handle; disabling the component alone does not
// stop them.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/coroutine/Coroutine.h"

namespace Engine {

class MonoBehaviour : public Component {
  public:
    ~MonoBehaviour() override;

    CoroutineHandle StartCoroutine(Coroutine co);
    void StopCoroutine(CoroutineHandle h);
    void StopAllCoroutines();
    size_t runningCoroutines() const;

    // Calls `action` after `delay` seconds of game time (and then every `repeat` seconds when
    // repeat > 0); cancelled by CancelInvoke, and, like coroutines, by deactivation.
    void Invoke(std::function<void()> action, float delay, float repeat = 0.0f);
    void CancelInvoke();
    // True while an invoke is still to run (a repeating one until cancelled).
    bool IsInvoking() const;

    void OnDeactivated() override;
    // The handles kept for CancelInvoke (finished ones are pruned at the next Invoke).
    size_t invokeHandlesForTest() const;

  private:
    std::vector<CoroutineHandle> m_Invokes;
};

}  // namespace Engine

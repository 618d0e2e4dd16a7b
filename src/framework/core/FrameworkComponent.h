#pragma once
// Base of every framework component. A component joins the Components lookup when it wakes and
// leaves it when destroyed, so game code finds each one by type without holding references.
// Subclasses that override Awake or OnDestroy call these first.
#include "engine/core/MonoBehaviour.h"

namespace Framework {

class FrameworkComponent : public Engine::MonoBehaviour {
  public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Framework

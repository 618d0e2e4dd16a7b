#pragma once
// The pooled root of a hair-dryer machine template (ids 6010 and 6011). Its drying animation and
// completion come with the decoration tasks.
#include "foundations/pool/ActivatablePoolPrefabBase.h"

namespace DrelkGame {

class DryMachine : public ActivatablePoolPrefabBase {
  public:
    DryMachine() = default;
};

}  // namespace DrelkGame

#pragma once
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

// Moves a node's top edge below the screen's top inset, or stretches it up into it.
class AdjustTopMargin : public Engine::MonoBehaviour {
  public:
    bool includeMarginTop = false;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Start() override;
};

}  // namespace DrelkGame

#pragma once
// The component on a UI group's object that turns the group's depth into sorting (the game's
// helper gives the group a canvas). The base only remembers the depth.
#include "engine/core/MonoBehaviour.h"

namespace Framework {

class UIGroupHelper : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    int Depth() const { return m_Depth; }
    // Called when the group is made and whenever its depth changes.
    virtual void SetDepth(int depth) { m_Depth = depth; }

  private:
    int m_Depth = 0;
};

}  // namespace Framework

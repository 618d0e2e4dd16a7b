#pragma once
// The game's UI group helper: each group gets a canvas sorting at its depth x 10000, so the forms
// of a deeper group always draw above those of a shallower one.
#include "framework/ui/UIGroupHelper.h"

namespace Engine {
class Canvas;
}

namespace DrelkGame {

class UGuiGroupHelper : public Framework::UIGroupHelper {
  public:
    static constexpr int DepthFactor = 10000;

    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void Start() override;
    void SetDepth(int depth) override;

    int GroupDepth() const { return m_Depth; }
    Engine::Canvas* CachedCanvas() const { return m_CachedCanvas; }

  private:
    void EnsureCanvas();

    int m_Depth = 0;
    Engine::Canvas* m_CachedCanvas = nullptr;
};

}  // namespace DrelkGame

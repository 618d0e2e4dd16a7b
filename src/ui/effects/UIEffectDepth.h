#pragma once
// Re-ranks the renderers of a particle effect into consecutive sorting orders around the nearest
// enclosing canvas, keeping their relative order: the ones below 0 (after the manual pivot) just
// under the canvas, the others just above it, none at the canvas's own order.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "shell/ui/IFormDepthRefresh.h"

namespace Engine {
class WorldRenderer;
}

namespace DrelkGame {

class UIEffectDepth : public Engine::MonoBehaviour, public IFormDepthRefresh {
  public:
    int m_ManualDepth = 0;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Start() override;

    void Refresh() override;
    void ManualDepth(int manualDepth);
    void AutoSorting();
    int baseDepth() const { return m_BaseDepth; }  // design name
    void SetBaseDepth(int depth) { m_BaseDepth = depth; }
    // The renderers it ranks (collected on its first frame).
    std::vector<Engine::Ref<Engine::WorldRenderer>>& renderers() { return m_Renderers; }  // design name

    // The ranking itself: new orders for `orders` around `base`.
    static std::vector<int> Rank(const std::vector<int>& orders, int manualDepth, int base);

  private:
    std::vector<Engine::Ref<Engine::WorldRenderer>> m_Renderers;
    int m_BaseDepth = 0;
};

}  // namespace DrelkGame

#pragma once
// Widens the cells of a scrolling grid so that they fill the available width: a fixed count a row,
// or the count that comes closest to square cells. Adapts each time it is enabled, once the
// layout has given it a width.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class ContentSizeAdapt : public Engine::MonoBehaviour {
  public:
    int LineCellCount = -1;  // design name
    bool AdaptWidth = true;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;

    // The cell width for the inner width W, spacing S and cell height H.
    static float CellWidth(float W, float S, float H, int lineCellCount);

  private:
    Engine::Coroutine Adapt();
};

}  // namespace DrelkGame

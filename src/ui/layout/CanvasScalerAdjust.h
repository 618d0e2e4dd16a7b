#pragma once
// Chooses how a canvas scales from the safe area's shape (by width on phones at most 1:2 wide, by
// height on wider screens) and can make room for the screen's top inset. Acts once, at start.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class CanvasScalerAdjust : public Engine::MonoBehaviour {
  public:
    // design names
    int defaultWidth = 1080;
    int defaultHeight = 2160;
    // Paths below this object; empty `canvasScaler` means the one on this object.
    std::string root;
    bool enableScreenMarginTop = false;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Start() override;
};

}  // namespace DrelkGame

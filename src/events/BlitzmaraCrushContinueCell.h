#pragma once
// The coin rush's cell of the continue pages: it only names its event; no page holds it yet.
#include <string>

#include "events/ActivityContinueCell.h"

namespace DrelkGame {

class BlitzmaraCrushContinueCell : public ActivityContinueCell {
  public:
    std::string itemNum = "Num";  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    void UpdateUI();
};

}  // namespace DrelkGame

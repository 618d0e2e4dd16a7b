#pragma once
// The piggy bank's cell of the continue pages: what one more win would add to the bank (the
// per-win amounts, not what the bank holds). Shown only while the bank exists.
#include <string>

#include "events/ActivityContinueCell.h"

namespace DrelkGame {

class PiggyBankContinueCell : public ActivityContinueCell {
  public:
    // Paths of the two texts below the cell.
    std::string coinText = "Coin";        // design name
    std::string diamondText = "Diamond";  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    void UpdateUI();
};

}  // namespace DrelkGame

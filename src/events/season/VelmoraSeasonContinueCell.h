#pragma once
// The season pass's cell of the continue pages: the crowns a win of the current level gives.
#include <string>

#include "events/ActivityContinueCell.h"

namespace DrelkGame {

class VelmoraSeasonContinueCell : public ActivityContinueCell {
  public:
    std::string txtNum = "Crowns";  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    void UpdateUI();
};

}  // namespace DrelkGame

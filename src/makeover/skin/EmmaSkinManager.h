#pragma once
// The composer of the second heroine's objects: it names character 2 at start-up.
#include "makeover/skin/MixAndMatchSkinBaseManager.h"

namespace DrelkGame {

class EmmaSkinManager : public MixAndMatchSkinBaseManager {
  protected:
    void StartUp() override { characterID = 2; }
};

}  // namespace DrelkGame

#pragma once

namespace DrelkGame {

// Whether the wardrobe's character cards show the characters' pictures.
class WardrobeFeatureSwitch {
  public:
    static bool IsEnabled() { return true; }
};

}  // namespace DrelkGame

#pragma once
// The pooled root of a character template: the home scene shows it, the tile game moves it to
// its own render layer. Skins and animation come with the dress-up screens.
#include "foundations/pool/ActivatablePoolPrefabBase.h"

namespace DrelkGame {

class DressUpCharacter : public ActivatablePoolPrefabBase {
  public:
    DressUpCharacter() = default;
};

}  // namespace DrelkGame

#pragma once
// Start-up hook of the themes: Init loads the tile theme and background records once the theme code exists;
// nothing to do yet.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class TileThemeManager : public Singleton<TileThemeManager> {
  public:
    void Init() {}
};

}  // namespace DrelkGame

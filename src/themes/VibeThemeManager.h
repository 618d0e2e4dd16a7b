#pragma once
// Start-up hook of the themes: Init loads the vibe theme records once the theme code exists; nothing to do
// yet.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class VibeThemeManager : public Singleton<VibeThemeManager> {
  public:
    void Init() {}
};

}  // namespace DrelkGame

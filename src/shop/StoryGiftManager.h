#pragma once
// The story gift offered after a chapter. No gift is configured until the shop code exists, so
// none is ever due.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class StoryGiftManager : public Singleton<StoryGiftManager> {
  public:
    void Init() {}
    void CheckOpenStoryGift() {}
};

}  // namespace DrelkGame

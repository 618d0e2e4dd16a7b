#pragma once
// The consecutive-success gift's count (0 to 3, "kConsecutiveSuccessCountKey" in the
// preferences) and its stage pictures. The gift opens only from level 999999999, so no level that
// play reaches shows it; every lost level sets the count back to 0.
#include <array>
#include <memory>
#include <string>

#include "foundations/singleton/LazySingleton.h"

namespace Engine {
class Sprite;
}

namespace DrelkGame {

class ConsecutiveWinManager : public LazySingleton<ConsecutiveWinManager> {
  public:
    static constexpr const char* kCountKey = "kConsecutiveSuccessCountKey";
    static constexpr const char* kLastShownKey = "veza_gift_success_progress";
    static constexpr int kTarget = 3;

    int GetSuccessCount() const;
    void AddSuccessCount(int value);
    void ResetSuccessCount();
    std::shared_ptr<Engine::Sprite> GetGiftSprite(int successCount) const;
    // The name of the stage picture GetGiftSprite gives.
    static const char* GiftSpriteName(int successCount);
    static bool IsOpenAtLevel(int level) { return level > 999999998; }

  private:
    friend class LazySingleton<ConsecutiveWinManager>;
    ConsecutiveWinManager();
    std::array<std::shared_ptr<Engine::Sprite>, 4> giftSprites;
};

}  // namespace DrelkGame

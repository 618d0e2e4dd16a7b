/*
 * Keeps the win count in the preferences, clamped to 0 through kTarget on each add, and maps a
 * count to one of four stage pictures fetched in the constructor.
 */
#include "events/consecutive/ConsecutiveWinManager.h"

#include <algorithm>

#include "engine/io/Preferences.h"
#include "foundations/resource/AtlasID.h"
#include "foundations/resource/SpriteAtlasManager.h"

namespace DrelkGame {

namespace {
constexpr const char* kGiftNames[4] = {"gift1", "gift2", "gift3", "gift4"};
}

ConsecutiveWinManager::ConsecutiveWinManager() {
    for (int i = 0; i < 4; ++i)
        giftSprites[i] = SpriteAtlasManager::Instance().GetSprite(AtlasID::AtlasTaskListIcon, kGiftNames[i]);
}

int ConsecutiveWinManager::GetSuccessCount() const {
    return Engine::Preferences::GetInt(kCountKey, 0);
}

void ConsecutiveWinManager::AddSuccessCount(int value) {
    // The sum is clamped before it is saved: a count of 2 plus 5 gives 7 and stores 3, and a
    // negative sum stores 0.
    const long sum = static_cast<long>(GetSuccessCount()) + value;
    Engine::Preferences::SetInt(kCountKey, static_cast<int>(std::clamp<long>(sum, 0, kTarget)));
    Engine::Preferences::Save();
}

void ConsecutiveWinManager::ResetSuccessCount() {
    Engine::Preferences::SetInt(kCountKey, 0);
    Engine::Preferences::Save();
}

// Count 1 gives "gift2" and 3 gives "gift4"; anything outside 1 to 3 gives "gift1". GetGiftSprite
// applies the same test, so name and picture agree.
const char* ConsecutiveWinManager::GiftSpriteName(int successCount) {
    return successCount >= 1 && successCount <= 3 ? kGiftNames[successCount] : kGiftNames[0];
}

std::shared_ptr<Engine::Sprite> ConsecutiveWinManager::GetGiftSprite(int successCount) const {
    return giftSprites[successCount >= 1 && successCount <= 3 ? successCount : 0];
}

}  // namespace DrelkGame

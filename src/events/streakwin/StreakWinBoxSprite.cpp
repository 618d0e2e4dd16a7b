/*
 * Loads a sprite by name synchronously through AssetUtility; it keeps no cache here.
 */
#include "events/streakwin/StreakWinBoxSprite.h"

#include "foundations/asset/AssetUtility.h"

namespace DrelkGame {

std::shared_ptr<Engine::Sprite> StreakWinBoxSprite::Get(const std::string& name) {
    return AssetUtility::LoadSpriteSync(name);
}

}  // namespace DrelkGame

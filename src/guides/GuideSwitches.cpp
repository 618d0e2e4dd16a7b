/*
 * Reads and writes the guide-block number directly in the preferences; a key not yet set reads as
 * 0.
 */
#include "guides/GuideSwitches.h"

#include "engine/io/Preferences.h"

namespace DrelkGame {

int GuideSwitches::GuideBlock() {
    return Engine::Preferences::GetInt(kGuideBlockKey, 0);
}

void GuideSwitches::SetGuideBlock(int value) {
    Engine::Preferences::SetInt(kGuideBlockKey, value);
}

}  // namespace DrelkGame

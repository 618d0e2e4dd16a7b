#pragma once
// A character with a ready-made dressed look, for test play and for foregrounds with a default skin.
#include <string>

#include "player/model/UserModel.h"

namespace DrelkGame {

class StoryCharacter;

struct UndertakeTestData {
    const StoryCharacter* character = nullptr;
    CharacterRef characterModel;
    std::string defaultSkin;
};

}  // namespace DrelkGame

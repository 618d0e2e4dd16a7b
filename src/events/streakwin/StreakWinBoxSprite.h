#pragma once
// The box pictures of the streak track by name ("StreakWin/box_1"): a picture under data/.
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace DrelkGame {

class StreakWinBoxSprite {
  public:
    static std::shared_ptr<Engine::Sprite> Get(const std::string& name);
};

}  // namespace DrelkGame

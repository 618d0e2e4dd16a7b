#pragma once
// The success cell's box picture by name ("WinStreak/ui_Pass_baoxiang_lan"): a picture under data/.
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

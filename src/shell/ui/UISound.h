#pragma once
// How forms play their UI sounds: by sound id through the framework's sound component. A player
// installed with SetPlayer takes the requests instead (tests listen this way).
#include <functional>

namespace DrelkGame {

class UISound {
  public:
    using Player = std::function<void(int soundId)>;
    static void SetPlayer(Player player);
    static void Play(int soundId);
};

}  // namespace DrelkGame

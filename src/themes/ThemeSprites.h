#pragma once
// The pictures of the theme records: a background's picture "Sprites/Tile/bg<id>" (the board, the
// background list and the reward dialog share it) and other whole pictures by path.
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace DrelkGame {

class ThemeSprites {
  public:
    static std::string BackgroundPath(int backgroundId) {
        return "Sprites/Tile/bg" + std::to_string(backgroundId);
    }
    // Null, with a log line, when the background has no picture: the reader draws nothing.
    static std::shared_ptr<Engine::Sprite> Background(int backgroundId);
    // A whole picture under the data folder (".png" tried first); null and logged when missing.
    static std::shared_ptr<Engine::Sprite> Picture(const std::string& path);
};

}  // namespace DrelkGame

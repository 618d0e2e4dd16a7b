#pragma once
// The picture of a collect step's reward, as the bar and the reward rows show it: a box picture
// ("FantasyPass/<name>", drawn in the season pass atlas) or the first reward's item icon, with the
// amount text ("x1" for a box) and the picture's side length for each of the two places.
#include <memory>
#include <string>

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace DrelkGame {

class CollectRewardSprite {
  public:
    // RewardIcon of the step, loaded; none (and a warning) when the picture does not load.
    static std::shared_ptr<Engine::Sprite> GetSprite(int level, bool& isBox);
    // "x1" for a box, else the amount text of the step's first reward; empty without rewards.
    static std::string AmountText(int level, bool isBox);
    // Shows the step's picture in `image` at `boxSide` or `itemSide`, its amount in `amount`.
    static void Show(int level, Engine::Image* image, Engine::Text* amount, float boxSide, float itemSide);
};

}  // namespace DrelkGame

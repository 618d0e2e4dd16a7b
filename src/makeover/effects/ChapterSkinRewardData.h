#pragma once
// One reward shown by a chapter reward cell: a skin the chapter unlocks, or (in the grid form of
// the chapter reward) its coins or its unlimited-lives time.
#include <cstdint>
#include <string>

namespace DrelkGame {

// Stored as int.
enum class ChapterRewardKind : int32_t {
    Coin = 0,
    Energy = 1,
    Skin = 2,
};

class ChapterSkinRewardData {
  public:
    // The sprite of the reward under "DressUp/" (a wardrobe item's sprite name for a skin).
    std::string imageName;
    // "+300" or "+20min" for coins and lives; empty for a skin.
    std::string amountText;
    int32_t count = 0;
    // The dialogs fly the images of Skin cells to the wardrobe button.
    ChapterRewardKind kind = ChapterRewardKind::Skin;
};

}  // namespace DrelkGame

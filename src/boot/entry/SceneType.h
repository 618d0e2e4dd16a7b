#pragma once
// Scene ids, as the scene table and the config's scene keys give them. 0 is "no scene yet".
#include <cstdint>

namespace DrelkGame {

enum class SceneType : int32_t {
    CircleScene = 1,
    DozevGameScene = 2,
    DressUpScene = 3,
    MakeUpScene = 4,
    StoryScene = 5,
    ChapterFinishScene = 6,
};

}  // namespace DrelkGame

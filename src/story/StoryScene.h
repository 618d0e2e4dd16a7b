#pragma once
// One scene: its background, music and talks.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace DrelkGame {

class StoryTalk;

class StoryScene {
  public:
    enum class StorySceneTransitionType { None = 0, BlackFade = 1, WhiteFade = 2 };
    enum class StoryBackgroundPosition { Left = 1, Right = 2, Middle = 3 };
    enum class UndertakeBgType { Ugui = 0, Object2D = 1 };
    struct UndertakeBgReplaceSkin {
        std::string originSkin;
        std::string replaceSkin;
    };

    static constexpr float BLACK_FADE_TIME = 0.6f;  // design name
    static constexpr float WHITE_FADE_TIME = 0.6f;  // design name

    std::string objectId;
    // Sprite key of the background picture.
    std::string background;
    Engine::Color backgroundColor{1, 1, 1, 1};
    // Audio asset id of the music; 0 for none.
    int32_t bgm = 0;
    StorySceneTransitionType transition = StorySceneTransitionType::None;
    // Null entries are authoring errors the part player reports.
    std::vector<const StoryTalk*> talks;
    bool hasCustomFirstTalkDelay = false;
    float customFirstTalkDelay = 0;
    bool needUndertakeBackground = false;
    UndertakeBgType undertakeBgType = UndertakeBgType::Ugui;
    std::string undertakeBgPrefab;
    StoryBackgroundPosition backgroundPosition = StoryBackgroundPosition::Middle;
    float backgroundOffsetRatio = 1;
    float backgroundScale = 1;
    Engine::Vector2 backgroundCoordinatePosition{0, 0};
    Engine::Vector2 backgroundPivot{0.5f, 0.5f};
    bool isPreviewForNewStory = false;
    std::vector<UndertakeBgReplaceSkin> undertakeBgReplaceSkins;
    std::vector<std::string> undertakeBgAdditionalSkins;
    bool blurBackground = false;
};

}  // namespace DrelkGame

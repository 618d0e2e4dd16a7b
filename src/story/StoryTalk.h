#pragma once
// One step of the story: what shows, what is said, the choices and where the story goes next.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "story/StoryButton.h"
#include "story/StoryDialog.h"
#include "story/StoryForeground.h"
#include "story/StoryRegionalLook.h"
#include "story/StorySelection.h"

namespace DrelkGame {

class StoryScene;
class StoryPendant;

class StoryTalk {
  public:
    enum class TalkPosition { Left = 0, Right = 1 };
    enum class TalkBackgroundPosition { Follow = 0, Left = 1, Right = 2, Middle = 3 };

    // The object's id in its story file.
    std::string objectId;
    std::optional<StoryForeground> foreground;
    TalkPosition position = TalkPosition::Left;
    std::optional<StoryDialog> dialog;
    std::vector<const StoryPendant*> pendantList;
    bool hasSelection = false;
    std::vector<StorySelection> selections;
    float selectionsOffsetY = 0;
    std::optional<StoryRegionalLook> regionalLook;
    TalkBackgroundPosition backgroundPosition = TalkBackgroundPosition::Follow;
    float backgroundOffsetRatio = 1;
    float backgroundScale = 1;
    Engine::Vector2 backgroundPivot{0.5f, 0.5f};
    bool hasCustomBackgroundMoveDuration = false;
    float backgroundMoveDuration = 0.2f;
    float backgroundMoveDelay = 0;
    std::optional<StoryButton> button;
    // Audio asset id; 0 for none.
    int32_t voice = 0;
    float voiceDelayTime = 0;
    bool isAutoEnd = false;
    float autoEndTime = 0;
    const StoryTalk* nextTalk = nullptr;
    bool isPreviewForNewStory = false;

    // Run time, written by the players.
    mutable const StoryScene* TheScene = nullptr;  // design name
    mutable bool Replay = false;                   // design name
};

}  // namespace DrelkGame

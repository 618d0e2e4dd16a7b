#pragma once
// What a talk says: the line, its bubble kind and its placement.
#include <cstdint>
#include <string>

#include "story/StoryLocalization.h"

namespace DrelkGame {

class StoryDialog {
  public:
    enum class StoryDialogType { Speaking = 0, Thinking = 1, Narrator = 2, None = 3, PhoneCall = 5 };
    enum class TapToContinueTipsType { TapToContinueTipsTypeIcon = 0, TapToContinueTipsTypeText = 1 };

    std::string text;
    int32_t textLocalizationId = 0;
    // Sprite keys; used only with changeDialogBackground.
    std::string dialogNameBgSprite;
    bool changeDialogBackground = false;
    std::string dialogBackgroundSprite;
    float delay = 0;
    StoryDialogType type = StoryDialogType::Speaking;
    float positionVerticalOffset = 0;
    TapToContinueTipsType tapToContinueTipsType = TapToContinueTipsType::TapToContinueTipsTypeIcon;

    std::string LocalizationText() const { return StoryLocalization::Text(text, textLocalizationId); }
};

}  // namespace DrelkGame

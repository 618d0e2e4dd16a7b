/*
 * Holds the look and caption of one button as plain data with defaults; the caption is resolved on
 * each call, so it is not stored here.
 */
#pragma once
// The continue button of a talk.
#include <cstdint>
#include <string>

#include "story/StoryLocalization.h"

namespace DrelkGame {

class StoryButton {
  public:
    bool show = false;
    std::string buttonText;
    int32_t btnTextLocalizationId = 0;
    float buttonWidth = 312;
    int32_t buttonTextSize = 20;
    float buttonOffsetY = -245;
    float showDelay = 0;

    std::string ButtonLocalizationText() const {
        return StoryLocalization::Text(buttonText, btnTextLocalizationId);
    }
};

}  // namespace DrelkGame

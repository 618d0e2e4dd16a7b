/*
 * Plain data that StorySelectionUI shows and hands back by pointer when the choice is taken, so it
 * must outlive the button's use of it.
 */
#pragma once
// One choice of a talk.
#include <cstdint>
#include <string>

#include "engine/ui/TextAnchor.h"
#include "story/StoryLocalization.h"

namespace DrelkGame {

class StoryTalk;

class StorySelection {
  public:
    int32_t id = 0;
    std::string text;
    Engine::TextAnchor textAnchor = Engine::TextAnchor::MiddleCenter;
    int32_t textLocalizationId = 0;
    int32_t coinCost = 0;
    int32_t diamondCost = 0;
    std::string selectionResultContent;
    int32_t selectionResultContentLocalizationId = 0;
    // StorySelectionUI gives the cell this width; 0 leaves the cell as it is.
    float width = 312;
    const StoryTalk* nextTalk = nullptr;

    std::string LocalizationText() const { return StoryLocalization::Text(text, textLocalizationId); }
};

}  // namespace DrelkGame

#pragma once
// The rule every localized text of the story data follows: a localization id above 0 is looked
// up under its decimal form, otherwise (or without a localization component) the raw text shows.
#include <cstdint>
#include <string>

namespace DrelkGame {

class StoryLocalization {
  public:
    static std::string Text(const std::string& raw, int32_t localizationId);
};

}  // namespace DrelkGame

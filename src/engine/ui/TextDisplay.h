#pragma once
// Anything that shows a text on screen (UI texts, rich texts, world texts) answers what it shows,
// so tools (the headless driver's tap-text and until-text, dump-tree) can find objects by text.
#include <string>

namespace Engine {

class ITextDisplay {
  public:
    virtual ~ITextDisplay() = default;
    // The text as the player reads it (markup removed).
    virtual std::string displayedText() const = 0;
};

}  // namespace Engine

#pragma once
// Driver commands of the guides: "guide on" / "guide off" (scripted runs start off), "guide block
// N" (the debug guide-block switch), "guide close" (the overlay), "guide status" (the packed status, the open
// step and its holes), and "guide ENTRY [ARG]", which calls a show entry by name (ShowTaskGuide1, ...,
// ShowWardrobeGuide2 ITEM, ShowFantasyPassStartGuide FORMID) so that every step can be reached.
#include <string>

namespace DrelkGame {

class GuideDebugCommands {
  public:
    // True when `command` was one of these; `reply` then says what happened.
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame

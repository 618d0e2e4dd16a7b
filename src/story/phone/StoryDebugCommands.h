#pragma once
// The story's debug text commands (the driver's "debug ..."):
//   "chapter N" plays chapter N as the story directory's replay does (the player's progress stays
//               as it is); a chapter without a story file is an error reply;
//   "story"     one JSON object: the chapter, scene and talk playing, the talk's screen kind and
//               the live overlays.
#include <string>

namespace DrelkGame {

class StoryDebugCommands {
  public:
    // False when the command is not one of these.
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame

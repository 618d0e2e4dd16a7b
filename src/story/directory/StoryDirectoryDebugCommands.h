#pragma once
// The story directory's debug text commands (the driver's "debug ..."):
//   "directory S"   opens the directory (form 10075) as source S opens it (1 home, 2 the story
//                   task of the current list, 3 the stories tab)
//   "directory"     one JSON object: the selected character, the shown chapter, the click
//                   blocker, each avatar and each chapter cell with its state
#include <string>

namespace DrelkGame {

class StoryDirectoryDebugCommands {
  public:
    // False when the command is not one of these.
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame

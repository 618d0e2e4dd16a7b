#pragma once
// The driver's way into the debug dialog, as a tester would use it, with the form closed:
//   debug order TEXT       runs the text command TEXT (addcoin:500)
//   debug op NAME [TEXT]   runs the named operation with TEXT in the order input (SkipLevel 12)
//   debug autostory        reports the automatic story test (running, step, finished)
// Each replies with the command log entries it wrote. With test mode off both are refused: the
// reply names the refusal and the handler answers false.
#include <string>

namespace DrelkGame {

class DebugToolCommands {
  public:
    // True when the command is one of these and ran; false with `reply` set when refused or bad;
    // false with `reply` empty when the command is not one of these.
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame

#pragma once
// The driver's "frame-time N [THREADS]": draws what the screen shows now N times into a frame of
// the display's size, as a fresh picture each time, and replies with the mean milliseconds per
// frame. The benchmarks read the home page's frame cost through it.
#include <string>

namespace DrelkGame::FrameTimeCommand {

// False when the command is not "frame-time".
bool Handle(const std::string& command, std::string& reply);

}  // namespace DrelkGame::FrameTimeCommand

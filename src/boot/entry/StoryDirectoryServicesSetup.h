#pragma once
namespace DrelkGame {
// Connects the story directory to the makeover's task list and chapter configurations.
void ConnectStoryDirectoryServices();
}  // namespace DrelkGame

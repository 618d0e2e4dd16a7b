#pragma once
// Connects the remote configuration (which sits low) to the story line and the ads it feeds, and
// the debug tools to the procedures above them.
namespace DrelkGame {

void ConnectRemoteConfig();

}  // namespace DrelkGame

#pragma once
// Connects the remote configuration (which sits low) to the story line and the ads it feeds.
namespace DrelkGame {

void ConnectRemoteConfig();

}  // namespace DrelkGame

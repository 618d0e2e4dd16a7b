#pragma once
namespace DrelkGame {

// Connects the level dialogs to the running tile game and the tile game's board to the dialogs,
// the level mapping, the match sounds and the reward flight layer. Done once at start-up.
void ConnectTileGameDialogs();

}  // namespace DrelkGame

#pragma once
namespace DrelkGame {

// Fills what the tile themes ask of the story directory, the shop and the tile game, and puts the
// stand-in store behind the purchase manager.
void ConnectTileThemeServices();

}  // namespace DrelkGame

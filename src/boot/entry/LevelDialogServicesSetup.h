#pragma once
namespace DrelkGame {

// Fills what the tile game's level dialogs ask of the VIP club, the shop and the timed events.
void ConnectLevelDialogServices();

}  // namespace DrelkGame

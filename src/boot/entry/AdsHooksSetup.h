#pragma once
namespace DrelkGame {

// Fills what the ads area asks of the shop, the VIP club and the tile themes.
void ConnectAds();

}  // namespace DrelkGame

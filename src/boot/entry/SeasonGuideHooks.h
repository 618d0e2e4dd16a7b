#pragma once
namespace DrelkGame {

// The season screen's steps of the new player guide.
void ConnectSeasonGuides();

}  // namespace DrelkGame

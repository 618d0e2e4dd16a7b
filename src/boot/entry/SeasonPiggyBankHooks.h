#pragma once
namespace DrelkGame {

// Wires the season pass and the piggy bank to the shop, the level dialogs, the continue pages and
// the level results.
void ConnectSeasonAndPiggyBank();
// A won level's crowns and bank fill, booked before the win's one write.
void BookSeasonAndPiggyBankWin(int level);
// A lost level: nothing booked waits for a success screen.
void ClearSeasonAndPiggyBankWin();

}  // namespace DrelkGame

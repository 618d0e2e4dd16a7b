#pragma once
// Open data of the coin rush win dialog (form 10193).
namespace DrelkGame {

class CoinRushWinParams {
  public:
    int playerNum = 0;  // design name
    int rewardNum = 0;  // design name
};

}  // namespace DrelkGame

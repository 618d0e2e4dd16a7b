#pragma once
// Open data of the race dialog (form 10190).
namespace DrelkGame {

class CoinRushDialogParams {
  public:
    // design names
    int level = 0;
    int curPlayerNum = 0;
    int lastPlayerNum = 0;
    bool fromLevelSuccess = false;
    bool isFail = false;
};

}  // namespace DrelkGame

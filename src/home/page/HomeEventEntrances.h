#pragma once
// The season pass's and the piggy bank's entrances on the home page: their cells are copied from
// their templates into the page's side columns when the page is made; at each opening the bank's
// cell redraws and the season entrance follows the match level; after the arrival pass the season
// check runs.
namespace DrelkGame {

class UGuiForm;

class HomeEventEntrances {
  public:
    static constexpr const char* kSeasonEntry = "RightArea/passEntry";
    static constexpr const char* kPiggyBankCell = "IAPArea/moneyBoxCell";

    static void Bind(UGuiForm* page);
    static void OnOpen(UGuiForm* page);
    // The season check, queued behind the arrival's own dialogs.
    static void AfterArrival();
    static void Refresh(UGuiForm* page);
};

}  // namespace DrelkGame

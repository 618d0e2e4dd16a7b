#pragma once
// The open data of the buy-new-story dialog: what is offered, for how many diamonds, and what
// unlocking means to the opener. Texts of "-1.0" are none.
#include <functional>
#include <string>

namespace DrelkGame {

class NewStoryData {
  public:
    // design names
    // The offered task's id; only handed to tracking.
    int Id = 0;
    // Runs once the price is paid or the ad has rewarded.
    std::function<void()> UnlockSuccess;
    std::string Title = "-1.0";
    std::string Content = "-1.0";
    // A picture under "BuyNewStoryBg/"; "-1.0" keeps the template's picture.
    std::string BgName = "-1.0";
    int DiamondCount = 0;
};

}  // namespace DrelkGame

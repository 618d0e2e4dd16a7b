#pragma once
// The open data of the shop dialog (form 10154): which screen opened it, whether a purchase's
// success dialog waits in the dialog queue, and what runs when the shop closes.
#include <functional>

namespace DrelkGame {

class ShopOpenParams {
  public:
    int source = 0;
    bool purchaseSuccessDialogEnQueue = true;
    std::function<void()> closeAction;
};

}  // namespace DrelkGame

#pragma once
// The open data of the shop dialog (form 10154), as every screen that sends the player to the shop
// fills it: where the player came from, the caller's step to take again once the shop closes (it
// checks for itself whether the diamonds now suffice), a position one caller gives, and whether a
// purchase's success dialog waits in the dialog queue.
#include <functional>

#include "engine/math/Vector.h"

namespace DrelkGame {

class ShopOpenParams {
  public:
    int source_type = 0;                        // design name
    std::function<void()> closeAction;          // design name
    Engine::Vector2 position{0, 0};             // design name
    bool PurchaseSuccessDialogEnterMutexQueue;  // design name

    ShopOpenParams() : PurchaseSuccessDialogEnterMutexQueue(true) {}
};

}  // namespace DrelkGame

#pragma once
// The open data of the money tips dialog (form 10186): `action` runs just before it sends the
// player to a level.
#include <functional>

namespace DrelkGame {

struct WardrobeMoneyTipsData {
    std::function<void()> action;
};

}  // namespace DrelkGame

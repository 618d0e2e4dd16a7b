#pragma once
// What the gift panels (new player gift, discount store) share: the two rows of item cells under
// the bottom booster content and the board booster and lives content, the local price texts, and
// line breaks in a discount text.
#include <functional>
#include <string>
#include <vector>

#include "player/item/RewardItem.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class DRShop;

namespace GiftPanelContent {

// "\n" written as two characters becomes a line break.
std::string LineBreaks(const std::string& text);
// The price and the undiscounted price texts of the row in the player's currency.
void ShowPrices(const DRShop& row, Engine::GameObject* current, Engine::GameObject* origin);
// Empties both rows of both contents.
void ClearRows(Engine::Transform* bottom, Engine::Transform* board);
// Places one item that is neither diamonds nor coins: amounts under `bottom` (two to a first row,
// the rest in the second), others under `board` (one in the first row, the rest in the second).
// `placedBottom` and `placedBoard` count what was placed so far.
void PlaceItem(const RewardItem& reward, Engine::GameObject* cellTemplate, Engine::Transform* bottom,
               Engine::Transform* board, int& placedBottom, int& placedBoard);
// What LayRewards placed in each content's rows.
struct PlacedItems {
    int bottom = 0, board = 0;
};
// Empties the rows, then lays the shop row's rewards: diamonds (2) and coins (3) go to `pack`, which
// shows them on the panel's own blocks; every other item is placed as PlaceItem does.
PlacedItems LayRewards(const DRShop& row, Engine::GameObject* cellTemplate, Engine::GameObject* bottom,
                       Engine::GameObject* board, const std::function<void(const RewardItem&)>& pack);
void SetText(Engine::GameObject* go, const std::string& text);
std::string Localized(const char* key);

}  // namespace GiftPanelContent

}  // namespace DrelkGame

#pragma once
// The home page's top-bar cells as dialogs of lower areas see them: the home page (an area above
// the player's) implements this, and a dialog lifts the cells above itself while it shows.
namespace DrelkGame {

class ILiveAndDiamondBar {
  public:
    virtual ~ILiveAndDiamondBar() = default;
    // Draws the life and diamond cells at `sortingOrder` (above the dialog asking).
    virtual void HighlightLiveAndDiamondBar(int sortingOrder) = 0;
    // Puts them back where the home page keeps them.
    virtual void RemoveHighlightOfLiveAndDiamondBar() = 0;
    // One cell (0 life, 1 diamond, 2 coin) at `sortingOrder`, and back in place.
    virtual void HighlightTopBarItem(int sortingOrder, int itemIndex) = 0;
    virtual void RemoveHighlightTopBarItem(int index) = 0;
};

}  // namespace DrelkGame

#pragma once
// The home page's life and diamond cells as the get-life dialog sees them: the home page (an area
// above the player's) implements this, and the dialog lifts the cells above itself while it shows.
namespace DrelkGame {

class ILiveAndDiamondBar {
  public:
    virtual ~ILiveAndDiamondBar() = default;
    // Draws the life and diamond cells at `sortingOrder` (above the dialog asking).
    virtual void HighlightLiveAndDiamondBar(int sortingOrder) = 0;
    // Puts them back where the home page keeps them.
    virtual void RemoveHighlightOfLiveAndDiamondBar() = 0;
};

}  // namespace DrelkGame

#pragma once
// Open parameters of the tile theme dialog (form 10173).
namespace DrelkGame {

class TileThemeDialogParams {
  public:
    // 1: the backgrounds tab; anything else: the tile themes tab.
    int tab = 0;
    // The pos of the background to bring into view (backgrounds tab only); 0 leaves the scroll.
    int bgPos = 0;
};

}  // namespace DrelkGame

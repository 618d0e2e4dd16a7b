#pragma once
// What the level dialogs ask of the running tile game. The board fills it when its scene starts
// and empties it when the scene goes; while it is empty no tile game runs and the dialogs only
// close.
#include <functional>
#include <vector>

#include "match/BoosterType.h"

namespace DrelkGame {

class TileGameLink {
  public:
    std::function<bool()> isRunning;
    // Revives of this level, set to 0 when a level starts.
    std::function<int()> useDiamondReliveCount;
    std::function<void(int)> setUseDiamondReliveCount;
    std::function<int()> useAdReliveCount;
    std::function<void(int)> setUseAdReliveCount;
    // Widens a full slot bar.
    std::function<void()> relive;
    std::function<void(BoosterType, bool direct)> handleBoosterClick;
    std::function<void()> reloadScene;
    std::function<void()> quitGameNow;
    // Collect tiles gathered in this level.
    std::function<int()> collectNum;
    // The level's difficulty position (0, 1 or 2).
    std::function<int()> levelPosition;
    // The HUD: the bottom booster buttons' stock and the silver coin gain pop-up.
    std::function<void()> updateBottomBooster;
    std::function<void()> showAddSliverAnim;
    // Gained boosters fly to their buttons, then the action runs (at once without a tile game).
    std::function<void(const std::vector<BoosterType>&, std::function<void()>, float customBeginScale)>
        playAddBoosterAnimation;

    bool IsRunning() const { return isRunning && isRunning(); }
    int UseDiamondReliveCount() const { return useDiamondReliveCount ? useDiamondReliveCount() : 0; }
    int UseAdReliveCount() const { return useAdReliveCount ? useAdReliveCount() : 0; }
    int CollectNum() const { return collectNum ? collectNum() : 0; }
    int LevelPosition() const { return levelPosition ? levelPosition() : 0; }

    static TileGameLink& Get() {
        static TileGameLink link;
        return link;
    }
    void Clear() { *this = TileGameLink(); }
};

}  // namespace DrelkGame

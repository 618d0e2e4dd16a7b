#pragma once
// What the board asks of the tile game's other share (sounds and effects of the match framework,
// the level mapping and progress, the level dialogs, the HUD) and of the areas around it. Each
// hook is optional: unset, the board does without (no sound, the level plays as its own file, a
// full bar ends the attempt as lost, a win waits on its banner) so a board runs on its own in
// tests and tools. The areas that own these fill them at start-up. Sounds and the level mapping
// default to the match game's own sound player and level configuration.
#include <functional>
#include <string>

#include "engine/math/Vector.h"

namespace DrelkGame {

class TileBoardHooks {
  public:
    // Sounds by name ("qizi_dianji"), effects by pool name at a world position.
    std::function<void(const std::string&)> playSound;
    std::function<void(const std::string&, Engine::Vector3)> playEffect;
    std::function<void()> vibrate;
    // A toast of a localization key.
    std::function<void(const std::string&)> toast;
    // The configured level file that plays as a level.
    std::function<int(int level)> mapLevel;
    // Opens the revive dialog; `onDeclined` ends the attempt as lost. False when there is none.
    std::function<bool(std::function<void()> onDeclined)> openReliveDialog;
    // Opens the level success dialog with the win's rewards. False when there is none.
    std::function<bool(int levelId, int coins, int extraDiamonds, int money)> openSuccessPopup;
    // Records a win's rewards as owed, to be written with the win itself: the next start pays
    // them unless the success dialog does first.
    std::function<void(int levelId, int coins, int money)> oweWinReward;
    // Opens the first hard (1) or super hard (2) level tip. False when there is none.
    std::function<bool(int position)> openHardLevelTip;
    // Opens the exit dialog of level `level`; `confirm` leaves. False when there is none.
    std::function<bool(int level, std::function<void()> confirm)> openExitDialog;
    // Opens the buy-booster offer for a booster type. False when there is none.
    std::function<bool(int boosterType)> openBuyBooster;
    // Ends the level and returns home (the level flow's way back).
    std::function<void()> backToMain;
    // The silver VIP's free extra slots: open to the player, left today, one used.
    std::function<bool()> vipEnabled;
    std::function<bool()> hasSliverVip;
    std::function<int(bool startWithSliverVip)> vipFreeSlotsLeft;
    std::function<void()> useVipFreeSlot;
    // Opens the tile-collection tip. False when there is none.
    std::function<bool()> openCollectTip;
    // The attempt's win or loss, for the level progress, streaks and events.
    std::function<void(int level)> onLevelWon;
    std::function<void(int level)> onLevelLost;
    // A level's board is being loaded (each attempt, a replay too).
    std::function<void(int level)> onLevelLoaded;
    std::function<void()> hideBanner;
    std::function<void()> showBanner;
    // The top of the banner ad's strip in screen pixels from the bottom, 0 with no banner shown.
    std::function<float()> bannerTop;
    // Whether a win pays money (the wardrobe is open and the next level is past its unlock + 1).
    std::function<bool()> winPaysMoney;

    // Unset: the match game's sound player ("DozevSounds/<name>").
    void PlaySound(const std::string& name) const;
    void PlayEffect(const std::string& name, Engine::Vector3 at) const {
        if (playEffect) playEffect(name, at);
    }
    void Vibrate() const {
        if (vibrate) vibrate();
    }
    void HideBanner() const {
        if (hideBanner) hideBanner();
    }
    void ShowBanner() const {
        if (showBanner) showBanner();
    }
    void Toast(const std::string& key) const;
    // Unset: the level configuration's mapping (levels past the cycle limit cycle).
    int MapLevel(int level) const;
    int VipFreeSlotsLeft(bool startWithSliverVip) const {
        return vipFreeSlotsLeft ? vipFreeSlotsLeft(startWithSliverVip) : 0;
    }

    static TileBoardHooks& Get();
};

}  // namespace DrelkGame

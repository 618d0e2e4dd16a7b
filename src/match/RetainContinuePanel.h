#pragma once
// The continue pages of the revive and exit dialogs: each time the player declines, the panel
// shows, one page at a time, what giving up would lose (the piggy bank and season pass rewards,
// the collection progress, the coin rush climb, the win streak), in that order, each page at most
// once per opening; only when none is left does the dialog let the player go.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace DrelkGame {

class RetainContinuePanel : public Engine::MonoBehaviour {
  public:
    // What the panel asks of the timed events and the banner ad, which sit beside or above the
    // tile game; the start-up fills it. Unset, no event runs.
    struct Services {
        std::function<bool()> hasPiggyBank;
        std::function<int()> piggyBankCoins;
        std::function<int()> piggyBankDiamonds;
        std::function<bool()> couldGetCrown;
        std::function<int()> crownsThisLevel;
        // The events' own cells: each fills the cell object (its per-win amounts, its crowns) and
        // answers the event's name for the tip. Unset, the panel writes the numbers above itself.
        std::function<std::string(Engine::GameObject& cell)> updatePiggyBankCell;
        std::function<std::string(Engine::GameObject& cell)> updateSeasonCell;
        std::function<bool()> hasCollect;
        // Whether this attempt's collect tiles would complete the current collection step.
        std::function<bool(int collectNum)> showCollectProgressContinue;
        // Shows the event's collect bar full on that page; false when it has none (the panel then
        // fills its plain bar).
        std::function<bool(Engine::GameObject& page)> showCollectMax;
        std::function<bool()> coinRushShowInMatchGame;
        std::function<int()> coinRushLevel;
        // Opens the coin rush dialog in its fail mode; whether it opened.
        std::function<bool()> coinRushCheckFailShowDialog;
        std::function<bool()> streakWinShowInMatchGame;
        std::function<int()> streakNextLevel;
        std::function<int()> streakNextBoxLevel;
        // Opens the streak-win retry dialog; whether it opened.
        std::function<bool()> streakCheckShowRetryDialog;
        std::function<void()> hideBanner;
        // The localized text of a key; unset, the key itself.
        std::function<std::string(const std::string& key)> localize;
    };
    static Services& Seam() {
        static Services services;
        return services;
    }

    static constexpr int CoinRushTopLevel = 7;
    static constexpr int CoinRushReward = 10000;
    // Page paths below the panel.
    static constexpr const char* continueContentPath = "Events";
    static constexpr const char* winStreakContinuePath = "WinStreak";
    static constexpr const char* collectProgressContinuePath = "CollectProgress";
    static constexpr const char* coinRushContinuePath = "CoinRush";

    Engine::Ref<Engine::GameObject> continueContent;          // design name
    Engine::Ref<Engine::GameObject> winStreakContinue;        // design name
    Engine::Ref<Engine::GameObject> collectProgressContinue;  // design name
    Engine::Ref<Engine::GameObject> coinRushContinue;         // design name
    Engine::Ref<Engine::Text> txtContinueTip;                 // design name
    Engine::Ref<Engine::GameObject> winStreakNextLevel;       // design name
    Engine::Ref<Engine::Text> txtWinStreakNextLevel;          // design name
    Engine::Ref<Engine::Text> txtWinStreakNextBox;            // design name
    Engine::Ref<Engine::GameObject> moneyBoxCell;             // design name
    Engine::Ref<Engine::Text> moneyBoxAmounts;
    Engine::Ref<Engine::GameObject> fantasyPassV2Cell;  // design name
    Engine::Ref<Engine::Text> fantasyPassCrowns;
    Engine::Ref<Engine::GameObject> collectCell;   // design name
    Engine::Ref<Engine::Text> collectNumtxt;       // design name
    Engine::Ref<Engine::Text> textCoinRushLevel;   // design name
    Engine::Ref<Engine::Text> textCoinRushReward;  // design name
    Engine::Ref<Engine::Text> textCoinRushTip;     // design name
    Engine::Ref<Engine::GameObject> collectProgressBarFill;

    // The cells' item names, set by their refresh.
    std::string moneyBoxItemName;
    std::string fantasyPassItemName;
    // The last page shown: -1 none, 0 events, 1 collection progress, 2 coin rush, 3 win streak.
    int retainStage = -1;   // design name
    bool canRetain = true;  // design name

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    void OnOpen();
    bool TryRetainContinue(bool& closeImmediately, bool& closeInvoke);

    bool HasPiggyBank() const;
    bool HasPassCrown() const;
    bool HasCollect() const;
    bool HasActivity() const { return HasPiggyBank() || HasPassCrown(); }

    // The panel of a dialog: its child "RetainContinuePanel" under `parentPath`, made with the
    // four pages when the dialog's template has none.
    static RetainContinuePanel* FindOrCreate(Engine::GameObject& dialog, const std::string& parentPath);
    // Fills the revive dialog's continue link with the panel of the open revive dialog.
    static void InstallInReliveDialog();

  private:
    void BindChildren();
    void BuildPages();
    void ShowOnly(Engine::GameObject* page);
    static bool Ask(const std::function<bool()>& f) { return f && f(); }
    static int Number(const std::function<int()>& f) { return f ? f() : 0; }
    static std::string Localized(const std::string& key);
    int CollectNum() const;
};

}  // namespace DrelkGame

#pragma once
// The level success dialog (form 10087). It shows what the won level pays (coins, the pot of extra
// diamonds and, for some players, money), lets the player multiply the diamonds with a sliding
// pointer (against a rewarded ad after level 1 and without the diamond VIP), adds the VIP bonus
// rates, plays the timed events' progress of this win in its activity bar and then offers the
// ways on: the next level, home, or for hard levels a tap-to-collect that opens the lucky chest.
//
// The rewards are granted and saved the moment the player leaves by a button; the currency icons
// then fly to the dialog's cells and each landing raises its currency event. From the open to that
// moment the rewards wait in the setting store ("LevelSuccessPendingReward"), so a game killed
// while the dialog shows pays them at the next start; granting clears the record in the same save.
//
// Every activity step waits for its cell at most ActivityStepTimeout seconds, so a cell that never
// reports its end cannot leave the dialog without buttons.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "engine/tween/Tween.h"
#include "match/dialogs/LevelSuccessDialogData.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace DrelkGame {

class LevelSuccessDialog : public BaseDialog {
  public:
    enum class Status { Empty, Spin, Continue, TapToGet };

    static constexpr int FormId = 10087;
    static constexpr const char* DoubleAdPlacement = "KZ_level_get_double";
    static constexpr const char* PendingRewardKey = "LevelSuccessPendingReward";
    static constexpr float PointerStartX = -120.0f;
    static constexpr float PointerEndX = 120.0f;
    static constexpr float PointerSeconds = 1.0f;
    static constexpr float ContinueY = 49.0f;
    static constexpr float ContinueYAfterActivity = -60.0f;
    static constexpr float TapToGetY = -97.0f;
    static constexpr float TapToGetYAfterActivity = -210.0f;
    // Each row of the activity bar past its first: the bar's row with its gap, and the panel's back
    // it lengthens (as the template has it).
    static constexpr float ActivityRowStep = 124.0f;
    static constexpr float PanelBackHeight = 1240.0f, PanelBackY = -60.0f;
    static constexpr const char* panelBack = "Panel/Bg";
    static constexpr int PiggyBankMinLevel = 16;
    // Levels whose dialog shows no next button.
    static const std::vector<int> hideNextList;  // design name
    static inline float ActivityStepTimeout = 6.0f;

    // Paths below the dialog's root.
    static constexpr const char* OnlyCoinContainNew = "Panel/OnlyCoin";
    static constexpr const char* CoinAndDiamondContain = "Panel/CoinAndDiamond";
    static constexpr const char* CoinText = "Panel/OnlyCoin/CoinText";
    static constexpr const char* moneyTxt = "Panel/OnlyCoin/MoneyText";  // design name
    static constexpr const char* CoinBigImage = "Panel/OnlyCoin/CoinBig";
    static constexpr const char* MoneyBigImage = "Panel/OnlyCoin/MoneyBig";
    static constexpr const char* LittleCoinText = "Panel/CoinAndDiamond/CoinText";
    static constexpr const char* littleMoneyTxt = "Panel/CoinAndDiamond/MoneyText";  // design name
    static constexpr const char* DiamondText = "Panel/CoinAndDiamond/DiamondText";
    static constexpr const char* MidCoinImage = "Panel/CoinAndDiamond/Coin";
    static constexpr const char* MidDiamondImage = "Panel/CoinAndDiamond/Diamond";
    static constexpr const char* MidMoneyImage = "Panel/CoinAndDiamond/Money";
    static constexpr const char* moneycell = "Panel/LeftBar/MoneyCurrentCell";  // design name
    static constexpr const char* SpinArea = "Panel/SpinArea";
    static constexpr const char* ContinueArea = "Panel/ContinueArea";
    static constexpr const char* CoinAdBtnArea = "Panel/CoinAdBtnArea";
    static constexpr const char* TapToGetArea = "Panel/TapToGetArea";
    static constexpr const char* NextButton = "Panel/ContinueArea/BtnNext";
    static constexpr const char* BackButton = "Panel/ContinueArea/BtnBack";
    static constexpr const char* TapToGetButton = "Panel/TapToGetArea/BtnTapToGet";
    static constexpr const char* TitleImage = "Panel/Title";
    static constexpr const char* DoubleButton = "Panel/SpinArea/BtnDouble";
    static constexpr const char* spinNormalBtn = "Panel/SpinArea/BtnNormal";  // design name
    static constexpr const char* DoubleBtnCoinText = "Panel/SpinArea/BtnDouble/Amount";
    // The double button's diamonds and amount, beside its left icon; alone they shift to the middle.
    static constexpr float DoubleButtonDiamondX = 40, DoubleButtonAmountX = 140,
                           DoubleButtonCentreShift = -100;
    static constexpr const char* ArrowImage = "Panel/SpinArea/Bar/Arrow";
    static constexpr const char* Finger = "Panel/Finger";
    static constexpr const char* adIcon = "Panel/SpinArea/BtnDouble/AdIcon";            // design name
    static constexpr const char* goldIcon = "Panel/SpinArea/BtnDouble/GoldIcon";        // design name
    static constexpr const char* diamondIcon = "Panel/SpinArea/BtnDouble/DiamondIcon";  // design name
    static constexpr const char* becomeVipTips = "Panel/SpinArea/BecomeVipTips";        // design name
    // The double button's background: the ad offer's, then the diamond club's free take.
    static constexpr const char* vipPriviBgImg = "Panel/SpinArea/BtnDouble";                // design name
    static constexpr const char* vipPriviNoAdTips = "Panel/SpinArea/VipNoAdTips";           // design name
    static constexpr const char* diamondVIpNoAdTips = "Panel/SpinArea/DiamondVipNoAdTips";  // design name
    static constexpr const char* goldBenefitsICon = "Panel/CoinBonus";                      // design name
    static constexpr const char* txtCoinBonus = "Panel/CoinBonus/Text";                     // design name
    static constexpr const char* coinBonusStart = "Panel/CoinBonusStart";                   // design name
    static constexpr const char* diamondVipICon = "Panel/DiamondBonus";                     // design name
    static constexpr const char* txtDiamondBonus = "Panel/DiamondBonus/Text";               // design name
    static constexpr const char* diamondBonusStart = "Panel/DiamondBonusStart";             // design name
    static constexpr const char* txtDirectGetTip = "Panel/SpinArea/DirectGetTip";           // design name
    // The "+2" silver coin pop-up after an ad, for club members.
    static constexpr const char* addSliverCoinAnim = "Panel/SliverCoinAnim";          // design name
    static constexpr const char* valueBar = "Panel/LeftBar";                          // design name
    static constexpr const char* activityBar = "Panel/ActivityBar";                   // design name
    static constexpr const char* rewardEffect = "Panel/CoinAndDiamond/RewardEffect";  // design name
    static constexpr const char* ExtraDiamondPot = "Panel/ExtraDiamond";
    static constexpr const char* extraDiamondObj = "Panel/ExtraDiamond/Flying";               // design name
    static constexpr const char* extraDiamondImg = "Panel/ExtraDiamond/Icon";                 // design name
    static constexpr const char* extraDiamondCount = "Panel/ExtraDiamond/Count";              // design name
    static constexpr const char* extraDiamondStartEffect = "Panel/ExtraDiamond/StartEffect";  // design name
    // design name
    static constexpr const char* extraDiamondMoveEffect = "Panel/ExtraDiamond/Flying/MoveEffect";
    static constexpr const char* moneyBoxSuccessCell = "Panel/ActivityBar/PiggyBank/Cell";  // design name
    static constexpr const char* moneyBoxParent = "Panel/ActivityBar/PiggyBank";
    static constexpr const char* velmoraSeasonSuccessCell = "Panel/ActivityBar/Season";         // design name
    static constexpr const char* collectProgressBar = "Panel/ActivityBar/Collect";              // design name
    static constexpr const char* winStreakSuccessCelll = "Panel/ActivityBar/WinStreak";         // design name
    static constexpr const char* fishObj = "Panel/ActivityBar/Collect/Flying";                  // design name
    static constexpr const char* fishTxt = "Panel/ActivityBar/Collect/Count";                   // design name
    static constexpr const char* collectFIshImage = "Panel/ActivityBar/Collect/Icon";           // design name
    static constexpr const char* collectStartEffect = "Panel/ActivityBar/Collect/StartEffect";  // design name
    // design name
    static constexpr const char* collectMoveEffect = "Panel/ActivityBar/Collect/Flying/MoveEffect";
    static constexpr const char* CoinCellTarget = "Panel/LeftBar/CoinCurrentCell/Coin";
    static constexpr const char* MoneyCellTarget = "Panel/LeftBar/MoneyCurrentCell/Money";
    static constexpr const char* DiamondCellTarget = "Panel/LeftBar/DiamondCurrentCell/Diamond";
    // The balances the currency bar shows; they follow the currency events, so they grow as each
    // flight lands.
    static constexpr const char* CoinCellValue = "Panel/LeftBar/CoinCurrentCell/Value";
    static constexpr const char* DiamondCellValue = "Panel/LeftBar/DiamondCurrentCell/Value";
    static constexpr const char* MoneyCellValue = "Panel/LeftBar/MoneyCurrentCell/Value";

    // Opens form 10087 queued with the won level's rewards.
    static void OpenLevelSuccessPopup(int levelId, int leftStep, int resultCoin, int resultDiamond,
                                      int extraRewardDiamond, bool bonusLevel, int resultMoney);
    // The coins (300 / 350 / 200) and money (100 / 200 / 50, when on) of a level's position.
    static int VictoryCoins(int position);
    static int VictoryMoney(int position, bool moneyOn);
    // Pointer at x: 10 within 28 of the middle, 8 within 80, else 5.
    static int MultiplierAt(float x);
    static bool HideNext(int level);
    // The amount grown by a bonus rate, cut to a whole number.
    static int WithBonus(int amount, float rate);
    // Pays a reward the last run left waiting (the game was killed while the dialog showed).
    static bool GrantPendingReward();
    // Sets a won level's coins and money as owed (written by the caller's next save, with the win).
    static void OweWinReward(int levelId, int coins, int money);

    // Flow steps of the record's callbacks, each with the won level.
    static void DoNextAction(int level);
    static void DoBackAction(int level);
    static void ToNextLevel(int level);
    static void ToNextLevelInternal(int level);
    // Reloads the running tile game in place; the board installs it.
    static inline std::function<void()> reloadTileGame;

    // Button handlers.
    void ClickDoubleBtn();
    void ClickNormalBtn();
    void OnClickNextBtn();
    void BackToDressUp();
    void TapToGetBtnClick();
    void OnClickBecomeVip();
    void ClickDiamondAdFreeTips();

    void SwitchStatus(Status status, bool anim);
    Status status() const { return m_Status; }                                      // design name
    const std::shared_ptr<LevelSuccessDialogData>& data() const { return m_Data; }  // design name
    int rewardDiamondNum = 0;                                                       // design name
    int rewardMoneyNum = 0;                                                         // design name
    float currentAngle = 30.0f;                                                     // design name
    float clickAdAngle = 30.0f;                                                     // design name
    bool isClosing = false;                                                         // design name
    bool adGet = false;                                                             // design name
    bool HasGotLevelReward = false;                                                 // design name
    // The activity bar has shown the button area.
    bool activityDone = false;
    // The two backgrounds of vipPriviBgImg: for everyone, and for diamond club members.
    std::vector<std::string> vipPriviBgSprite = {"atlas/LevelDialogs:btn_green",
                                                 "atlas/LevelDialogs:btn_purple"};  // design name

    Engine::GameObject* Find(const std::string& path) const;
    Engine::Text* TextAt(const std::string& path) const;

    void Awake() override;
    void OnDestroy() override;

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    virtual void UpdateActivityUIOnOpen();
    virtual void OnSwitchToContinue() {}
    virtual void BeforeCoinAndDiamondAnim() {}
    virtual void OnSwitchToSpine() {}

    void SetActive(const std::string& path, bool active) const;
    void SetText(const std::string& path, const std::string& text) const;
    bool IsActive(const std::string& path) const;

  private:
    void DirectGetDiamond();
    void NextStage();
    void ApplyVipBonus(bool withDiamonds);
    // Adds the started bonus to the amounts, once: when its badges land, or at once when the player
    // leaves before they do (the leaving grant then pays what the badges promised).
    void LandVipBonus();
    void UpdateAdBtnVipUI();
    void SetButtonBackground(const std::string& key) const;
    void LayOutDoubleButton() const;
    void RefreshValueBar();
    void UpdatePointer(float x);
    void StartPointer();
    void ShowContinueArea(float offsetY, bool anim);
    // Fades every graphic under `path` in from alpha 0.
    void FadeIn(const char* path);
    static constexpr float FadeSeconds = 0.3f;
    void ShowTapToGetArea(float offsetY);
    void WriteCoinTexts();
    bool HasActivity() const;
    // Grants and saves everything this dialog pays, once.
    void GrantRewards();
    // Flies the granted currencies; `done` after the coins land.
    void StartFlights(std::function<void()> done);
    void WritePendingReward() const;
    int PositionOfWonLevel() const;

    Engine::Coroutine ExtraDiamondFlight();
    // Pops `flying` in and flies it onto `target` (about 1 s); `moveEffect` joins after 0.4 s, when
    // `resting` (the icon it leaves) hides. Ends on arrival, the effects still showing.
    Engine::Coroutine IconFlight(const char* flying, const char* target, float popPeak, float risePeak,
                                 const char* startEffect, const char* moveEffect, const char* resting);
    Engine::Coroutine VipBonusSequence(bool coins, bool diamonds, bool toBigCoin);
    Engine::Coroutine ActivityBarSequence();
    // The collect event's step of the bar; `goOn` is set when the bar may go on to its next step.
    Engine::Coroutine CollectBarSequence(int collected, bool* goOn);
    Engine::Coroutine WaitStep(const char* what, std::function<void(std::function<void()>)> start);

    Status m_Status = Status::Empty;
    std::shared_ptr<LevelSuccessDialogData> m_Data;
    Engine::Tween m_Pointer;
    bool m_RewardsGranted = false;
    bool m_DiamondsChosen = false;  // the player took the multiplied diamonds
    bool m_BonusApplied = false;    // the shown coins and diamonds already carry the VIP bonus
    float m_BackButtonX = 0.0f;     // the back button's place beside the next button
    bool m_BonusCoins = false;      // a coin bonus is on its way to the amounts
    bool m_BonusDiamonds = false;   // a diamond bonus is on its way to the amounts
};

// The form's class as shipped: its hooks hide the activity bar before the currencies fly.
class LevelSuccessDialogV2 : public LevelSuccessDialog {
  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void UpdateActivityUIOnOpen() override;
    void OnSwitchToContinue() override;
    void BeforeCoinAndDiamondAnim() override;
};

}  // namespace DrelkGame

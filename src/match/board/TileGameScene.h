#pragma once
// The controller of the tile game scene: starts an attempt at a level, builds the board from the
// level file, turns presses into taps on free tiles, sends tapped tiles to the slot bar, runs the
// boosters, undo, auto play and the revive's automatic matching, and decides win and loss.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"
#include "match/BoosterType.h"
#include "match/board/BoardLayout.h"
#include "match/board/LevelInfo.h"
#include "match/board/TileStepRecord.h"
#include "match/board/TileTypeAssignment.h"
#include "match/core/BaseScene.h"

namespace Engine {
class Camera;
class GameObject;
class Text;
}  // namespace Engine

namespace DrelkGame {

namespace MatchGame::UI {
class TileGameUi;
}
class TileItem;
class RecycleBin;
class BoosterBtn;
class TileRollBackHelper;

class TileGameScene : public MatchGame::Core::BaseScene {
  public:
    enum class State { Loading, Playing, Won, Lost };

    TileGameScene();
    ~TileGameScene() override;

    static TileGameScene* Instance();
    static bool gameStart;  // design name

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Attempts.
    void BeginLevel();
    void ReloadScene() { BeginLevel(); }
    // The strategy fail count: loads of this level since its last win, saved in the setting store.
    int GameCount() const;
    void SetGameCount(int count);
    void QuitGameNow();
    // The quit control: the exit dialog, whose confirm is OnQuitConfirmed.
    void QuitGame();
    void OnQuitConfirmed();
    void GameOver(bool win);
    void IsGameEnd();
    void OpenReliveDialog();
    void Relive();
    void InitHelper();
    void ShowPopup();
    // The booster buttons' hint when exactly two slots of the bar are free (from level 11).
    void CheckShowBoosterEffect();
    // Gained boosters fly from the middle of the screen to their buttons ("huodedaoju" at once);
    // `action` runs when they have landed. -1 keeps the flight's own starting scale.
    void PlayAddBoosterAnimation(const std::vector<BoosterType>& boosterTypes, std::function<void()> action,
                                 float customBeginScale = -1.0f);
    // The collection tip is shown once per installation.
    static constexpr const char* kCollectTipShownSetting = "HasShowCollectTip";
    // The slot bar's landing callback for tapped tiles: a full bar opens the revive dialog 0.5 s
    // later, once for one full bar.
    void OnTapLanded(bool match);
    // The idle booster balloon: few diamonds, no boosters, a bar filling up, once an attempt.
    bool ShouldShowBalloon() const;

    // Board (level file and layout).
    void InitBoard();
    void LoadLevelFile();
    void CreateTiles();
    void FitCamera();
    void FitCameraToLevel();
    float BannerReserve() const;
    // Refits the view when the banner ad's strip shows, goes or changes its height.
    void KeepClearOfBanner();
    bool IsCovered(const TileItem* tile) const;
    void UpdateSceneTile();
    void UpdateGoldTile();
    void CollectGoldTile(TileItem* tile);
    void ShowTileMc();

    // Undo.
    void AddStepData(TileItem* tile, Engine::Vector3 position);
    void ClearStepDatas() { tileStepDatas.clear(); }  // design name
    bool GlovesCanEffect() const { return !tileStepDatas.empty(); }
    void StartGloves(TileStepRecord record);

    // Boosters.
    void HandleBoosterClick(BoosterType boosterType, bool direct);
    bool BoosterCanEffect(BoosterType boosterType);
    bool RollbackCanEffect();
    bool MagnetCanEffect();
    bool AddSlotCanEffect() const;
    std::optional<std::vector<TileItem*>> PickRollbackTiles(bool notify);
    std::optional<std::vector<TileItem*>> GetRadomMatch();
    void ConsumeBooster(BoosterType boosterType);

    // Auto play and automatic matching.
    void AutoPlay();
    void AutoPlayStep();
    TileItem* PickAutoPlayTile();
    void MatchLastItemInRecycle();
    void MatchAllItemInRecycleBin();
    void OnAutoMatchLanded(bool match);

    // The match guide: its view of this scene, the level's request once the board is in place, and
    // a press on a tile that can go to the bar.
    static void InstallGuideHooks();
    void StartLevelGuide();
    void GuidePress(TileItem* tile);

    // What the driver's "debug board" reports.
    std::string BoardReport() const;
    State state() const { return m_State; }

    // Fields other parts read and tests set.
    bool startWithSliverVip = false;            // design name
    std::vector<TileStepRecord> tileStepDatas;  // design name
    bool InUseBoosterModel = false;             // design name
    std::vector<TileItem*> tileItems;           // design name
    int playLevel = 1;                          // design name
    int mapLevel = 1;
    std::vector<int> randomList;         // design name
    std::optional<LevelInfo> levelInfo;  // design name
    BoardLayout layout;
    std::vector<Engine::Vector3> tilePosList;                                            // design name
    RecycleBin* recycleBin = nullptr;                                                    // design name
    Engine::Camera* camera = nullptr;                                                    // design name
    float MainCameraSize = 11.0f;                                                        // design name
    std::unique_ptr<TileRollBackHelper> tileRollBackHelper;                              // design name
    int collectNum = 0, collectMaxNum = 0;                                               // design name
    int UseDiamondReliveCount = 0, UseAdReliveCount = 0, BuyBottomBoosterByAdCount = 0;  // design name
    bool autoMatching = false;                                                           // design name
    bool inputReady = false;                                                             // design name
    bool gameOverHandled = false;                                                        // design name
    bool balloonAllowed = true;                                                          // design name
    float idleTime = 0.0f;                                                               // design name
    TileItem* pressedTile = nullptr;                                                     // design name
    bool boardEntering = false;                                                          // design name
    int matchRound = 0;                                                                  // design name
    int goldType = TileTypeAssignment::kNoGold;                                          // design name
    TileTypeAssignment assignment;
    std::vector<BoosterBtn*> bottomBtns;
    // The screen layer (level label, counters, buttons, mask, fly-in), made with the layout.
    MatchGame::UI::TileGameUi* ui = nullptr;
    Engine::RandomGenerator random{20260101u};
    std::optional<Engine::Timer> autoPlayTimer;  // design name
    // Whether the tile-collection event runs (the gold face); set by that event.
    static bool CollectEventRunning;

  private:
    friend class TileGameSceneLayout;
    Engine::Coroutine DelayStart();
    Engine::Coroutine ShowTileMcRoutine();
    Engine::Coroutine PressLift();
    Engine::Coroutine ShowVictory();
    Engine::Coroutine StartFanRoutine();
    Engine::Coroutine DelayRemoveItems(std::vector<TileItem*> tiles);
    void HandlePress(Engine::Vector3 screen);
    void HandleRelease(Engine::Vector3 screen);
    void CancelPress();
    void Tap(TileItem* tile);
    void HandleFail();
    // The revive dialog's moment: opens it only when the bar is still full.
    void ReliveDue();
    void RefuseLevel(const std::string& why);
    TileItem* HitTile(Engine::Vector3 screen, TileItem* wanted) const;
    TileItem* TakeTile();
    void ReturnTile(TileItem* tile);
    BoosterBtn* GetBottomBooster(BoosterType type) const;
    void UpdateBottomBooster();
    void ShowBottomBtnsEffectTips(bool show);
    void SetLevelLabel();
    void ShowCollectTip();
    // The revive's steps: the burst after the glow, its end, then the bar's matching.
    void PlayReliveSpine();
    void EndReliveSpine();
    void SuperRelive();

    State m_State = State::Loading;
    Engine::GameObject* m_BoardRoot = nullptr;
    Engine::GameObject* m_GloverSpine = nullptr;
    Engine::GameObject* m_FanEffect = nullptr;
    Engine::GameObject* m_TrayBack = nullptr;  // the roll-back tray's back, shown while it holds tiles
    Engine::GameObject* m_MagnetAnim = nullptr;
    Engine::GameObject* m_SuperReliveAnim = nullptr;
    Engine::GameObject* m_SuperReliveSpine = nullptr;
    Engine::GameObject* m_VictoryBanner = nullptr;
    // The board's view before the banner ad's strip is kept clear: its half height and middle,
    // and the strip's height in pixels now kept clear.
    float m_ViewHalf = 0, m_ViewY = 0, m_BannerReserve = 0;
    bool m_ViewKnown = false;
    Engine::GameObject* m_GoldIcon = nullptr;
    Engine::Text* m_LevelText = nullptr;
    Engine::Text* m_GoldText = nullptr;
    Engine::Text* m_HardText = nullptr;
    std::vector<TileItem*> m_Pool;
    Engine::CoroutineHandle m_PressLift;
    Engine::Tween m_PressScaleTween, m_PressMoveTween;
    bool m_RelivePending = false;        // a revive dialog is open or due for this full bar
    bool m_LossAnswered = false;         // the revive dialog took the loss and offers the way on
    int m_WinCoins = 0, m_WinMoney = 0;  // what the won attempt pays
    int m_Attempt = 0;  // counts loads, so stale delayed calls of an earlier attempt do nothing
};

}  // namespace DrelkGame

// The scene's life: starting an attempt and loading its level, win and loss, the revive, and the
// HUD's booster buttons.
#include "match/board/TileGameScene.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "match/BoosterStore.h"
#include "match/LevelFlow.h"
#include "match/PuzzleMatchManager.h"
#include "match/board/BoosterBtn.h"
#include "match/board/LevelFileReader.h"
#include "match/board/RecycleBin.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileDealer.h"
#include "match/board/TileGameSceneLayout.h"
#include "match/board/TileItem.h"
#include "match/board/TileRollBackHelper.h"
#include "match/dialogs/AddMatchSlotDialog.h"
#include "match/dialogs/FirstHardLevelTipDialog.h"
#include "match/dialogs/LevelSuccessDialog.h"
#include "match/effects/TileFeedbackLayer.h"
#include "match/ui/TileGameUi.h"
#include "player/lives/EnergyCDManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "tracking/reports/LevelSessionTracker.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {

Engine::Ref<TileGameScene>& InstanceRef() {
    static Engine::Ref<TileGameScene> instance;
    return instance;
}

constexpr const char* kGameLevelKey = "StrategyGameLevel";
constexpr const char* kGameCountKey = "StrategyFailCoint";

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

int SettingInt(const char* key, int fallback) {
    auto* s = Settings();
    return s ? s->GetInt(key, fallback) : fallback;
}

void SetSettingInt(const char* key, int value) {
    if (auto* s = Settings()) {
        s->SetInt(key, value);
        s->Save();
    }
}

void BackToMain() {
    auto& hooks = TileBoardHooks::Get();
    if (hooks.backToMain) {
        hooks.backToMain();
        return;
    }
    if (ISceneSwitcher* switcher = ISceneSwitcher::Current())
        switcher->SwitchScene(Constant::Config::DressUpScene, false, true, false,
                              Constant::Config::DozevScene, -1);
}

}  // namespace

bool TileGameScene::gameStart = false;
bool TileGameScene::CollectEventRunning = false;

TileGameScene::TileGameScene() = default;
TileGameScene::~TileGameScene() = default;

TileGameScene* TileGameScene::Instance() {
    return InstanceRef().get();
}

void TileGameScene::Awake() {
    if (!InstanceRef()) InstanceRef() = Engine::Ref<TileGameScene>(this);
    PuzzleMatchManager::EnsureInstance();
    InstallGuideHooks();
    TileGameSceneLayout::Build(*this);
}

void TileGameScene::Start() {
    StartCoroutine(DelayStart());
}

void TileGameScene::OnDestroy() {
    if (InstanceRef().get() == this) InstanceRef() = nullptr;
    if (autoPlayTimer) autoPlayTimer->Cancel();
    gameStart = false;
    // The level is left: its banner goes with it.
    TileBoardHooks::Get().HideBanner();
}

Engine::Coroutine TileGameScene::DelayStart() {
    co_await Engine::WaitForSeconds(1.0f);
    BeginLevel();
}

// ---------------------------------------------------------------------------------------------
// Attempts

void TileGameScene::BeginLevel() {
    if (boardEntering) return;
    gameStart = false;
    m_State = State::Loading;
    m_RelivePending = false;
    m_LossAnswered = false;
    ++m_Attempt;
    LevelSessionTracker::StartLevel(PuzzleMatchManager::CurrentLevel());
    if (!EnergyCDManager::Instance().IsInNoConsumeStatus())
        if (auto user = ProxyManager::userProxy()) user->SetReadyToMinusLive(true);
    FitCamera();
    InitBoard();
    gameOverHandled = false;
    // The level is built: the banner ad shows below it while the level runs.
    TileBoardHooks::Get().ShowBanner();
}

void TileGameScene::FitCamera() {
    MainCameraSize = 11.0f;
    m_BannerReserve = BannerReserve();
    if (camera) {
        const float w = std::max(1, camera->pixelWidth()), h = std::max(1, camera->pixelHeight());
        camera->SetOrthographicSize(BoardLayout::CameraSize(h / w, false));
    }
    TileGameSceneLayout::FitToCamera(*this);
    const int attempt = m_Attempt;
    Invoke(
        [this, attempt] {
            if (attempt == m_Attempt) InitHelper();
        },
        1.5f);
}

void TileGameScene::FitCameraToLevel() {
    if (!camera || !levelInfo || !BoardLayout::IsWideLevel(*levelInfo)) return;
    const float w = std::max(1, camera->pixelWidth()), h = std::max(1, camera->pixelHeight());
    camera->SetOrthographicSize(BoardLayout::CameraSize(h / w, true));
    TileGameSceneLayout::FitToCamera(*this);
}

float TileGameScene::BannerReserve() const {
    const auto& hooks = TileBoardHooks::Get();
    return hooks.bannerTop ? hooks.bannerTop() : 0.0f;
}

void TileGameScene::KeepClearOfBanner() {
    const float reserve = BannerReserve();
    if (!camera || !m_ViewKnown || std::abs(reserve - m_BannerReserve) < 0.5f) return;
    // Back to the view without the strip, then fitted above the new one.
    m_BannerReserve = reserve;
    camera->SetOrthographicSize(m_ViewHalf);
    TileGameSceneLayout::FitToCamera(*this);
}

void TileGameScene::InitHelper() {
    if (recycleBin) tileRollBackHelper = std::make_unique<TileRollBackHelper>(recycleBin->tilePos);
}

void TileGameScene::InitBoard() {
    collectNum = 0;
    tilePosList = layout.BuildGrid();
    balloonAllowed = true;
    playLevel = PuzzleMatchManager::CurrentLevel();
    if (const auto& hooks = TileBoardHooks::Get(); hooks.onLevelLoaded) hooks.onLevelLoaded(playLevel);
    LoadLevelFile();
    SetLevelLabel();
}

int TileGameScene::GameCount() const {
    return SettingInt(kGameCountKey, 0);
}

void TileGameScene::SetGameCount(int count) {
    SetSettingInt(kGameCountKey, count);
}

void TileGameScene::LoadLevelFile() {
    if (SettingInt(kGameLevelKey, 1) == playLevel) {
        SetGameCount(GameCount() + 1);
    } else {
        SetGameCount(0);
        SetSettingInt(kGameLevelKey, playLevel);
    }
    const auto& hooks = TileBoardHooks::Get();
    startWithSliverVip = hooks.hasSliverVip && hooks.hasSliverVip();
    inputReady = false;
    UseDiamondReliveCount = UseAdReliveCount = BuyBottomBoosterByAdCount = 0;
    for (TileItem* t : tileItems) {
        t->ResetItem();
        ReturnTile(t);
    }
    if (tileRollBackHelper) tileRollBackHelper->Clear([this](TileItem* t) { ReturnTile(t); });
    tileItems.clear();
    randomList.clear();
    ClearStepDatas();

    mapLevel = hooks.MapLevel(playLevel);
    std::string why;
    auto loaded = LevelFileReader::Load(mapLevel, &why);
    if (!loaded) {
        RefuseLevel(why);
        return;
    }
    levelInfo = std::move(loaded);
    randomList = levelInfo->randomType;

    UpdateBottomBooster();
    if (recycleBin) {
        recycleBin->startWithSliverVip = startWithSliverVip;
        recycleBin->Init(levelInfo->position);
    }
    if (ui) ui->UpdateLevelPos(levelInfo->position);

    TileTypeAssignment::Context ctx;
    if (auto* loc = Framework::Components::Get<Framework::LocalizationComponent>())
        ctx.english = loc->GetLanguage() == Framework::Language::English;
    ctx.playLevel = playLevel;
    ctx.winStreak = PuzzleMatchManager::WinStreakCount();
    if (auto user = ProxyManager::userProxy()) ctx.diamonds = user->Model().DiamondCount;
    ctx.gameCount = GameCount();
    ctx.collectRunning = CollectEventRunning;
    ctx.position = levelInfo->position;
    // A new deal at every entry, and only one the solver clears.
    TileDealer::Result deal = TileDealer::Deal(*levelInfo, assignment, ctx, TileDealer::Stream());
    *levelInfo = std::move(deal.level);
    randomList = std::move(deal.randomList);
    goldType = deal.goldType;
    CreateTiles();
    if (ui) ui->UpdateBottomBar(levelInfo->position);
}

void TileGameScene::RefuseLevel(const std::string& why) {
    // Never a silent replay of the previous level, nor a board that cannot be cleared.
    Engine::Log::Error("TileGameScene: level " + std::to_string(playLevel) + " refused: " + why);
    levelInfo.reset();
    m_State = State::Loading;
    const auto& hooks = TileBoardHooks::Get();
    const std::string text = "Level " + std::to_string(playLevel) + " cannot be played";
    if (hooks.toast)
        hooks.toast(text);
    else
        UIManager::Toast(text);
    if (auto user = ProxyManager::userProxy()) user->SetReadyToMinusLive(false);
    gameOverHandled = true;
    Invoke([] { BackToMain(); }, 0.5f);
}

void TileGameScene::ShowPopup() {
    if (levelInfo) {
        const int pos = levelInfo->position;
        const auto& hooks = TileBoardHooks::Get();
        if (const int tip = FirstHardLevelTipDialog::TipToShow(pos)) {
            if (!hooks.openHardLevelTip || !hooks.openHardLevelTip(tip))
                TileGameSceneLayout::ShowHardTip(*this, tip);
        } else if (recycleBin &&
                   AddMatchSlotDialog::ShouldOffer(
                       PuzzleMatchManager::CurrentLevelFailTime(), PuzzleMatchManager::CurrentLevel(),
                       BoosterStore::GetUnlimitedLeftTime(BoosterType::Limit_AddSlot),
                       hooks.VipFreeSlotsLeft(startWithSliverVip), recycleBin->MaxTileNum)) {
            // The extra-slot offer, on a level already failed.
            UIExtension::OpenUIForm(Framework::Components::Get<Framework::UIComponent>(),
                                    UIFormType::AddMatchSlotDialog);
        }
    }
    ShowCollectTip();
    inputReady = true;
    idleTime = 0.0f;
    if (!gameOverHandled) m_State = State::Playing;
}

void TileGameScene::IsGameEnd() {
    if (tileItems.empty() && (!tileRollBackHelper || tileRollBackHelper->IsEmpty())) GameOver(true);
}

void TileGameScene::GameOver(bool win) {
    if (gameOverHandled) return;
    gameOverHandled = true;
    if (autoPlayTimer) {
        autoPlayTimer->Cancel();
        autoPlayTimer.reset();
    }
    if (!win) {
        m_State = State::Lost;
        HandleFail();
        // A loss declined in the revive dialog waits on its retry panel for the player's choice (try
        // again or home); only a loss with no dialog to answer it says so and goes home by itself.
        if (m_LossAnswered) return;
        TileGameSceneLayout::ShowBanner(*this, false);
        Invoke([] { BackToMain(); }, 3.0f);
        return;
    }
    m_State = State::Won;
    if (auto user = ProxyManager::userProxy()) user->SetReadyToMinusLive(false);
    PuzzleMatchManager::SetCurrentLevel(PuzzleMatchManager::CurrentLevel() + 1);
    if (PuzzleMatchManager* m = PuzzleMatchManager::instance())
        m->lastSelectedLevel = PuzzleMatchManager::CurrentLevel();
    PuzzleMatchManager::SetCurrentLevelFailTime(0);
    TileBoardHooks::Get().PlaySound("welldone");
    // The dialogs after a win reach the screen's foot: the banner must not lie over their buttons.
    TileBoardHooks::Get().HideBanner();
    if (ui) ui->HideCollect();
    SetGameCount(0);
    PuzzleMatchManager::SetWinStreakCount(PuzzleMatchManager::WinStreakCount() + 1);
    const auto& hooks = TileBoardHooks::Get();
    if (hooks.onLevelWon) hooks.onLevelWon(playLevel);
    const int pos = levelInfo ? levelInfo->position : 0;
    m_WinCoins = LevelSuccessDialog::VictoryCoins(pos);
    m_WinMoney = LevelSuccessDialog::VictoryMoney(pos, hooks.winPaysMoney && hooks.winPaysMoney());
    // The win and its rewards reach the disk in one write now: a kill neither replays nor unpays it.
    if (hooks.oweWinReward) hooks.oweWinReward(playLevel, m_WinCoins, m_WinMoney);
    ProgressSave::Now();
    StartCoroutine(ShowVictory());
}

Engine::Coroutine TileGameScene::ShowVictory() {
    if (!TileFeedbackLayer::ShowVictory()) TileGameSceneLayout::ShowBanner(*this, true);
    co_await Engine::WaitForSeconds(3.5f);
    const auto& hooks = TileBoardHooks::Get();
    if (!hooks.openSuccessPopup || !hooks.openSuccessPopup(playLevel, m_WinCoins, 20, m_WinMoney))
        BackToMain();
}

void TileGameScene::HandleFail() {
    const PuzzleMatchManager* progress = PuzzleMatchManager::instance();
    const int selected = progress ? progress->lastSelectedLevel : PuzzleMatchManager::CurrentLevel();
    EnergyCDManager::Instance().CheckThreeMatchGameFail();
    LevelFlow::AddLevelFailTimes(selected);
    PuzzleMatchManager::SetCurrentLevelFailTime(PuzzleMatchManager::CurrentLevelFailTime() + 1);
    PuzzleMatchManager::SetWinStreakCount(0);
    if (TileBoardHooks::Get().onLevelLost) TileBoardHooks::Get().onLevelLost(playLevel);
    // The loss's counters and the life it took are stored together.
    ProgressSave::Now();
}

void TileGameScene::QuitGameNow() {
    HandleFail();
    BackToMain();
}

void TileGameScene::QuitGame() {
    // A finished attempt has its own way home (the success or retry dialogs).
    if (gameOverHandled) return;
    const auto& hooks = TileBoardHooks::Get();
    Engine::Ref<TileGameScene> self(this);
    auto confirm = [self] {
        if (self) self->OnQuitConfirmed();
    };
    if (!hooks.openExitDialog || !hooks.openExitDialog(playLevel, confirm)) confirm();
}

void TileGameScene::OnQuitConfirmed() {
    if (gameOverHandled) return;
    // Left: the attempt is over and costs its life.
    gameOverHandled = true;
    m_State = State::Lost;
    HandleFail();
    BackToMain();
    TileBoardHooks::Get().HideBanner();
}

void TileGameScene::OnTapLanded(bool) {
    if (!recycleBin || !recycleBin->IsFull() || m_RelivePending) return;
    // One revive dialog for one full bar, however many tiles land on it.
    m_RelivePending = true;
    const int attempt = m_Attempt;
    Invoke(
        [this, attempt] {
            if (attempt == m_Attempt) ReliveDue();
        },
        0.5f);
}

void TileGameScene::ReliveDue() {
    // A booster still acting decides what the bar holds: ask again once it is done.
    if (InUseBoosterModel || autoMatching) {
        const int attempt = m_Attempt;
        Invoke(
            [this, attempt] {
                if (attempt == m_Attempt) ReliveDue();
            },
            0.2f);
        return;
    }
    // A glove, a roll-back or an extra slot in the meantime made room: nothing to revive, and
    // closing a dialog over a bar with room would lose the level and a life.
    if (gameOverHandled || !recycleBin || !recycleBin->IsFull()) {
        m_RelivePending = false;
        return;
    }
    OpenReliveDialog();
}

void TileGameScene::OpenReliveDialog() {
    const auto& hooks = TileBoardHooks::Get();
    Engine::Ref<TileGameScene> self(this);
    auto declined = [self] {
        if (!self) return;
        self->m_LossAnswered = true;
        self->GameOver(false);
    };
    if (!hooks.openReliveDialog || !hooks.openReliveDialog(declined)) GameOver(false);
}

void TileGameScene::Relive() {
    if (!recycleBin || !recycleBin->IsFull()) return;
    gameOverHandled = false;
    m_RelivePending = false;
    m_LossAnswered = false;
    m_State = State::Playing;
    autoMatching = true;
    if (ui) ui->ShowMask(true);
    if (m_SuperReliveAnim) m_SuperReliveAnim->SetActive(true);
    TileBoardHooks::Get().PlaySound("superlive");
    // The glow for 1.5 s, then the burst for 1.2 s; the bar is matched away after both.
    const int attempt = m_Attempt;
    Invoke(
        [this, attempt] {
            if (attempt == m_Attempt) PlayReliveSpine();
        },
        1.5f);
    Invoke(
        [this, attempt] {
            if (attempt != m_Attempt) return;
            EndReliveSpine();
            SuperRelive();
        },
        2.7f);
}

void TileGameScene::PlayReliveSpine() {
    if (m_SuperReliveSpine) {
        m_SuperReliveSpine->SetActive(true);
        if (auto* spine = m_SuperReliveSpine->GetComponent<Engine::SkeletonGraphic>();
            spine && spine->state()) {
            spine->state()->ClearTracks();
            spine->state()->SetAnimation(0, "animation", false);
        }
    }
    if (m_SuperReliveAnim) m_SuperReliveAnim->SetActive(false);
}

void TileGameScene::EndReliveSpine() {
    if (m_SuperReliveSpine) m_SuperReliveSpine->SetActive(false);
    if (ui) ui->ShowMask(false);
}

void TileGameScene::SuperRelive() {
    if (m_SuperReliveAnim) m_SuperReliveAnim->SetActive(false);
    if (!recycleBin) return;
    recycleBin->ForceExpendBinForRelive();
    matchRound = 0;
    MatchLastItemInRecycle();
    recycleBin->ResetBinTilePos();
}

// ---------------------------------------------------------------------------------------------
// HUD

BoosterBtn* TileGameScene::GetBottomBooster(BoosterType type) const {
    return ui ? ui->GetBottomBooster(type) : nullptr;
}

void TileGameScene::UpdateBottomBooster() {
    for (BoosterBtn* b : bottomBtns) b->startWithSliverVip = startWithSliverVip;
    if (auto* b = GetBottomBooster(BoosterType::AddSlot)) b->startWithSliverVip = startWithSliverVip;
    if (ui) ui->UpdateBottomBooster();
}

void TileGameScene::ShowBottomBtnsEffectTips(bool show) {
    if (ui) ui->ShowBottomBtnsEffectTips(show);
}

void TileGameScene::SetLevelLabel() {
    if (ui) ui->UpdateLevel(playLevel);
}

}  // namespace DrelkGame

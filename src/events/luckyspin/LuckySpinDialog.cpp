/*
 * Runs the lucky spin form from the tap on spin to the prize's payment. LuckySpinManager takes the
 * diamonds, draws and keeps the owed prize; this class turns the wheel to the drawn index and
 * shows the result. OnClickSpin leads through PaySpin to OnResponseSpin, which starts the
 * StartSpin coroutine; that ends in SpinOver, and a collect button then calls GetReward. m_status
 * is the shared state: buttons that would close the form or spin again do nothing until it is
 * Idle. The manager's Reward is what gets displayed, while payment goes through CollectOwed, so
 * clearing Reward loses nothing.
 */
#include "events/luckyspin/LuckySpinDialog.h"

#include <cmath>
#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "events/luckyspin/LuckySpinManager.h"
#include "foundations/constant/Constant.h"
#include "match/PuzzleMatchManager.h"
#include "match/dialogs/LevelDialogServices.h"
#include "player/lives/IRewardedAds.h"
#include "player/proxy/UserProxy.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "themes/TileThemeManager.h"
#include "themes/TileThemeRewardData.h"
#include "tracking/ABExperimentManager.h"
#include "tracking/GameEventTracker.h"
#include "ui/effects/AddSliverCoinAnim.h"
#include "ui/effects/EffectMoveManager.h"

namespace DrelkGame {

namespace {

// Paths are looked up from the dialog's own transform at each use, so renaming an object in the
// template breaks the lookup here. Show skips a missing object silently.
constexpr const char* kWheel = "Panel/Wheel/Root";
constexpr const char* kCellTemplate = "Panel/Wheel/Root/Cell";
constexpr const char* kResult = "Panel/Result";
constexpr const char* kResultCell = "Panel/Result/Cell";
constexpr const char* kEffect = "Panel/Result/Effect";
constexpr const char* kCollectRow = "Panel/Result/Buttons";
constexpr const char* kTapToGet = "Panel/Result/TapToGet";
constexpr const char* kTileView = "Panel/Result/Tiles";
constexpr const char* kThemeIcon = "Panel/ThemeIcon";
constexpr const char* kThemeProgress = "Panel/ThemeIcon/Progress";
constexpr const char* kSpinButton = "Panel/BtnSpin";
constexpr const char* kBg = "Panel/Wheel/Lights";
constexpr const char* kCoinIcon = "Panel/TopBar/Coin/Icon";
constexpr const char* kDiamondIcon = "Panel/TopBar/Diamond/Icon";
constexpr const char* kLifeIcon = "Panel/TopBar/Life/Icon";
constexpr const char* kSilverAnim = "Panel/AddSliverCoinAnim";
constexpr int kShopSourceFromSpin = 2;

// Success counts as running too, so the guarded buttons stay locked after the wheel stops, until
// StartSpin or GetReward sets Idle.
bool Running(LuckySpinDialog::SpinStatus s) {
    return s != LuckySpinDialog::SpinStatus::Idle;
}

}  // namespace

// The start level must match exactly: a player already past it gets no automatic opening from
// here.
void LuckySpinDialog::WhenEntryHome() {
    LuckySpinManager& manager = LuckySpinManager::Instance();
    if (!manager.AutoShowSpinDialogWhenToHome()) return;
    if (PuzzleMatchManager::CurrentLevel() != manager.ChristSpinInfo.start_level) return;
    // Both marks are cleared before HasCount is asked, so the single automatic opening is used up
    // even when the form does not open.
    manager.SetAutoShowSpinDialogWhenToHome(false);
    manager.SetNeedAutoOpen(false);
    if (manager.HasCount())
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::LuckySpinDialog, std::any(2), true, false);
}

// Returns null when the path is not in the template; callers test for it.
Engine::GameObject* LuckySpinDialog::Obj(const std::string& path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void LuckySpinDialog::Show(const std::string& path, bool on) const {
    if (Engine::GameObject* go = Obj(path)) go->SetActive(on);
}

void LuckySpinDialog::Reflect(Engine::FieldVisitor& v) {
    BaseDialog::Reflect(v);
    v.Field("m_SpinFixedSpeed", m_SpinFixedSpeed);
    v.Field("bgSprite0", bgSprite0);
    v.Field("bgSprite1", bgSprite1);
}

void LuckySpinDialog::Awake() {
    BaseDialog::Awake();
    // Handlers hold a Ref and test it at each click, so a click arriving after the dialog is
    // destroyed does nothing.
    Engine::Ref<LuckySpinDialog> self(this);
    auto bind = [&](const char* path, void (LuckySpinDialog::*handler)()) {
        Engine::GameObject* go = Obj(path);
        if (auto* button = go ? go->GetComponent<Engine::Button>() : nullptr)
            button->onClick().Add([self, handler] {
                if (self) (self.get()->*handler)();
            });
        else
            Engine::Log::Warning(Engine::Str("LuckySpinDialog: no button at ", path));
    };
    bind(kSpinButton, &LuckySpinDialog::OnClickSpin);
    bind("Panel/BtnClose", &LuckySpinDialog::OnClickClose);
    bind("Panel/Result/Buttons/BtnCollect", &LuckySpinDialog::OnCollectClick);
    bind("Panel/Result/Buttons/BtnDouble", &LuckySpinDialog::OnDoubleCollectClick);
    // Tapping the result area and pressing the collect button share one handler. The second call
    // finds the result hidden and stops, so the two cannot both collect.
    bind("Panel/Result/TapToGet", &LuckySpinDialog::OnCollectClick);
    bind("Panel/BtnPreview", &LuckySpinDialog::OnPreviewClick);
    bind(kThemeIcon, &LuckySpinDialog::OpenTileThemeDialog);
    bind("Panel/BtnVip", &LuckySpinDialog::OnClickBecomeVip);
}

void LuckySpinDialog::OnInit(const std::any& userData) {
    BaseDialog::OnInit(userData);
    m_Parent = transform()->Find(kWheel);
    Engine::GameObject* cell = Obj(kCellTemplate);
    // The pool needs both the cell template and the wheel root, so it is set up here, before
    // RefreshWheel first asks it for cells in OnOpen.
    m_Pool.Init(cell ? cell->GetComponent<LuckySpinCell>() : nullptr, m_Parent, true);
}

void LuckySpinDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing when no int was passed; the
    // source then counts as 1, the value the home button sends. WhenEntryHome sends 2.
    const int* source = std::any_cast<int>(&userData);
    source_type = source ? *source : 1;
    // The same dialog object may be opened again, so the wheel angle, status, timer and drawn
    // index of the previous opening are all reset here.
    if (m_Parent) m_Parent->SetLocalEulerAngles({0, 0, 0});
    m_status = SpinStatus::Idle;
    m_during = 0;
    responIndex = -1;
    Show("Panel", true);
    Show(kResult, false);
    Show(kSpinButton, true);
    TileThemeManager& themes = TileThemeManager::Instance();
    Show(kThemeIcon, !themes.FullTile());
    // Clears only the displayed prize; an owed one is kept separately by the manager.
    LuckySpinManager::Instance().Reward = {};
    RefreshWheel();
    RefreshTopBar();
    if (auto* text = Obj(kThemeProgress) ? Obj(kThemeProgress)->GetComponent<Engine::Text>() : nullptr)
        text->SetText(themes.TileStr());
}

void LuckySpinDialog::RefreshTopBar() {
    auto user = ProxyManager::userProxy();
    if (!user) return;
    auto set = [this](const char* path, int value) {
        if (Engine::GameObject* go = Obj(path))
            if (auto* text = go->GetComponent<Engine::Text>()) text->SetText(std::to_string(value));
    };
    set("Panel/TopBar/Coin/Num", user->Model().CoinCount);
    set("Panel/TopBar/Diamond/Num", user->Model().DiamondCount);
    set("Panel/TopBar/Life/Num", user->Model().LiveCount);
}

void LuckySpinDialog::RefreshWheel() {
    // Copies the prize list, so a later ChangeSpinInfo does not alter the prizes on a wheel
    // already built; the new list shows after the next RefreshWheel.
    m_rewardItems = LuckySpinManager::Instance().ChristSpinInfo.prizes;
    m_Pool.SetCount(static_cast<int32_t>(m_rewardItems.size()));
    for (int i = 0; i < static_cast<int>(m_rewardItems.size()); ++i)
        if (LuckySpinCell* cell = m_Pool.GetItem(i)) {
            // Each cell sits at the wheel's centre; its slot comes from the index passed to
            // Refresh.
            cell->transform()->SetLocalPosition({0, 0, 0});
            cell->Refresh(i, &m_rewardItems[static_cast<size_t>(i)]);
        }
}

void LuckySpinDialog::Update() {
    // Swaps the two light sprites every half second. Subtracting 0.5 instead of zeroing keeps the
    // remainder: a total of 0.52 carries 0.02 over. After a long frame with a total of 1.2, one
    // swap happens now and the left 0.7 causes another on the next frame.
    m_BgUpdateDiff += Engine::Time::deltaTime();
    if (m_BgUpdateDiff < 0.5f) return;
    m_BgUpdateDiff -= 0.5f;
    m_BgSpriteIndex = 1 - m_BgSpriteIndex;
    if (auto* image = Obj(kBg) ? Obj(kBg)->GetComponent<Engine::Image>() : nullptr)
        image->SetSprite(Engine::UIAssetResolver::ResolveSprite(m_BgSpriteIndex ? bgSprite1 : bgSprite0));
}

bool LuckySpinDialog::Spinning() const {
    return Running(m_status);
}

float LuckySpinDialog::WheelAngle() const {
    if (!m_Parent) return 0;
    // fmod keeps the sign of its input, and the wheel turns towards negative angles by default, so
    // a negative result is lifted by a full turn: -30 becomes 330. The result can then be compared
    // with m_rewardAngle.
    float z = std::fmod(m_Parent->localEulerAngles().z, 360.0f);
    return z < 0 ? z + 360.0f : z;
}

bool LuckySpinDialog::ShowsResult() const {
    // Reads the panel's own active flag, not that of its parents. The collect handlers use this to
    // ignore clicks when no result is up.
    Engine::GameObject* result = Obj(kResult);
    return result && result->activeSelf();
}

void LuckySpinDialog::OnClickSpin() {
    if (Running(m_status)) return;
    LuckySpinManager& manager = LuckySpinManager::Instance();
    // A prize still shown is the player's before the next spin.
    if (manager.OwedPrize()) GetReward(false);
    Engine::Ref<LuckySpinDialog> self(this);
    // The callback runs inside PaySpin, before it returns, so the wheel has already started when
    // the lines below run.
    const bool paid = manager.PaySpin([self](int index) {
        if (self) self->OnResponseSpin(index);
    });
    // PaySpin refuses when there is no user or too few diamonds. Nothing has been taken then, and
    // the shop opens instead if that service is set.
    if (!paid) {
        const auto& services = LevelDialogServices::Get();
        if (services.openShop) services.openShop(source_type, false, [] {});
        return;
    }
    GameEventTracker::TrackDiamondUse(LuckySpinManager::Source, manager.SPIN_COST_DIAMOND_COUNT);
    RefreshTopBar();
}

void LuckySpinDialog::OnResponseSpin(int index) {
    responIndex = index;
    // Slots are 45 degrees apart, with a 5 degree shift. Index 3 gives 130 and index 7 gives 310;
    // index 0 gives -5, which the next line turns into 355. The target must lie in the same 0 to
    // 360 range that WheelAngle returns.
    float angle = std::fmod(45.0f * static_cast<float>(index) - 5.0f, 360.0f);
    m_rewardAngle = angle < 0 ? angle + 360.0f : angle;
    m_status = SpinStatus::QuickSpin;
    m_during = 0;
    Show(kResult, false);
    StartCoroutine(StartSpin());
    Show(kSpinButton, false);
}

// Each pass of the loop is one fixed step: choose the speed for the current phase, turn the wheel,
// then wait. m_during is the time spent in the current phase and restarts at 0 with each change of
// phase.
Engine::Coroutine LuckySpinDialog::StartSpin() {
    for (;;) {
        // Speeds are degrees per fixed step, not per second: y is the fast one and x the slow one,
        // -10 and -1 by default. A different fixed time step therefore changes how fast the wheel
        // looks.
        const float fast = m_SpinFixedSpeed.y, slow = m_SpinFixedSpeed.x;
        if (m_status == SpinStatus::QuickSpin) {
            m_rotateSpeed = fast;
            if (m_during >= 3.0f) {
                m_status = SpinStatus::SlowDown;
                m_during = 0;
            }
        } else if (m_status == SpinStatus::SlowDown) {
            // Blends from fast to slow over two seconds. After one second the factor is 0.5, so
            // the defaults give -10 + 9 * 0.5 = -5.5.
            m_rotateSpeed = fast + (slow - fast) * std::clamp(m_during * 0.5f, 0.0f, 1.0f);
            if (m_during >= 2.0f) {
                m_status = SpinStatus::WaitResponse;
                m_during = 0;
            }
        } else if (m_status == SpinStatus::WaitResponse) {
            m_rotateSpeed = slow;
            // A negative index means no prize was drawn, so there is no slot to stop at.
            if (responIndex < 0) {
                CancelSpin();
                co_return;
            }
            // The wheel stops where it is, without snapping. For index 3 it stops strictly between
            // 125 and 135. The slow step must stay smaller than this 10 degree window or the wheel
            // could jump over it. The difference needs no wrapping, since the highest target, 355,
            // has a window ending at 360.
            if (std::fabs(WheelAngle() - m_rewardAngle) < 5.0f) {
                m_status = SpinStatus::Success;
                break;
            }
        }
        if (m_Parent) {
            Engine::Vector3 e = m_Parent->localEulerAngles();
            e.z += m_rotateSpeed;
            m_Parent->SetLocalEulerAngles(e);
        }
        m_during += Engine::Time::fixedDeltaTime();
        co_await Engine::WaitForFixedUpdate();
    }
    // A short pause lets the stopped wheel be seen before the result covers it.
    co_await Engine::WaitForSeconds(0.5f);
    SpinOver();
    co_await Engine::WaitForSeconds(0.5f);
    m_status = SpinStatus::Idle;
}

void LuckySpinDialog::CancelSpin() {
    Show(kSpinButton, true);
    LuckySpinManager& manager = LuckySpinManager::Instance();
    // Nothing was drawn: the diamonds go back and nothing is owed.
    if (!manager.OwedPrize())
        if (auto user = ProxyManager::userProxy()) user->AddDiamond(manager.SPIN_COST_DIAMOND_COUNT, true);
    if (m_Parent) m_Parent->SetLocalEulerAngles({0, 0, 0});
    m_status = SpinStatus::Idle;
    // Cleared after the refund check and together with the status, so that the dialog is back in
    // the state OnOpen leaves.
    manager.Reward = {};
    RefreshWheel();
}

// Chooses between two layouts of the result panel: theme tiles show three pictures, while other
// prizes use a single cell with the collect buttons.
void LuckySpinDialog::SpinOver() {
    const RewardItem& prize = LuckySpinManager::Instance().Reward;
    const bool tiles = prize.rewardID == LuckySpinManager::TileItemId;
    Show(kCollectRow, !tiles);
    Show(kResultCell, !tiles);
    Show(kEffect, !tiles);
    Show(kTileView, tiles);
    if (tiles) {
        // The three pictures follow the number from GetRewarId: with 3, Tile1 to Tile3 load the
        // sprites numbered 4, 5 and 6.
        const int n = TileThemeManager::Instance().GetRewarId();
        for (int i = 1; i <= 3; ++i)
            if (Engine::GameObject* go = Obj(Engine::Str(kTileView, "/Tile", i)))
                if (auto* image = go->GetComponent<Engine::Image>())
                    image->SetSprite(
                        Engine::UIAssetResolver::ResolveSprite(Engine::Str("3TileTexture/2/", n + i, "_sh")));
    } else if (Engine::GameObject* cell = Obj(kResultCell)) {
        if (auto* c = cell->GetComponent<LuckySpinCell>()) c->Refresh(0, &prize);
    }
    Show(kTapToGet, false);
    Show(kTapToGet, true);
    Show(kResult, true);
}

// Settles the owed prize and then plays the flight matching its kind. fromAd doubles the amount in
// CollectOwed and adds the silver tip after the flight.
void LuckySpinDialog::GetReward(bool fromAd) {
    Show(kResult, false);
    m_status = SpinStatus::Idle;
    LuckySpinManager& manager = LuckySpinManager::Instance();
    // Copied before Reward is cleared on the next line, because the flights below still need its
    // id and name.
    const RewardItem prize = manager.Reward;
    manager.Reward = {};
    // Paid here, in one save; the flights below only show it.
    if (!manager.CollectOwed(fromAd) || prize.rewardID == 0) {
        Show(kSpinButton, true);
        return;
    }
    Engine::GameObject* from = Obj(kResultCell);
    std::weak_ptr<bool> alive = m_Alive;
    Engine::Ref<LuckySpinDialog> self(this);
    // Builds the landing callback for a given event. The event goes out even if the dialog has
    // gone, since other listeners may need it; the bar and the tip are touched only while the
    // dialog exists.
    auto landed = [alive, self, fromAd](int eventId) {
        return [alive, self, fromAd, eventId] {
            EventManager::Instance().NotifyEvent(eventId, {});
            if (alive.expired() || !self) return;
            self->RefreshTopBar();
            if (fromAd) self->SilverTip();
        };
    };
    if (prize.rewardID == LuckySpinManager::TileItemId) {
        FlyTiles();
    } else if (prize.rewardName == "diamond") {
        EffectMoveManager::ShowDiamondAnimation(from, Obj(kDiamondIcon), false,
                                                landed(Constant::Event::UserDataDiamondChangeNotify));
    } else if (prize.rewardName == "coin") {
        EffectMoveManager::ShowCoinAnimation(from, Obj(kCoinIcon), false,
                                             landed(Constant::Event::UserDataCoinChangeNotify));
    } else if (prize.rewardName.find("energy") != std::string::npos) {
        EffectMoveManager::ShowLiveAnimation(from, Obj(kLifeIcon), 0.7f,
                                             landed(Constant::Event::UserDataCoinChangeNotify));
    } else {
        Engine::GameObject* icon = Obj(std::string(kResultCell) + "/Icon");
        EffectMoveManager::ShowBoosterAnim(from, 0.8f, icon, true, [alive, self, fromAd] {
            if (!alive.expired() && self && fromAd) self->SilverTip();
        });
    }
    Show(kSpinButton, true);
}

// The tiles are already in the player's set when this starts; the flights only decide when the
// progress text changes and when the full set is celebrated.
void LuckySpinDialog::FlyTiles() {
    std::weak_ptr<bool> alive = m_Alive;
    Engine::Ref<LuckySpinDialog> self(this);
    // Each flight gets its own copy of the callback, so the count is shared through a pointer; a
    // plain captured int would be counted separately in each copy.
    auto landedCount = std::make_shared<int>(0);
    auto third = [alive, self, landedCount] {
        // The first two landings only count. The third acts, provided that the dialog still
        // exists.
        if (++*landedCount < 3 || alive.expired() || !self) return;
        TileThemeManager& themes = TileThemeManager::Instance();
        if (!themes.FullTile()) {
            if (Engine::GameObject* go = self->Obj(kThemeProgress))
                if (auto* text = go->GetComponent<Engine::Text>()) text->SetText(themes.TileStr());
            return;
        }
        self->Show(kThemeIcon, false);
        // With the set now full, the tile slot is turned into coins before the dialog closes, so
        // the next opening builds its wheel without tiles.
        LuckySpinManager::Instance().ChangeSpinInfo();
        self->Close(true);
        TileThemeRewardData data;
        data.rewardKind = TileThemeRewardKind::Wedding;
        // The theme dialog opens only after the reward dialog is closed, which keeps the two from
        // overlapping.
        data.closeCallback = [] {
            UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TileThemeDialog, std::any(), true, false);
        };
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TileThemeRewardDialog,
                                std::make_shared<TileThemeRewardData>(std::move(data)), true, false);
    };
    Show(kTileView, true);
    Engine::GameObject* target = Obj(kThemeIcon);
    for (int i = 1; i <= 3; ++i)
        if (!EffectMoveManager::ShowItemAnim(Obj(Engine::Str(kTileView, "/Tile", i)), target, 0.7f, third))
            third();
}

void LuckySpinDialog::SilverTip() {
    // The tip is optional: the level services decide whether it is shown.
    if (!LevelDialogServices::Ask(LevelDialogServices::Get().showAdRewardSliverTip)) return;
    if (Engine::GameObject* go = Obj(kSilverAnim))
        if (auto* anim = go->GetComponent<AddSliverCoinAnim>()) anim->ShowAnim(2);
}

void LuckySpinDialog::OnCollectClick() {
    if (!ShowsResult()) return;
    GetReward(false);
}

void LuckySpinDialog::OnDoubleCollectClick() {
    if (!ShowsResult()) return;
    std::weak_ptr<bool> alive = m_Alive;
    Engine::Ref<LuckySpinDialog> self(this);
    IRewardedAds* ads = IRewardedAds::Current();
    if (!ads) {
        Engine::Log::Warning("LuckySpinDialog: no rewarded ads; the prize is collected plainly");
        return;
    }
    ads->ShowRewardedAD(
        AdPlacement,
        [alive, self](const std::string&, const Services::AdReward&) {
            if (!alive.expired() && self)
                self->GetReward(true);
            else
                LuckySpinManager::Instance().CollectOwed(true);
        },
        ABExperimentManager::Instance().IsRetryAdWhenNoCache());
}

void LuckySpinDialog::OnClickClose() {
    if (Running(m_status)) return;
    Show(kResult, false);
    Close(true);
}

void LuckySpinDialog::OnPreviewClick() {
    if (Running(m_status)) return;
    // The wheel closes before the next form opens; a prize still on show is settled by that close.
    Close(true);
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TileThemePreviewDialog,
                            std::any(TileThemeRewardKind::Wedding), true, false);
}

void LuckySpinDialog::OpenTileThemeDialog() {
    if (Running(m_status)) return;
    Close(true);
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TileThemeDialog, std::any(), true, false);
}

void LuckySpinDialog::OnClickBecomeVip() {
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::GoldVIPGuideDialog, std::any(), false, false);
}

void LuckySpinDialog::OnClose(bool isShutdown, const std::any& userData) {
    // Stopped first, so that StartSpin cannot resume and show a result on a form that has closed.
    StopAllCoroutines();
    // A prize drawn and not collected is still the player's.
    LuckySpinManager::Instance().CollectOwed(false);
    LuckySpinManager::Instance().Reward = {};
    BaseDialog::OnClose(isShutdown, userData);
}

}  // namespace DrelkGame

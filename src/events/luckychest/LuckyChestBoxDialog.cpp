/*
 * Runs the lucky chest from its fall to the payout and the close. OnOpen resets the panel and
 * picks the coin row, AfterBoxFall enables the tap, and AfterBoxOpen brings up the coins and the
 * bottom buttons. From there ClickClaim pays the free coins, while ClickUnlockBonus pays both
 * amounts, for a VIP at once and otherwise after the ad. GetReward does the paying and Fly the
 * coin flight, whose last landing closes the dialog. m_Collected and m_BonusStarted are shared by
 * these paths and keep one opening from paying twice.
 */
#include "events/luckychest/LuckyChestBoxDialog.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "foundations/constant/Constant.h"
#include "match/PuzzleMatchManager.h"
#include "match/dialogs/LevelDialogServices.h"
#include "player/lives/IRewardedAds.h"
#include "player/proxy/UserProxy.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "tracking/GameEventTracker.h"
#include "ui/effects/EffectMoveManager.h"

namespace DrelkGame {

namespace {

// Paths are relative to the dialog's own transform and must match its template; Obj resolves them
// on each use, and Show skips a path that isn't found.
constexpr const char* kTopBar = "Panel/LeftBar";
constexpr const char* kCoinCounter = "Panel/LeftBar/CoinCurrentCell/Coin";
constexpr const char* kCoinCount = "Panel/LeftBar/CoinCurrentCell/Num";
constexpr const char* kRewardArea = "Panel/Reward";
constexpr const char* kFreeCoin = "Panel/Reward/FreeCoin";
constexpr const char* kBonusCoin = "Panel/Reward/BonusCoin";
constexpr const char* kFreeStart = "Panel/FreeStart";
constexpr const char* kBonusStart = "Panel/BonusStart";
constexpr const char* kChest = "Panel/Chest";
constexpr const char* kLock = "Panel/Reward/BonusCoin/Lock";
constexpr const char* kBubble = "Panel/Reward/BonusCoin/Bubble";
constexpr const char* kTapToOpen = "Panel/TapToOpen";
constexpr const char* kTapToOpenText = "Panel/TapToOpen/Text";
constexpr const char* kBottom = "Panel/Bottom";
constexpr const char* kClaim = "Panel/Bottom/BtnClaim";
constexpr const char* kUnlock = "Panel/Bottom/BtnUnlock";
constexpr const char* kUnlockRow = "Panel/Bottom/BtnUnlock/Row";
constexpr const char* kGoldVip = "Panel/Bottom/BtnUnlock/Row/GoldVip";
constexpr const char* kDiamondVip = "Panel/Bottom/BtnUnlock/Row/DiamondVip";
constexpr const char* kAdIcon = "Panel/Bottom/BtnUnlock/Row/Ad";
constexpr const char* kNoAdTip = "Panel/NoAdVipTip";
constexpr const char* kBoxFall = "Panel/Fx/BoxFall";
constexpr const char* kBoxLight = "Panel/Fx/BoxLight";
constexpr const char* kBoxMask = "Panel/Fx/BoxMask";
constexpr const char* kOpenBox = "Panel/Fx/OpenBox";
constexpr const char* kDropLight = "Panel/Fx/DropLight";
constexpr const char* kBubbleBreak = "Panel/Reward/BonusCoin/BubbleBreak";

// Passes a null object through as null, so it can wrap Obj directly and callers need a single
// check.
template <class T>
T* Get(Engine::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

void Play(Engine::SkeletonGraphic* skeleton, const char* name, bool loop) {
    if (skeleton && skeleton->state()) skeleton->state()->SetAnimation(0, name, loop);
}

}  // namespace

// Gives null when the path leads to nothing.
Engine::GameObject* LuckyChestBoxDialog::Obj(const std::string& path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void LuckyChestBoxDialog::Show(const std::string& path, bool on) const {
    if (Engine::GameObject* go = Obj(path)) go->SetActive(on);
}

void LuckyChestBoxDialog::Awake() {
    BaseDialog::Awake();
    NeedAnimation = false;
    // Keyed by level position; each row holds the free coins, then the bonus coins. Both positions
    // give 50 free and 100 bonus.
    rewardByPosition = {{1, {50, 100}}, {2, {50, 100}}};
    m_Chest = Get<Engine::SkeletonGraphic>(Obj(kChest));
    m_Lock = Get<Engine::SkeletonGraphic>(Obj(kLock));
    Engine::Ref<LuckyChestBoxDialog> self(this);
    // Used for buttons whose handler is added once, in Awake. The tap-to-open button is left out
    // because OnOpen clears and adds its handler itself. The Ref check skips a click that comes
    // after the dialog is gone.
    auto bind = [&](const char* path, void (LuckyChestBoxDialog::*handler)()) {
        if (auto* button = Get<Engine::Button>(Obj(path)))
            button->onClick().Add([self, handler] {
                if (self) (self.get()->*handler)();
            });
    };
    bind(kClaim, &LuckyChestBoxDialog::ClickClaim);
    bind(kUnlock, &LuckyChestBoxDialog::ClickUnlockBonus);
    bind(kGoldVip, &LuckyChestBoxDialog::ClickGoldVipIcon);
}

// Listens for a VIP purchase only while enabled; OnDisable must remove the same event and delegate
// pair.
void LuckyChestBoxDialog::OnEnable() {
    BaseDialog::OnEnable();
    EventManager::Instance().AddUIEventListener(this, Constant::Event::OnBuyVipSuccess,
                                                EventDelegate(this, &LuckyChestBoxDialog::OnVipBought));
}

void LuckyChestBoxDialog::OnDisable() {
    EventManager::Instance().RemoveUIEventListener(this, Constant::Event::OnBuyVipSuccess,
                                                   EventDelegate(this, &LuckyChestBoxDialog::OnVipBought));
    BaseDialog::OnDisable();
}

void LuckyChestBoxDialog::OnDestroy() {
    *m_Alive = false;
    // Withdraws the callback registered under this placement, so the ad service isn't left with
    // one for a destroyed dialog.
    if (IRewardedAds* ads = IRewardedAds::Current()) ads->ClearRewardCallback(AdPlacement);
    BaseDialog::OnDestroy();
}

void LuckyChestBoxDialog::OnVipBought(const EventArgs&) {
    RefreshVipIcons();
}

bool LuckyChestBoxDialog::HoldsVip() {
    return LevelDialogServices::Ask(LevelDialogServices::Get().hasVipMembership);
}

// Puts back whatever an earlier opening changed, since the same form may open again. Lock and
// bubble are shown here because AfterBonusAd hides them, and the top bar is missing from the
// hidden list because OnClose hides it.
void LuckyChestBoxDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    for (const char* hidden : {kRewardArea, kOpenBox, kBubbleBreak, kBottom, kClaim, kBoxFall, kBoxMask,
                               kBoxLight, kDropLight, kTapToOpenText})
        Show(hidden, false);
    Show(kLock, true);
    Show(kBubble, true);
    Play(m_Lock, "idle", true);

    // The data must be a shared_ptr to the record, not the record itself. Another type, or a null
    // pointer, takes the fallback with position 1 and no close action.
    if (const auto* given = std::any_cast<std::shared_ptr<LuckyChestBoxDialogData>>(&userData);
        given && *given)
        m_Data = *given;
    else {
        Engine::Log::Error("LuckyChestBoxDialog: opened without its data; shows the first chest");
        m_Data = std::make_shared<LuckyChestBoxDialogData>();
        m_Data->levelPosition = 1;
    }
    auto row = rewardByPosition.find(m_Data->levelPosition);
    if (row == rewardByPosition.end()) {
        // Only positions 1 and 2 have a row; a harder one still gets the chest of the last row.
        Engine::Log::Warning(Engine::Str("LuckyChestBoxDialog: no chest for level position ",
                                         m_Data->levelPosition, "; gives the last row's"));
        // The map is ordered by key, so this is the row of position 2. Position 3 lands here, and
        // so does 0, the default of a record whose position was not set.
        row = std::prev(rewardByPosition.end());
    }
    currentReward = row->second;
    // Both flags must be cleared for this opening to pay, as the click handlers return early while
    // either is set.
    m_Collected = false;
    m_BonusStarted = false;
    if (auto* text = Get<Engine::Text>(Obj(std::string(kFreeCoin) + "/Num")))
        text->SetText("+" + std::to_string(currentReward.freeRewarCount));
    if (auto* text = Get<Engine::Text>(Obj(std::string(kBonusCoin) + "/Num")))
        text->SetText("+" + std::to_string(currentReward.adBonusCount));
    if (auto user = ProxyManager::userProxy())
        if (auto* text = Get<Engine::Text>(Obj(kCoinCount)))
            text->SetText(std::to_string(user->Model().CoinCount));

    Play(m_Chest, "diaoluo", false);
    // Stops steps left from an earlier opening before the new fall begins; they would otherwise
    // show effects or enable the tap too soon.
    StopAllCoroutines();
    StartCoroutine(AfterBoxFall());
    if (auto* button = Get<Engine::Button>(Obj(kTapToOpen))) {
        // Stays off until AfterBoxFall turns it on, one second after opening.
        button->SetInteractable(false);
        // Without the clear, each opening would add one more handler to the same button.
        button->onClick().Clear();
        Engine::Ref<LuckyChestBoxDialog> self(this);
        button->onClick().Add([self] {
            if (self) self->ClickTapToOpen();
        });
    }
    RefreshVipIcons();
    const auto& services = LevelDialogServices::Get();
    // The tip is for players who could become members: VIP is enabled and they don't hold it.
    Show(kNoAdTip, LevelDialogServices::Ask(services.vipEnabled) && !HoldsVip());
}

// Runs on opening and again after a VIP purchase, so the unlock button swaps its ad icon for the
// gold one while the chest is open. The row's side padding follows the icon, 20 with VIP and 27
// with the ad.
void LuckyChestBoxDialog::RefreshVipIcons() {
    const bool vip = LevelDialogServices::Ask(LevelDialogServices::Get().vipEnabled) && HoldsVip();
    Show(kDiamondVip, false);
    Show(kGoldVip, vip);
    Show(kAdIcon, !vip);
    if (auto* layout = Get<Engine::LayoutGroup>(Obj(kUnlockRow))) {
        Engine::RectOffset padding = layout->padding();
        padding.left = padding.right = vip ? 20 : 27;
        layout->SetPadding(padding);
    }
}

bool LuckyChestBoxDialog::CanTapToOpen() const {
    auto* button = Get<Engine::Button>(Obj(kTapToOpen));
    return button && button->interactable();
}

bool LuckyChestBoxDialog::ShowsBottomButtons() const {
    Engine::GameObject* bottom = Obj(kBottom);
    return bottom && bottom->activeSelf();
}

// Timed against the fall animation: dust at 0.3 s, light at 0.5 s, and the tap with its text at
// 1.0 s.
Engine::Coroutine LuckyChestBoxDialog::AfterBoxFall() {
    co_await Engine::WaitForSeconds(0.3f);
    Show(kBoxFall, true);
    co_await Engine::WaitForSeconds(0.2f);
    Show(kBoxLight, true);
    co_await Engine::WaitForSeconds(0.5f);
    if (auto* button = Get<Engine::Button>(Obj(kTapToOpen))) button->SetInteractable(true);
    Play(m_Chest, "idle", true);
    Show(kTapToOpenText, true);
}

void LuckyChestBoxDialog::ClickTapToOpen() {
    auto* button = Get<Engine::Button>(Obj(kTapToOpen));
    if (!button || !button->interactable()) return;
    // Turned off before the opening starts, so a second tap can't start AfterBoxOpen again.
    button->SetInteractable(false);
    Play(m_Chest, "open lihe", false);
    Show(kTapToOpenText, false);
    StartCoroutine(AfterBoxOpen());
}

// Counted from the tap, the light goes at 0.2 s, the opening effects show at 1.0 s, the coins rise
// at 1.1 s and the buttons appear at 1.6 s, when the rise is over.
Engine::Coroutine LuckyChestBoxDialog::AfterBoxOpen() {
    co_await Engine::WaitForSeconds(0.2f);
    Show(kBoxLight, false);
    co_await Engine::WaitForSeconds(0.8f);
    Show(kOpenBox, true);
    Show(kDropLight, true);
    Show(kBoxMask, true);
    co_await Engine::WaitForSeconds(0.1f);
    auto rise = [this](const char* coin, const char* start) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(transform()->Find(coin));
        auto* from = dynamic_cast<Engine::RectTransform*>(transform()->Find(start));
        if (!rect) return;
        // Read before the coin is moved to its start marker, because this is where the tween has
        // to bring it back. Without a marker the coin only grows from half size in place.
        const Engine::Vector2 laidOut = rect->anchoredPosition();
        if (from) rect->SetAnchoredPosition(from->anchoredPosition());
        rect->SetLocalScale({0.5f, 0.5f, 1});
        Engine::Tweens::AnchorPos(rect, laidOut, 0.5f);
        Engine::Tweens::Scale(rect, 1.0f, 0.5f);
    };
    Show(kRewardArea, true);
    rise(kFreeCoin, kFreeStart);
    rise(kBonusCoin, kBonusStart);
    co_await Engine::WaitForSeconds(0.5f);
    Show(kBottom, true);
    Show(kClaim, true);
}

void LuckyChestBoxDialog::ClickClaim() {
    if (m_Collected || m_BonusStarted) return;
    // Hidden before the payout, so neither button can be pressed while the coins fly.
    Show(kBottom, false);
    GetReward(false);
}

void LuckyChestBoxDialog::ClickUnlockBonus() {
    if (m_Collected || m_BonusStarted) return;
    if (HoldsVip()) {
        OnBonusAdRewarded();
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    Engine::Ref<LuckyChestBoxDialog> self(this);
    IRewardedAds* ads = IRewardedAds::Current();
    // The buttons stay up in this case, so the player can still claim the free coins.
    if (!ads) {
        Engine::Log::Warning("LuckyChestBoxDialog: no rewarded ads; the bonus stays locked");
        return;
    }
    ads->ShowRewardedAD(
        AdPlacement,
        [alive, self](const std::string&, const Services::AdReward&) {
            // The ad may end after the dialog is gone. m_Alive belongs to the dialog, so the weak
            // pointer expires with it.
            if (alive.expired() || !self) return;
            self->OnBonusAdRewarded();
        },
        true);
}

void LuckyChestBoxDialog::OnBonusAdRewarded() {
    // Checked again because the free coins may have been claimed between the ad's start and its
    // reward.
    if (m_Collected || m_BonusStarted) return;
    // Paid (or a VIP member): the coins are the player's now, whatever the animation that follows.
    m_BonusStarted = true;
    GetReward(true);
    // Comes after GetReward, so the payout doesn't depend on the dialog being active; only the
    // animation does.
    if (gameObject()->activeInHierarchy()) StartCoroutine(AfterBonusAd());
}

Engine::Coroutine LuckyChestBoxDialog::AfterBonusAd() {
    Show(kBottom, false);
    Play(m_Lock, "open", false);
    co_await Engine::WaitForSeconds(0.5f);
    Show(kBubble, false);
    Show(kBubbleBreak, true);
    co_await Engine::WaitForSeconds(0.2f);
    Show(kLock, false);
    // Both coins fly, but only the bonus is marked last, so the dialog closes once, when the bonus
    // lands.
    Fly(kFreeCoin, false);
    Fly(kBonusCoin, true);
}

void LuckyChestBoxDialog::GetReward(bool withBonus) {
    if (m_Collected) return;
    // Set before any coin is added, so a repeated call returns at the check above.
    m_Collected = true;
    auto user = ProxyManager::userProxy();
    if (!user) {
        Engine::Log::Error("LuckyChestBoxDialog: no player record; no coins");
        return;
    }
    const int32_t level = PuzzleMatchManager::CurrentLevel();
    const int32_t chapter = user->Model().ChapterID;
    {
        // The batch ends with this block, before ProgressSave::Now, so free and bonus coins go
        // into the save together: 50 + 100 = 150 with the bonus.
        ProgressSave::Batch batch;
        user->AddCoin(currentReward.freeRewarCount, false);
        if (withBonus) user->AddCoin(currentReward.adBonusCount, false);
    }
    ProgressSave::Now();
    GameEventTracker::TrackCoinGain(FreeSource, currentReward.freeRewarCount, level, chapter);
    if (withBonus) GameEventTracker::TrackCoinGain(BonusSource, currentReward.adBonusCount, level, chapter);
    Show(kTopBar, true);
    // With the bonus the flights start once the bubble has burst.
    if (!withBonus) Fly(kFreeCoin, true);
}

void LuckyChestBoxDialog::Fly(const std::string& from, bool last) {
    std::weak_ptr<bool> alive = m_Alive;
    Engine::Ref<LuckyChestBoxDialog> self(this);
    auto landed = [alive, self, last] {
        // Sent before the lifetime check, so listeners elsewhere hear of the new coins even when
        // the dialog has gone.
        EventManager::Instance().NotifyEvent(Constant::Event::UserDataCoinChangeNotify, {});
        if (alive.expired() || !self) return;
        // Shows the player's whole balance, not a step per flight. From 500 coins with the bonus,
        // the first landing already shows 650.
        if (auto user = ProxyManager::userProxy())
            if (auto* text = Get<Engine::Text>(self->Obj(kCoinCount)))
                text->SetText(std::to_string(user->Model().CoinCount));
        if (last) self->Close(true);
    };
    EffectMoveManager::ShowCoinAnimation(Obj(from), Obj(kCoinCounter), false, landed, true);
}

void LuckyChestBoxDialog::ClickGoldVipIcon() {
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::GoldVIPGuideDialog, std::any(), false, false);
}

void LuckyChestBoxDialog::OnClose(bool isShutdown, const std::any& userData) {
    // Keeps a waiting step from changing the panel after the close.
    StopAllCoroutines();
    Show(kTopBar, false);
    BaseDialog::OnClose(isShutdown, userData);
    // The record is moved out before its action runs, so m_Data is already empty and an action
    // that reopens the chest can fill it anew. On shutdown the action is skipped.
    std::shared_ptr<LuckyChestBoxDialogData> data = std::move(m_Data);
    if (data && data->closeAction && !isShutdown) data->closeAction();
}

}  // namespace DrelkGame

// The form: its rules, its nodes, opening and closing, and the stages it shows.
#include "match/dialogs/LevelSuccessDialog.h"

#include <algorithm>
#include <cmath>

#include "ads/AdDialogBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "match/PuzzleMatchManager.h"
#include "match/core/SoundManager.h"
#include "match/dialogs/LevelDialogServices.h"
#include "match/dialogs/LevelSuccessDialogParts.h"
#include "match/levels/LevelConfigManager.h"
#include "player/lives/IRewardedAds.h"
#include "player/proxy/UserProxy.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;
using LevelSuccessParts::Localized;
using LevelSuccessParts::Plus;

// Levels after which the continue stage offers only the way home. HideNext searches the list
// linearly, so its order does not matter.
const std::vector<int> LevelSuccessDialog::hideNextList = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                           11, 14, 18, 21, 23, 26, 30, 31, 36, 46};

// ---- rules ----

int LevelSuccessDialog::VictoryCoins(int position) {
    // Any position other than 1 or 2, including 0, pays the ordinary 200.
    return position == 1 ? 300 : position == 2 ? 350 : 200;
}

// With money switched off the amount is 0, and a money count of 0 in the dialog's data is also
// what makes OnOpen hide the money nodes.
int LevelSuccessDialog::VictoryMoney(int position, bool moneyOn) {
    if (!moneyOn) return 0;
    return position == 1 ? 100 : position == 2 ? 200 : 50;
}

// Only the distance from the centre counts, so both sides of the scale pay alike. The bounds are
// inclusive: -28 gives 10, 28.5 and 80 give 8, and 81 gives 5.
int LevelSuccessDialog::MultiplierAt(float x) {
    const float d = std::fabs(x);
    if (d <= 28.0f) return 10;
    if (d <= 80.0f) return 8;
    return 5;
}

bool LevelSuccessDialog::HideNext(int level) {
    return std::find(hideNextList.begin(), hideNextList.end(), level) != hideNextList.end();
}

// The cast drops the fraction of the bonus: 50 at a rate of 0.25 adds 12, not 12.5, for 62. A zero
// or negative rate leaves the amount as it is.
int LevelSuccessDialog::WithBonus(int amount, float rate) {
    if (rate <= 0.0f) return amount;
    return amount + static_cast<int>(static_cast<float>(amount) * rate);
}

// ---- opening ----

Engine::GameObject* LevelSuccessDialog::Find(const std::string& path) const {
    // An empty path or a missing node gives null, and the helpers below turn that into a no-op. A
    // template can therefore lack a node without breaking the dialog, but a mistyped path also
    // goes unnoticed.
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

Engine::Text* LevelSuccessDialog::TextAt(const std::string& path) const {
    Engine::GameObject* go = Find(path);
    return go ? go->GetComponent<Engine::Text>() : nullptr;
}

void LevelSuccessDialog::SetActive(const std::string& path, bool active) const {
    if (Engine::GameObject* go = Find(path)) go->SetActive(active);
}

bool LevelSuccessDialog::IsActive(const std::string& path) const {
    Engine::GameObject* go = Find(path);
    // Reads the node's own flag, so it can be true while a parent is hidden.
    return go && go->activeSelf();
}

void LevelSuccessDialog::SetText(const std::string& path, const std::string& text) const {
    if (Engine::Text* t = TextAt(path)) t->SetText(text);
}

void LevelSuccessDialog::Awake() {
    BaseDialog::Awake();
    Engine::Ref<LevelSuccessDialog> self(this);
    auto bind = [&](const char* path, void (LevelSuccessDialog::*handler)()) {
        Engine::GameObject* go = Find(path);
        auto* button = go ? go->GetComponent<Engine::Button>() : nullptr;
        if (!button) {
            Log::Warning(Str("LevelSuccessDialog: no button '", path, "' in the dialog"));
            return;
        }
        // The Ref test makes a click on a destroyed dialog harmless.
        button->onClick().Add([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    // The template's x has to be remembered here, because ShowContinueArea moves the button to x 0
    // when there is no next button and needs this value to put it back.
    if (Engine::GameObject* back = Find(BackButton))
        if (auto* rect = back->rectTransform()) m_BackButtonX = rect->anchoredPosition().x;
    bind(DoubleButton, &LevelSuccessDialog::ClickDoubleBtn);
    bind(spinNormalBtn, &LevelSuccessDialog::ClickNormalBtn);
    bind(NextButton, &LevelSuccessDialog::OnClickNextBtn);
    bind(BackButton, &LevelSuccessDialog::BackToDressUp);
    bind(TapToGetButton, &LevelSuccessDialog::TapToGetBtnClick);
    bind(becomeVipTips, &LevelSuccessDialog::OnClickBecomeVip);
    bind(diamondVIpNoAdTips, &LevelSuccessDialog::ClickDiamondAdFreeTips);
    AdDialogBuild::DecorateAdButton(transform()->Find(adIcon), {160, 160});
}

void LevelSuccessDialog::OnDestroy() {
    // Drops the reward callback for this placement, so an ad that finishes after the form is
    // destroyed has nothing here left to call.
    if (IRewardedAds* ads = IRewardedAds::Current()) ads->ClearRewardCallback(DoubleAdPlacement);
    BaseDialog::OnDestroy();
}

// Accepts the data as a shared_ptr or as a plain value, which is copied. Data comes first, then
// the per-open flags, then the nodes and listeners, and last the first stage, which reads m_Data
// for the level.
void LevelSuccessDialog::OnOpen(const std::any& userData) {
    if (const auto* shared = std::any_cast<std::shared_ptr<LevelSuccessDialogData>>(&userData))
        m_Data = *shared;
    else if (const auto* value = std::any_cast<LevelSuccessDialogData>(&userData))
        m_Data = std::make_shared<LevelSuccessDialogData>(*value);
    else {
        Log::Error("LevelSuccessDialog: opened without its data; it pays nothing");
        m_Data = std::make_shared<LevelSuccessDialogData>();
    }
    BaseDialog::OnOpen(userData);
    // These flags belong to one opening; without the reset, a form object that is opened again
    // would carry over the state of the previous win.
    HasGotLevelReward = false;
    isClosing = false;
    adGet = false;
    activityDone = false;
    m_RewardsGranted = false;
    m_DiamondsChosen = false;
    m_BonusApplied = false;
    m_BonusCoins = m_BonusDiamonds = false;
    currentAngle = clickAdAngle = 30.0f;
    m_Pointer.Kill();

    // These nodes start hidden whatever state the template or an earlier opening left them in.
    for (const char* path : {rewardEffect, extraDiamondStartEffect, extraDiamondMoveEffect, fishObj,
                             collectStartEffect, collectMoveEffect, moneyBoxSuccessCell, moneyBoxParent,
                             collectProgressBar, winStreakSuccessCelll, goldBenefitsICon, diamondVipICon})
        SetActive(path, false);

    const LevelSuccessDialogData& d = *m_Data;
    // Either kind of diamonds selects the combined layout; otherwise the coin-only one shows. The
    // two are always set to opposite states.
    const bool withDiamonds = d.RewardDiamondCount >= 1 || d.extraRewardDiamondCount > 0;
    SetActive(CoinAndDiamondContain, withDiamonds);
    SetActive(OnlyCoinContainNew, !withDiamonds);
    SetText(extraDiamondCount, Plus(d.extraRewardDiamondCount));
    SetActive(ExtraDiamondPot, d.extraRewardDiamondCount > 0);

    const auto& services = LevelDialogServices::Get();
    // An empty purchasedCost hook counts as nothing spent. The tip needs all three: no diamond
    // VIP, some past spending and a level above 1.
    const bool spent = services.purchasedCost && services.purchasedCost() > 0;
    SetActive(diamondVIpNoAdTips,
              !LevelDialogServices::Ask(services.hasDiamondVip) && spent && d.levelNum > 1);
    SetText(txtDirectGetTip, Localized("30451"));
    // When the only diamonds are extra ones, the main count shows a question mark: a reward of 0
    // with 5 extra gives "?" here, while the pot shows the 5.
    if (withDiamonds && d.RewardDiamondCount < 1 && d.extraRewardDiamondCount > 0) SetText(DiamondText, "?");
    WriteCoinTexts();
    rewardDiamondNum = d.RewardDiamondCount;
    rewardMoneyNum = d.RewardMoneyCount;
    SetActive(Finger, false);

    UpdateActivityUIOnOpen();
    WritePendingReward();

    Engine::Ref<LevelSuccessDialog> self(this);
    // Added on each opening and removed in OnClose, so the listeners do not pile up when the form
    // is reused.
    AddEventListener(Constant::Event::OnBuyVipSuccess,
                     EventDelegate(this, "UpdateAdBtnVipUI",
                                   [self](const EventArgs&) {
                                       if (self) self->UpdateAdBtnVipUI();
                                   }),
                     "UpdateAdBtnVipUI");
    for (int id : {Constant::Event::UserDataCoinChangeNotify, Constant::Event::UserDataDiamondChangeNotify,
                   Constant::Event::UserDataMoneyChangeNotify})
        AddEventListener(id,
                         EventDelegate(this, "RefreshValueBar",
                                       [self](const EventArgs&) {
                                           if (self) self->RefreshValueBar();
                                       }),
                         "RefreshValueBar");
    // The listeners only report later changes, so the bar needs this first fill.
    RefreshValueBar();

    // The coroutine is started only on an active object; in other cases, and without extra
    // diamonds, the dialog goes straight to the spin stage without a fade.
    if (d.extraRewardDiamondCount > 0 && gameObject()->activeInHierarchy())
        StartCoroutine(ExtraDiamondFlight());
    else
        SwitchStatus(Status::Spin, false);

    const bool money = d.RewardMoneyCount != 0;
    SetActive(moneycell, money);
    SetActive(MidMoneyImage, money);
    SetActive(MoneyBigImage, money);
    SetActive(moneyTxt, money);
    SetActive(littleMoneyTxt, money);
    GameEventTracker::TrackLevelSuccess(1, d.levelNum, "show");
}

void LevelSuccessDialog::WriteCoinTexts() {
    // Dereferences m_Data unchecked, so it may only be called after OnOpen has set it.
    const LevelSuccessDialogData& d = *m_Data;
    for (const char* path : {LittleCoinText, CoinText}) SetText(path, Plus(d.RewardCoinCount));
    for (const char* path : {littleMoneyTxt, moneyTxt}) SetText(path, Plus(d.RewardMoneyCount));
}

// Shows the player's whole balances from the user model, not this level's reward. Without a user
// proxy the texts stay as they were.
void LevelSuccessDialog::RefreshValueBar() {
    auto user = ProxyManager::userProxy();
    if (!user) return;
    const UserModel& m = user->Model();
    SetText(CoinCellValue, std::to_string(m.CoinCount));
    SetText(DiamondCellValue, std::to_string(m.DiamondCount));
    SetText(MoneyCellValue, std::to_string(m.MoneyCount));
}

void LevelSuccessDialog::UpdateActivityUIOnOpen() {
    SetActive(valueBar, true);
}

void LevelSuccessDialog::OnClose(bool isShutdown, const std::any& userData) {
    // The pointer, the tweens targeting this transform and the listeners are stopped before the
    // base close, so they do not keep driving a closed form.
    m_Pointer.Kill();
    Engine::Tween::KillTarget(transform());
    RemoveAllEventListeners();
    BaseDialog::OnClose(isShutdown, userData);
}

void LevelSuccessDialog::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    BaseDialog::OnDepthChanged(uiGroupDepth, depthInUIGroup);
}

int LevelSuccessDialog::PositionOfWonLevel() const {
    // Looks one level back from the current one: with current level 12 it gives the position of
    // level 11. It therefore relies on the win having already advanced the level counter.
    return LevelConfigManager::GetLevelPosition(PuzzleMatchManager::CurrentLevel() - 1);
}

// ---- stages ----

void LevelSuccessDialog::SwitchStatus(Status status, bool anim) {
    // Stored before anything else, because the delayed callback in the spin stage compares it to
    // see whether that stage is still showing.
    m_Status = status;
    const int level = m_Data ? m_Data->levelNum : 0;
    switch (status) {
        case Status::Empty:
            for (const char* path :
                 {SpinArea, ContinueArea, CoinAdBtnArea, TapToGetArea, moneyBoxSuccessCell, moneyBoxParent})
                SetActive(path, false);
            break;
        case Status::Spin:
            SetActive(TitleImage, true);
            SetActive(SpinArea, true);
            for (const char* path :
                 {ContinueArea, CoinAdBtnArea, TapToGetArea, moneyBoxSuccessCell, moneyBoxParent})
                SetActive(path, false);
            // On level 1 both the ad icon and the normal claim button are switched off here; from
            // level 2 both are switched on. Missing data counts as level 0 and behaves like level
            // 1.
            SetActive(adIcon, level > 1);
            UpdateAdBtnVipUI();
            LayOutDoubleButton();
            SetActive(spinNormalBtn, level >= 2);
            // The old pointer run is stopped before the arrow goes back to its start, since it
            // would otherwise move the arrow again. UpdatePointer then brings the display in line
            // with that start position.
            m_Pointer.Kill();
            if (Engine::GameObject* arrow = Find(ArrowImage)) {
                Engine::Vector3 p = arrow->transform()->localPosition();
                arrow->transform()->SetLocalPosition({PointerStartX, p.y, 0.0f});
            }
            UpdatePointer(PointerStartX);
            if (anim) {
                Engine::Ref<LevelSuccessDialog> self(this);
                FadeIn(SpinArea);
                // The pointer waits until the fade is over. If the stage has changed in the
                // meantime, the status test keeps it from starting behind another stage.
                Engine::Sequence::Create().AppendInterval(FadeSeconds).AppendCallback([self] {
                    if (self && self->m_Status == Status::Spin) self->StartPointer();
                });
            } else {
                StartPointer();
            }
            break;
        case Status::Continue:
            for (const char* path : {SpinArea, CoinAdBtnArea, TapToGetArea}) SetActive(path, false);
            // With an activity to play, the buttons stay hidden at this point instead of appearing
            // together with it.
            if (!HasActivity())
                ShowContinueArea(ContinueY, anim);
            else
                SetActive(ContinueArea, false);
            // Called after the area has been set, so that a form can still override the choice;
            // LevelSuccessDialogV2 uses this to hide the area while its season cell is active.
            OnSwitchToContinue();
            break;
        case Status::TapToGet:
            SetActive(TitleImage, true);
            for (const char* path :
                 {SpinArea, ContinueArea, CoinAdBtnArea, moneyBoxSuccessCell, moneyBoxParent})
                SetActive(path, false);
            if (!HasActivity())
                ShowTapToGetArea(TapToGetY);
            else
                SetActive(TapToGetArea, false);
            break;
    }
}

void LevelSuccessDialog::ShowContinueArea(float offsetY, bool anim) {
    if (Engine::GameObject* area = Find(ContinueArea)) {
        area->SetActive(true);
        if (auto* rect = area->rectTransform()) rect->SetAnchoredPosition({0.0f, offsetY});
    }
    // Without data the next button stays. Level 7 is in the list, so only the back button shows,
    // at x 0; level 12 is not, so both show and the back button returns to its template x.
    const bool next = !(m_Data && HideNext(m_Data->levelNum));
    SetActive(NextButton, next);
    // Without the next button the way home takes the middle.
    if (Engine::GameObject* back = Find(BackButton))
        if (auto* rect = back->rectTransform())
            rect->SetAnchoredPosition({next ? m_BackButtonX : 0.0f, rect->anchoredPosition().y});
    // Must follow the SetActive calls, because FadeIn gathers only active graphics.
    if (anim) FadeIn(ContinueArea);
}

void LevelSuccessDialog::FadeIn(const char* path) {
    Engine::GameObject* area = Find(path);
    if (!area) return;
    // Each graphic comes back to its own alpha, all at once.
    for (Engine::Graphic* g : area->GetComponentsInChildren<Engine::Graphic>(false)) {
        Engine::Tween::KillTarget(g, true);  // a fade still running first reaches its end
        Engine::Ref<Engine::Graphic> ref(g);
        // Read after the running fade is completed and before the alpha is zeroed. Interrupted at
        // 0.4 on its way to 1, a graphic is first put back to 1, so repeated fades do not leave it
        // dimmer each time.
        const float to = g->color().a;
        Engine::Color c = g->color();
        c.a = 0;
        g->SetColor(c);
        // The getter and setter both test the Ref, so a graphic destroyed in the middle of a fade
        // is skipped.
        Engine::Tween::To([ref] { return ref ? ref->color().a : 0.0f; },
                          [ref](float a) {
                              if (!ref) return;
                              Engine::Color col = ref->color();
                              col.a = a;
                              ref->SetColor(col);
                          },
                          to, FadeSeconds)
            .SetTarget(g);
    }
}

void LevelSuccessDialog::ShowTapToGetArea(float offsetY) {
    if (Engine::GameObject* area = Find(TapToGetArea)) {
        area->SetActive(true);
        if (auto* rect = area->rectTransform()) rect->SetAnchoredPosition({0.0f, offsetY});
    }
}

// ---- the shipped form ----

void LevelSuccessDialogV2::OnOpen(const std::any& userData) {
    // Set before the base OnOpen, which runs the whole opening including the first stage.
    NeedAnimation = false;
    LevelSuccessDialog::OnOpen(userData);
    MatchGame::Core::SoundManager::Play("congratulations");
}

void LevelSuccessDialogV2::OnClose(bool isShutdown, const std::any& userData) {
    LevelSuccessDialog::OnClose(isShutdown, userData);
}

void LevelSuccessDialogV2::UpdateActivityUIOnOpen() {
    const bool bonus = data() && data()->bonusLevel;
    SetActive(velmoraSeasonSuccessCell, false);
    const auto& services = LevelDialogServices::Get();
    // Reports the win to the season as part of laying out the form, so it happens on each opening.
    // Bonus levels are left out, and an empty hook is skipped.
    if (!bonus && services.seasonOnLevelSucceed) services.seasonOnLevelSucceed();
    SetActive(activityBar, false);
    // The balance bar stays hidden until BeforeCoinAndDiamondAnim swaps it in for the activity
    // bar.
    SetActive(valueBar, false);
    // The panel's back as the template has it, until the bar's rows lengthen it.
    if (Engine::GameObject* bg = Find(panelBack); bg && bg->rectTransform()) {
        // Only the height and y are reset; width and x keep their current values. Without this, a
        // reused form would keep the length from its last opening.
        auto* rt = bg->rectTransform();
        rt->SetSizeDelta({rt->sizeDelta().x, PanelBackHeight});
        rt->SetAnchoredPosition({rt->anchoredPosition().x, PanelBackY});
    }
}

void LevelSuccessDialogV2::OnSwitchToContinue() {
    // Runs after SwitchStatus has laid out the stage, so an active season cell wins over a
    // continue area that was just shown.
    if (IsActive(velmoraSeasonSuccessCell)) SetActive(ContinueArea, false);
}

void LevelSuccessDialogV2::BeforeCoinAndDiamondAnim() {
    SetActive(activityBar, false);
    SetActive(valueBar, true);
}

}  // namespace DrelkGame

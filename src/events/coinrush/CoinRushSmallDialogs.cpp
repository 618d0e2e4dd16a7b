/*
 * Loads the panel templates of the four small coin rush dialogs, finds their parts by path and
 * plays their animations. Awake builds a dialog's panel and OnOpen fills it, so Awake has to come
 * first; a part or panel that was not found stays null and is tested before use. The start dialog
 * leads to the matchmaking form, whose close button asks CoinRushManager which dialog follows. The
 * win dialog passes its open data down to its panel, which closes both itself and the main coin
 * rush dialog. Tap handlers hold an Engine::Ref and test it, because a tap can come after the
 * object has gone.
 */
#include "events/coinrush/CoinRushSmallDialogs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/coinrush/CoinRushDialog.h"
#include "events/coinrush/CoinRushManager.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UISound.h"
#include "themes/ThemeUi.h"
#include "ui/effects/EffectMoveManager.h"

namespace DrelkGame {

namespace {

// Returns the copy of the template placed below the dialog, or null after logging who asked for
// which path. Callers must test the result, since a dialog without a panel still opens.
Engine::GameObject* LoadUnder(Engine::Component* dialog, const char* path, const char* who) {
    auto tpl = AssetUtility::LoadGameobjecSync(path);
    Engine::GameObject* copy = tpl ? Engine::Instantiate(tpl, dialog->transform(), false) : nullptr;
    if (!copy)
        Engine::Log::Error(Engine::Str(who, ": no panel template \"", path, "\"; the dialog stays empty"));
    return copy;
}

constexpr int kMatchPopSound = 3001, kMatchFullSound = 3002, kWinSound = 3007;

}  // namespace

void CoinRushStartDialog::Awake() {
    BaseDialog::Awake();
    panel = LoadUnder(this, TemplatePath, "CoinRushStartDialog");
    if (!panel) return;
    Engine::Transform* t = panel->transform();
    countDown = ThemeUi::Get<Engine::Text>(t, "CountDown/Text");
    remainCount = ThemeUi::Get<Engine::Text>(t, "StartButton/Tips/TxtRemainCount");
    Engine::Ref<CoinRushStartDialog> self(this);
    ThemeUi::OnClick(t, "CloseButton", [self] {
        if (self) self->OnCloseClick();
    });
    ThemeUi::OnClick(t, "StartButton", [self] {
        if (self) self->OnStartClick();
    });
    SetRemainTime();
}

void CoinRushStartDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    SetRemainTime();
    // Shows the pay-outs still open today, so one already taken reads "2/3". It is set on opening
    // only, while the countdown is also refreshed by Update.
    if (remainCount)
        remainCount->SetText(std::to_string(CoinRushManager::Daily_Max_Reward_Count -
                                            CoinRushManager::Instance()->TodayGetRewardCount()) +
                             "/" + std::to_string(CoinRushManager::Daily_Max_Reward_Count));
}

void CoinRushStartDialog::SetRemainTime() {
    if (countDown)
        countDown->SetText(
            CoinRushManager::DayCountdownText(CoinRushManager::Instance()->GetTodayLeftTime()));
}

void CoinRushStartDialog::Update() {
    secondTimer += Engine::Time::deltaTime();
    if (secondTimer < 1.0f) return;
    // Subtracting keeps the part beyond the second, so a frame that ends at 1.02 carries 0.02 over
    // and the refreshes do not drift. After a long frame the backlog is worked off by one refresh
    // a frame.
    secondTimer -= 1.0f;
    SetRemainTime();
}

void CoinRushStartDialog::OnCloseClick() {
    Close(true);
}

// The run is started before the matchmaking form opens, because closing that form calls
// CheckShowDialog, which should find the run already begun.
void CoinRushStartDialog::OnStartClick() {
    Close(true);
    CoinRushManager::Instance()->StartCoinRush();
    UIExtension::OpenUIForm(UIExtension::UI(), CoinRushManager::FormMatch, {}, true, false);
}

void CoinRushTipsDialog::Awake() {
    BaseDialog::Awake();
    Engine::GameObject* panel = LoadUnder(this, TemplatePath, "CoinRushTipsDialog");
    if (!panel) return;
    Engine::Ref<CoinRushTipsDialog> self(this);
    ThemeUi::OnClick(panel->transform(), "CloseButton", [self] {
        if (self) self->OnCloseClick();
    });
}

void CoinRushTipsDialog::OnCloseClick() {
    Close(true);
}

// ---------------------------------------------------------------------------------------------

void CoinRushMatchPanel::Awake() {
    Engine::Transform* t = transform();
    txtMatchNum = ThemeUi::Get<Engine::Text>(t, "Counter");
    if (Engine::GameObject* go = ThemeUi::Find(t, "User")) userTran = go->transform();
    // Cleared first so that a repeated Awake cannot list a rival twice. The child order under
    // "Rivals" becomes the order in which they pop up.
    playerTrans.clear();
    if (Engine::GameObject* rivals = ThemeUi::Find(t, "Rivals"))
        for (int i = 0; i < rivals->transform()->childCount(); ++i)
            playerTrans.push_back(rivals->transform()->GetChild(i));
    burestEffect = ThemeUi::Find(t, "Burst");
    btnClose = ThemeUi::Find(t, "CloseButton");
}

// Puts the panel back to its starting pose before the animation runs. The previous showing left
// the user, the rivals and the close button at full size, so they must be shrunk to zero again or
// they would be visible before their turn.
void CoinRushMatchPanel::Open() {
    if (userTran) userTran->SetLocalScale({0, 0, 0});
    for (Engine::Transform* rival : playerTrans) {
        rival->SetLocalScale({0, 0, 0});
        // The avatars are drawn independently of one another, so two rivals can show the same
        // picture.
        if (auto* img = rival->gameObject()->GetComponent<Engine::Image>())
            img->SetSprite(CoinRushManager::Instance()->GetPlayerSprite(Engine::Random::Range(1, 16)));
    }
    if (burestEffect) burestEffect->SetActive(false);
    if (txtMatchNum) txtMatchNum->SetText("0/100");
    if (btnClose) btnClose->transform()->SetLocalScale({0, 0, 0});
    StartCoroutine(StartMatchAnim());
}

// Stages the field on a fixed timeline, counted from opening: the user pops up at 0.3 s, the
// rivals follow from 0.55 s at 0.1 s intervals, and the close button grows in 0.1 s after the last
// interval. With 10 rivals that is 0.55 + 1.0 + 0.1 = 1.65 s. The counter runs beside this as a
// tween of its own from 0.3 to 2.5 s, so the button can appear while it is still counting.
Engine::Coroutine CoinRushMatchPanel::StartMatchAnim() {
    co_await Engine::WaitForSeconds(0.3f);
    if (userTran) StartCoroutine(SingleAnim(userTran));
    Engine::Ref<CoinRushMatchPanel> self(this);
    Engine::Tween::Value<int>(0, 100, 2.2f,
                              [self](int v) {
                                  if (self && self->txtMatchNum)
                                      self->txtMatchNum->SetText(std::to_string(v) + "/100");
                              })
        .OnComplete([self] {
            UISound::Play(kMatchFullSound);
            if (self && self->burestEffect) self->burestEffect->SetActive(true);
        })
        .SetTarget(Engine::Ref<Engine::Object>(this));
    co_await Engine::WaitForSeconds(0.25f);
    for (Engine::Transform* rival : playerTrans) {
        // Started without being awaited, so the pops overlap: one takes about 0.37 s, but the next
        // begins after 0.1 s.
        StartCoroutine(SingleAnim(rival));
        co_await Engine::WaitForSeconds(0.1f);
    }
    co_await Engine::WaitForSeconds(0.1f);
    if (btnClose) Engine::Tweens::Scale(btnClose->transform(), 1.0f, 0.1f);
}

// Grows one avatar to full size, then squashes it to 80% height while it dips by 0.1, and lets it
// spring back.
Engine::Coroutine CoinRushMatchPanel::SingleAnim(Engine::Transform* curTrans) {
    UISound::Play(kMatchPopSound);
    Engine::Tweens::Scale(curTrans, 1.0f, 0.25f);
    co_await Engine::WaitForSeconds(0.25f);
    // The resting height is read once, before the dip, and used for both moves. Reading it again
    // after the dip would give a value 0.1 too low, and the avatar would stay down there.
    const float y = curTrans->position().y;
    Engine::Tweens::ScaleY(curTrans, 0.8f, 0.07f);
    Engine::Tweens::MoveY(curTrans, y - 0.1f, 0.07f);
    co_await Engine::WaitForSeconds(0.07f);
    Engine::Tweens::ScaleY(curTrans, 1.0f, 0.05f);
    Engine::Tweens::MoveY(curTrans, y, 0.05f);
}

// Only the burst is switched off here; Open resets everything else before the next showing.
void CoinRushMatchPanel::Close() {
    if (burestEffect) burestEffect->SetActive(false);
}

void CoinRushMatchDialog::Awake() {
    BaseDialog::Awake();
    Engine::GameObject* copy = LoadUnder(this, CoinRushMatchPanel::TemplatePath, "CoinRushMatchDialog");
    // Stays null when the template is missing and also when its copy carries no
    // CoinRushMatchPanel, so OnOpen and OnCloseClick test it.
    panel = copy ? copy->GetComponent<CoinRushMatchPanel>() : nullptr;
    if (!panel) return;
    Engine::Ref<CoinRushMatchDialog> self(this);
    ThemeUi::OnClick(copy->transform(), "CloseButton", [self] {
        if (self) self->OnCloseClick();
    });
}

void CoinRushMatchDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    if (panel) panel->Open();
}

void CoinRushMatchDialog::OnCloseClick() {
    Close(true);
    // False tells the manager that this check comes from the matchmaking and not from a won level.
    CoinRushManager::Instance()->CheckShowDialog(false);
    if (panel) panel->Close();
}

// ---------------------------------------------------------------------------------------------

void CoinRushWinDlgPanel::Awake() {
    Engine::Transform* t = transform();
    coinFrom = ThemeUi::Find(t, "CoinFrom");
    coinInto = ThemeUi::Find(t, "CoinInto");
    txtRewardCount = ThemeUi::Get<Engine::Text>(t, "Reward/Count");
    txtPlayerNumTips = ThemeUi::Get<Engine::Text>(t, "Finishers");
    if (Engine::GameObject* go = ThemeUi::Find(t, "Podium")) playerTrans = go->transform();
    ShowItems.clear();
    // The order of this list is the order in which ShowWin pops the parts up. A part the template
    // lacks is left out, and those after it move up by one place.
    for (const char* part : {"Title", "Podium", "Reward", "Finishers", "CloseButton"})
        if (Engine::GameObject* go = ThemeUi::Find(t, part)) ShowItems.push_back(go);
    Engine::Ref<CoinRushWinDlgPanel> self(this);
    ThemeUi::OnClick(t, "CloseButton", [self] {
        if (self) self->OnClose();
    });
}

void CoinRushWinDlgPanel::OnOpen(const CoinRushWinParams* data) {
    isShowAnim = true;
    if (playerTrans)
        for (int i = 0; i < playerTrans->childCount(); ++i)
            if (auto* img = playerTrans->GetChild(i)->gameObject()->GetComponent<Engine::Image>())
                img->SetSprite(CoinRushManager::Instance()->GetPlayerSprite(Engine::Random::Range(1, 16)));
    if (!data) return;
    ShowWin(data->rewardNum);
    if (txtPlayerNumTips) {
        std::string line = ThemeUi::Localized("30649");
        // Puts the number of finishers in place of the three characters "{0}": with 12 finishers,
        // "{0} won" would become "12 won". A text without the placeholder is shown unchanged.
        const auto at = line.find("{0}");
        if (at != std::string::npos) line.replace(at, 3, std::to_string(data->playerNum));
        txtPlayerNumTips->SetText(line);
    }
    UISound::Play(kWinSound);
}

// Pops the parts up one after another and counts the reward up from 0 to num. The count starts at
// 0.9 s and ends at 2.4 s, on a tween separate from the pops.
void CoinRushWinDlgPanel::ShowWin(int num) {
    Engine::Ref<CoinRushWinDlgPanel> self(this);
    for (size_t i = 0; i < ShowItems.size(); ++i) {
        Engine::Transform* item = ShowItems[i]->transform();
        // The template's own scale is noted before the item is shrunk, so a part that is not at
        // scale 1 grows back to its own size.
        const Engine::Vector3 scale = item->localScale();
        item->SetLocalScale({0, 0, 0});
        Engine::Tween pop = Engine::Tweens::Scale(item, scale, 0.45f)
                                .SetEase(Engine::Ease::OutCirc)
                                .SetDelay(static_cast<float>(i) * 0.3f);
        // The last part alone ends the animation state. With all five parts it starts at 4 * 0.3 =
        // 1.2 s and is done at 1.65 s, and from then on OnClose accepts a tap.
        if (i + 1 == ShowItems.size())
            pop.OnComplete([self] {
                if (self) self->isShowAnim = false;
            });
    }
    // Without parts there is no last tween to clear the flag, and the dialog could not be closed.
    if (ShowItems.empty()) isShowAnim = false;
    Engine::Tween::Value<int>(0, num, 1.5f,
                              [self](int v) {
                                  if (self && self->txtRewardCount)
                                      self->txtRewardCount->SetText(std::to_string(v));
                              })
        .SetDelay(0.9f)
        .SetTarget(Engine::Ref<Engine::Object>(this));
}

void CoinRushWinDlgPanel::OnClose() {
    // A tap during the pop-in is dropped, not remembered, so the player has to tap again once the
    // last part stands.
    if (isShowAnim) return;
    UIExtension::CloseUIForm(UIExtension::UI(), CoinRushDialog::FormId);
    UIExtension::CloseUIForm(UIExtension::UI(), CoinRushWinDialog::FormId);
    // The coins were added silently as the dialog opened; the counters hear of them as they land.
    EffectMoveManager::ShowCoinAnimation(coinFrom, coinInto, false, [] {
        EventManager::Instance().NotifyEvent(Constant::Event::UserDataCoinChangeNotify, {});
    });
}

void CoinRushWinDialog::Awake() {
    BaseDialog::Awake();
    Engine::GameObject* copy = LoadUnder(this, CoinRushWinDlgPanel::TemplatePath, "CoinRushWinDialog");
    panel = copy ? copy->GetComponent<CoinRushWinDlgPanel>() : nullptr;
}

void CoinRushWinDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing when the open data is empty or
    // of another type, and the panel tests for that.
    if (panel) panel->OnOpen(std::any_cast<CoinRushWinParams>(&userData));
}

void CoinRushWinDialog::OnCloseClick() {
    // Closing goes through the panel, so its wait for the animation holds on this path too.
    if (panel) panel->OnClose();
}

}  // namespace DrelkGame

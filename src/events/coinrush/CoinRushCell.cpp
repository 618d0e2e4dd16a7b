/*
 * Draws the home page entrance from the manager's state and keeps only a local countdown of its
 * own. Awake looks the widgets up by path, and one that is missing stays null and is skipped.
 * UpdateUI picks the view and reloads the seconds left; nothing in this class calls it, so the
 * owner must do so when the event changes. Update only ticks the countdown between those calls.
 */
#include "events/coinrush/CoinRushCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/coinrush/CoinRushManager.h"
#include "shell/ui/UIExtension.h"
#include "themes/ThemeUi.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {
void Show(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// The parent holds the whole widget, so hiding it takes the frame along with the fill or the text.
Engine::GameObject* ParentOf(Engine::Component* c) {
    Engine::Transform* p = c ? c->transform()->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}
}  // namespace

void CoinRushCell::Awake() {
    Engine::Transform* t = transform();
    redDot = ThemeUi::Find(t, "RedDot");
    greenDot = ThemeUi::Find(t, "GreenDot");
    objOpen = ThemeUi::Find(t, "Open");
    txtCountDown = ThemeUi::Get<Engine::Text>(t, "CountDown/Text");
    imgProgress = ThemeUi::Get<Engine::Image>(t, "Progress/Fill");
    // bound keeps a second Awake from adding another handler, which would run Click twice for one
    // tap.
    if (auto* button = gameObject()->GetComponent<Engine::Button>(); button && !bound) {
        bound = true;
        Engine::Ref<CoinRushCell> self(this);
        button->onClick().Add([self] {
            if (self) self->Click();
        });
    }
}

void CoinRushCell::UpdateUI() {
    CoinRushManager& m = *CoinRushManager::Instance();
    gameObject()->SetActive(m.Enable());
    secondsLeft = m.GetTodayLeftTime();
    if (secondsLeft > 0) SetCountDown(secondsLeft);
    Engine::GameObject* progress = ParentOf(imgProgress);
    // Levels 0 to 6 of a started rush. The bar stays hidden at level 0; at level 3 it fills to
    // 3/7, about 0.43.
    if (m.HasStart() && m.CurrentLevel() < CoinRushManager::Max_Level) {
        Show(greenDot, false);
        Show(objOpen, false);
        Show(redDot, false);
        Show(progress, m.CurrentLevel() > 0);
        if (imgProgress)
            imgProgress->SetFillAmount(static_cast<float>(m.CurrentLevel()) / CoinRushManager::Max_Level);
        return;
    }
    // Started and at Max_Level means won but not yet paid.
    if (m.HasStart()) {
        Show(greenDot, true);
        Show(objOpen, true);
        Show(redDot, false);
        Show(ParentOf(txtCountDown), false);
    } else {
        Show(redDot, m.TodayGetRewardCount() < CoinRushManager::Daily_Max_Reward_Count);
        Show(ParentOf(txtCountDown), true);
    }
    Show(progress, false);
}

void CoinRushCell::Update() {
    secondTimer += Engine::Time::deltaTime();
    if (secondTimer < 1.0f || secondsLeft <= 0) return;
    secondTimer -= 1.0f;
    SetCountDown(--secondsLeft);
}

// Below 1 the text is left as it is, and the event is asked whether the cell may stay visible.
void CoinRushCell::SetCountDown(int time) {
    if (time < 1) {
        gameObject()->SetActive(CoinRushManager::Instance()->Enable());
        return;
    }
    if (txtCountDown) txtCountDown->SetText(CoinRushManager::DayCountdownText(time));
}

// A started rush is checked before the daily limit, so a tap on it leads to the race whatever the
// day's count is.
void CoinRushCell::Click() {
    CoinRushManager& m = *CoinRushManager::Instance();
    if (m.HasStart())
        m.CheckShowDialog(false);
    else if (m.TodayGetRewardCount() > CoinRushManager::Daily_Max_Reward_Count - 1)
        UIManager::Toast(ThemeUi::Localized("30145"));
    else
        UIExtension::OpenUIForm(UIExtension::UI(), CoinRushManager::FormStart, {}, true, false);
}

}  // namespace DrelkGame

/*
 * Draws the streak win button and the coin rush cell and keeps them current while the page is
 * open. Bind wires the tap once, OnOpen subscribes to both events and draws everything through
 * Refresh, and OnClose takes the countdown handler back. That handler is held in file-level state,
 * so one page at a time receives the countdown. Parts are looked up by path on every use, and a
 * missing one is skipped.
 */
#include "home/page/HomeStreakEntrance.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/coinrush/CoinRushCell.h"
#include "events/streakwin/StreakWinManager.h"
#include "events/streakwin/WinStreakSuccessCell.h"
#include "foundations/constant/Constant.h"
#include "guides/NewPlayerGuideUI.h"
#include "player/proxy/UserProxy.h"
#include "shell/event/EventDelegate.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"
#include "themes/ThemeUi.h"

namespace DrelkGame {

namespace {

constexpr int kHomeForm = 10000;
// Zero means that no handler is registered. The handle is only meaningful together with the owner
// below, which has to be alive for a removal.
Engine::Action<float>::Handle s_CountDownHandle = 0;
// The manager the countdown handler was added to; gone at shutdown, when nothing is made again.
Engine::Ref<StreakWinManager> s_CountDownOwner;

// Gives null for a null page as well as for a missing path, which lets HideEntrance pass
// HomePage() straight in.
Engine::GameObject* At(UGuiForm* page, const char* path) {
    Engine::Transform* t = page ? page->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetText(UGuiForm* page, const char* path, const std::string& text) {
    if (Engine::GameObject* go = At(page, path))
        if (auto* t = go->GetComponent<Engine::Text>()) t->SetText(text);
}

// Asks the UI for the page by its form id, for callers that hold no page pointer.
UGuiForm* HomePage() {
    return UIExtension::GetUIForm(UIExtension::UI(), kHomeForm);
}

}  // namespace

// Adds the coin rush behaviour only when the cell lacks it, so binding the same page again doesn't
// double it.
void HomeStreakEntrance::Bind(UGuiForm* page) {
    // The page's template holds the cell's parts; its behaviour joins them here.
    if (Engine::GameObject* cell = At(page, kCoinRushCell); cell && !cell->GetComponent<CoinRushCell>())
        cell->AddComponent<CoinRushCell>();
    Engine::GameObject* button = At(page, kButton);
    auto* b = button ? button->GetComponent<Engine::Button>() : nullptr;
    if (!b) return;
    // Cleared first, otherwise a second Bind would make one tap run ClickWinStreak twice.
    // Listeners added elsewhere before this point are lost as well.
    b->onClick().Clear();
    b->onClick().Add([] { ClickWinStreak(); });
}

// While the event is not enabled a tap leads to the preview and leaves the guide step untouched.
void HomeStreakEntrance::ClickWinStreak() {
    StreakWinManager& m = *StreakWinManager::Instance();
    if (!m.Enable()) {
        UIExtension::OpenUIForm(UIExtension::UI(), StreakWinManager::FormPreview, {}, true, false);
        return;
    }
    // The entrance step of the streak win guide (its digit group from 0 to 1) before the dialog
    // opens: the dialog reads that group as it opens and goes on with the box step.
    using Step = UserModel::NewPlayerGuideStep;
    NewPlayerGuideUI::CloseGuide(Step::WinStreakStartGuide, Step::Dimen3, Step::Dimen4, false);
    UIExtension::OpenUIForm(UIExtension::UI(), StreakWinManager::FormDialog, {}, true, false);
}

void HomeStreakEntrance::OnOpen(UGuiForm* page) {
    if (!page) return;
    // Both handlers capture this reference instead of the raw pointer and test it before use,
    // since an event may still arrive after the page is destroyed.
    Engine::Ref<UGuiForm> self(page);
    page->AddEventListener(Constant::Event::CoinRushUpdate,
                           EventDelegate(page, "coinRushCell",
                                         [self](const EventArgs&) {
                                             if (self) RefreshCoinRush(self.get());
                                         }),
                           "coinRushCell");
    StreakWinManager& m = *StreakWinManager::Instance();
    // Opening again without a close in between must not leave the older handler behind, so it is
    // removed before the new one is stored over its handle.
    if (s_CountDownHandle && s_CountDownOwner) s_CountDownOwner->OnCountDown.Remove(s_CountDownHandle);
    s_CountDownOwner = Engine::Ref<StreakWinManager>(&m);
    s_CountDownHandle = m.OnCountDown.Add([self](float left) {
        if (!self) return;
        // At zero the button goes away at once, without waiting for the next Refresh, and the text
        // is no longer written.
        if (left <= 0) {
            HideEntrance();
            return;
        }
        SetText(self.get(), kCountDown, WinStreakSuccessCell::LeftTimeText(static_cast<int>(left)));
    });
    Refresh(page);
}

// Handle and owner are reset together, so a second close finds nothing to remove.
void HomeStreakEntrance::OnClose(UGuiForm*) {
    if (s_CountDownHandle && s_CountDownOwner) s_CountDownOwner->OnCountDown.Remove(s_CountDownHandle);
    s_CountDownHandle = 0;
    s_CountDownOwner = {};
}

void HomeStreakEntrance::Refresh(UGuiForm* page) {
    StreakWinManager& m = *StreakWinManager::Instance();
    Engine::GameObject* button = At(page, kButton);
    if (!button) return;
    // Stays at kNoRecord when the event is not enabled.
    int left = StreakWinManager::kNoRecord;
    // Asked first: the first arrival past the gate begins the cycle here, and the entrance shows
    // for it at once.
    if (m.Enable()) left = m.GetLeftTime();
    // Must come after GetLeftTime, which may have just begun the cycle; read earlier, it could
    // still answer for the time before.
    bool shown = m.ShowEntrance();
    if (m.Enable()) {
        // The missing record is ruled out before the comparison with zero. With kNoRecord,
        // ShowEntrance alone decides and the countdown text stays as it was; with 0 left the
        // button is hidden even if ShowEntrance said true; with 90 left its answer stands and the
        // text is redrawn.
        if (left != StreakWinManager::kNoRecord) {
            if (left <= 0) shown = false;
            SetText(page, kCountDown, WinStreakSuccessCell::LeftTimeText(left));
        }
        SetText(page, kCount, std::to_string(m.GetCurWinCount()));
        if (Engine::GameObject* count = At(page, "RightArea/btnWinStreak/Count")) count->SetActive(true);
    } else {
        // Without a running event the countdown's place carries a localized caption, and the win
        // count is hidden because there is nothing to count.
        SetText(page, kCountDown, ThemeUi::Localized("30616"));
        if (Engine::GameObject* count = At(page, "RightArea/btnWinStreak/Count")) count->SetActive(false);
    }
    button->SetActive(shown);
    RefreshCoinRush(page);
}

void HomeStreakEntrance::RefreshCoinRush(UGuiForm* page) {
    if (Engine::GameObject* cell = At(page, kCoinRushCell))
        if (auto* c = cell->GetComponent<CoinRushCell>()) c->UpdateUI();
}

void HomeStreakEntrance::HideEntrance() {
    if (Engine::GameObject* button = At(HomePage(), kButton)) button->SetActive(false);
}

}  // namespace DrelkGame

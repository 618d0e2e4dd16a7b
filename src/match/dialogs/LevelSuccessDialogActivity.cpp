// The activity bar: this win's progress of the timed events, step by step, before the buttons show.
#include "match/dialogs/LevelSuccessDialog.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "match/PuzzleMatchManager.h"
#include "match/core/SoundManager.h"
#include "match/dialogs/LevelDialogServices.h"
#include "match/dialogs/TileGameLink.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

// Each condition matches the gate of a step in ActivityBarSequence, and the two must stay in step:
// a condition found only here slides in a bar with nothing to play, one found only there is
// skipped whenever no other event runs. The collect event needs both a running event and at least
// one piece collected in this game. The coin rush is not asked about, so on its own it does not
// open the bar.
bool LevelSuccessDialog::HasActivity() const {
    const auto& s = LevelDialogServices::Get();
    if (PuzzleMatchManager::CurrentLevel() >= PiggyBankMinLevel && LevelDialogServices::Ask(s.hasPiggyBank))
        return true;
    if (LevelDialogServices::Ask(s.seasonCouldGetCrown)) return true;
    if (LevelDialogServices::Ask(s.tileCollectRunning) && TileGameLink::Get().CollectNum() > 0) return true;
    return LevelDialogServices::Ask(s.streakWinShows);
}

// Polls a flag once a frame until the step's callback sets it or the time runs out. The flag is
// shared with the callback, so a report that comes after the timeout, or after the dialog is gone,
// still writes to living memory. A step that reports while `start` runs costs no frame at all.
Engine::Coroutine LevelSuccessDialog::WaitStep(const char* what,
                                               std::function<void(std::function<void()>)> start) {
    auto done = std::make_shared<bool>(false);
    start([done] { *done = true; });
    float waited = 0.0f;
    while (!*done && waited < ActivityStepTimeout) {
        co_await Engine::NextFrame();
        waited += Engine::Time::deltaTime();
    }
    if (!*done)
        Log::Warning(Str("LevelSuccessDialog: ", what, " did not finish in time; the dialog goes on"));
}

Engine::Coroutine LevelSuccessDialog::ActivityBarSequence() {
    // The dialog can be destroyed while the coroutine is suspended, so `self` is tested after each
    // wait and before the next use of a member. A new step needs the same test.
    Engine::Ref<LevelSuccessDialog> self(this);
    if (!HasActivity()) {
        activityDone = true;
        co_return;
    }
    const auto& services = LevelDialogServices::Get();
    if (Engine::GameObject* bar = Find(activityBar)) {
        // The bar is put 450 to the right at its own height, then slides to x 0 in 0.7 s.
        // CollectBarSequence starts with a wait of the same length, so its icon flies only once
        // the bar has arrived.
        if (auto* rect = bar->rectTransform())
            rect->SetAnchoredPosition({450.0f, rect->anchoredPosition().y});
        bar->SetActive(true);
        Engine::Tweens::LocalMoveX(bar->transform(), 0.0f, 0.7f);
    }
    const int collected = TileGameLink::Get().CollectNum();
    if (LevelDialogServices::Ask(services.tileCollectRunning) && collected > 0) {
        bool goOn = false;
        co_await CollectBarSequence(collected, &goOn);
        // `goOn` turns true only on the last line of CollectBarSequence, so an early exit there
        // ends the bar's steps as well.
        if (!self || !goOn) co_return;
    }
    if (services.refreshSeasonCell) services.refreshSeasonCell();
    // Asked once and reused below, so the row shown now and the animation played after the piggy
    // bank agree even if the service's answer changes in between.
    const bool showStreak = LevelDialogServices::Ask(services.streakWinShows);
    if (showStreak) {
        if (services.refreshWinStreakCell) services.refreshWinStreakCell();
        SetActive(winStreakSuccessCelll, true);
    }
    if (PuzzleMatchManager::CurrentLevel() >= PiggyBankMinLevel &&
        LevelDialogServices::Ask(services.hasPiggyBank)) {
        SetActive(moneyBoxParent, true);
        SetActive(moneyBoxSuccessCell, true);
        co_await WaitStep("the piggy bank cell", [&services](std::function<void()> done) {
            LevelDialogServices::Play(services.playPiggyBank, std::move(done));
        });
        if (!self) co_return;
        // Runs when the cell's step has ended, by its own report or by the timeout, so a silent
        // cell does not hold it back.
        if (services.piggyBankAddWin) services.piggyBankAddWin();
    }
    if (showStreak) {
        co_await WaitStep("the win streak cell", [&services](std::function<void()> done) {
            LevelDialogServices::Play(services.playWinStreak, std::move(done));
        });
        if (!self) co_return;
    }
    if (LevelDialogServices::Ask(services.seasonCouldGetCrown)) {
        const int level = m_Data ? m_Data->levelNum : 0;
        co_await WaitStep("the season cell", [&services, level](std::function<void()> done) {
            // Without the service `done` is called directly; otherwise the bar would stand still
            // for the whole ActivityStepTimeout.
            if (services.addSeasonCrowns)
                services.addSeasonCrowns(level, std::move(done));
            else
                done();
        });
        if (!self) co_return;
    }
    if (LevelDialogServices::Ask(services.coinRushCheckShow)) {
        co_await Engine::WaitForSeconds(1.0f);
        if (!self) co_return;
    }
    // The buttons go under the rows the bar shows (it stacks them), and the panel grows to hold
    // the rows past the first.
    int rows = 0;
    // The collect row is left out because CollectBarSequence has already hidden it by now.
    for (const char* row : {moneyBoxParent, winStreakSuccessCelll, velmoraSeasonSuccessCell})
        if (Engine::GameObject* go = Find(row); go && go->activeSelf()) ++rows;
    // Three rows give 124 * 2 = 248; one row or none gives 0, and the panel keeps its size.
    const float extra = ActivityRowStep * float(std::max(0, rows - 1));
    if (extra > 0)
        if (Engine::GameObject* bg = Find(panelBack); bg && bg->rectTransform()) {
            auto* rt = bg->rectTransform();
            // Both values start from the constants, not from the current size, so a repeated run
            // does not add up. With 248 extra the height is 1488 and y is -60 - 124 = -184; moving
            // by half the growth keeps the top edge in place for a centred pivot.
            rt->SetSizeDelta({rt->sizeDelta().x, PanelBackHeight + extra});
            rt->SetAnchoredPosition({rt->anchoredPosition().x, PanelBackY - extra / 2});
        }
    // Only the area of the current status is moved; in Spin or Empty neither is shown here. With
    // two rows the extra is 124, so the tap area goes to -334 and the continue area to -184.
    if (m_Status == Status::TapToGet)
        ShowTapToGetArea(TapToGetYAfterActivity - extra);
    else if (m_Status == Status::Continue)
        ShowContinueArea(ContinueYAfterActivity - extra, false);
    activityDone = true;
}

// Flies the collected icon onto the bar, lets the bar count it, then shrinks the bar away. `goOn`
// points into the caller's frame, which stays alive because the caller is suspended on this
// coroutine.
Engine::Coroutine LevelSuccessDialog::CollectBarSequence(int collected, bool* goOn) {
    Engine::Ref<LevelSuccessDialog> self(this);
    const auto& services = LevelDialogServices::Get();
    SetActive(collectProgressBar, true);
    if (Engine::GameObject* cell = Find(collectProgressBar); cell && services.prepareCollectBar)
        services.prepareCollectBar(*cell);
    SetText(fishTxt, std::to_string(collected));
    co_await Engine::WaitForSeconds(0.7f);
    if (!self) co_return;
    Engine::GameObject* fish = Find(fishObj);
    // The flight leaves the icon on its target, so its starting place is kept here and given back
    // afterwards, with scale zero ready for the next pop-in.
    const Engine::Vector3 fishHome = fish ? fish->transform()->localPosition() : Engine::Vector3{};
    co_await IconFlight(fishObj, collectFIshImage, 1.15f, 1.2f, collectStartEffect, collectMoveEffect,
                        nullptr);
    if (!self) co_return;
    MatchGame::Core::SoundManager::Play("fish_fly");
    SetActive(collectMoveEffect, false);
    SetActive(collectStartEffect, false);
    if (Engine::GameObject* back = Find(fishObj)) {
        back->transform()->SetLocalPosition(fishHome);
        back->transform()->SetLocalScale({0, 0, 0});
    }
    SetText(fishTxt, "0");
    SetActive(fishObj, false);
    co_await WaitStep("the collect bar", [&services, collected](std::function<void()> done) {
        if (services.playCollectBar)
            services.playCollectBar(collected, std::move(done));
        else
            done();
    });
    if (!self) co_return;
    co_await Engine::WaitForSeconds(1.0f);
    if (!self) co_return;
    // The bar shrinks away, then takes its size back while hidden for the next win.
    if (Engine::GameObject* bar = Find(collectProgressBar)) {
        // The bar gets its own reference because it is used again after a wait, and the dialog
        // being alive does not prove that this child still is.
        Engine::Ref<Engine::GameObject> barRef(bar);
        const Engine::Vector3 size = bar->transform()->localScale();
        Engine::Tweens::Scale(bar->transform(), 0.0f, 0.15f);
        co_await Engine::WaitForSeconds(0.15f);
        if (!self || !barRef) co_return;
        barRef->SetActive(false);
        Engine::Tweens::Scale(barRef->transform(), size, 0.15f);
        co_await Engine::WaitForSeconds(0.15f);
        if (!self) co_return;
    }
    *goOn = true;
}

}  // namespace DrelkGame

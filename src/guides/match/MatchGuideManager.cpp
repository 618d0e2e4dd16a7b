/*
 * Runs one guide request at a time: it picks the guide, may open two booster dialogs first, then
 * shows the steps as overlays until none is left. Both public entries go through BeginRequest and
 * StartGuide to the coroutine ShowStepDelayed; NextGuide moves the index and starts that coroutine
 * again, and EndGuide saves the level's flag and calls back. Waits and dialog callbacks can
 * outlive their request, so they carry its session number and compare it with m_Session before
 * they show a step. m_Ended limits a request to one end, and m_PendingWaits blocks clicks between
 * steps.
 */
#include "guides/match/MatchGuideManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "guides/booster/BoosterGuideDialog.h"
#include "guides/booster/BoosterUseGuideDialog.h"
#include "guides/match/MatchGuideFile.h"
#include "guides/match/MatchGuideHooks.h"
#include "guides/match/MatchGuideTips.h"
#include "player/item/BoosterStore.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/ui/UIExtension.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {
namespace {

// Level 12 gives "Dozev_Game_Guide_Param_12". Saved progress depends on this form, so a change to
// it makes finished guides play again.
std::string FlagKey(int level) {
    return MatchGuideManager::SAVE_GUIDE_PARAM + std::to_string(level);
}

// The 600 stands in while no scene has filled the hook.
int CycleLimit() {
    const auto& hooks = MatchGuideHooks::Get();
    return hooks.cycleLimit ? hooks.cycleLimit() : 600;
}

Engine::Transform* LevelUi() {
    const auto& hooks = MatchGuideHooks::Get();
    return hooks.uiTransform ? hooks.uiTransform() : nullptr;
}

// Whether every tile a step names lies on the running board (true outside a level: nothing to test).
bool StepsFitBoard(const GuideData& guide, int level) {
    const auto& hooks = MatchGuideHooks::Get();
    if (!hooks.tileOriginalPositions || !LevelUi()) return true;
    const int count = static_cast<int>(hooks.tileOriginalPositions().size());
    for (const GuideStepData& step : guide.steps) {
        // The two kinds of index have different bases: on a board of 20 tiles a swap index of 20
        // is the last tile and fits, while the last highlight that fits is 19.
        bool fits = step.swapTileIndexA <= count && step.swapTileIndexB <= count;
        for (int32_t i : step.highlightTiles) fits = fits && i < count;
        if (!fits) {
            Engine::Log::Error(Engine::Str("MatchGuideManager: the guide of level ", level,
                                           " names a tile past the board of ", count,
                                           " tiles; it does not play"));
            return false;
        }
    }
    return true;
}

}  // namespace

// The shipped guides are read here, once, when the manager is created; `instance` itself is set in
// Awake.
MatchGuideManager* MatchGuideManager::Ensure() {
    if (instance) return instance;
    Engine::GameObject* go = Engine::GameObject::Create("MatchGuideManager");
    Engine::Object::DontDestroyOnLoad(go);
    auto* manager = go->AddComponent<MatchGuideManager>();
    manager->guideDatasNew = MatchGuideFile::LoadShipped();
    return manager;
}

void MatchGuideManager::Awake() {
    if (!instance) {
        instance = this;
        return;
    }
    // A second manager removes its whole object, so the first keeps its guides and its running
    // request.
    if (instance != this) Engine::Object::Destroy(gameObject());
}

void MatchGuideManager::OnDestroy() {
    // The test matters when a duplicate is destroyed: it must not clear the pointer to the manager
    // that stays.
    if (instance == this) instance = nullptr;
}

bool MatchGuideManager::GuideFlag(int level) {
    return Engine::Preferences::GetInt(FlagKey(level), 0) != 0;
}

// The new session number makes waits of the earlier request return without effect. That request's
// callback is replaced, not called. `level` is stored because EndGuide builds the flag's key from
// it.
void MatchGuideManager::BeginRequest(int level, std::function<void(bool)> onClose) {
    ++m_Session;
    m_Ended = false;
    m_PendingWaits = 0;
    DestroyTips();
    currentGuideData = nullptr;
    onGuideClose = std::move(onClose);
    inGuide = false;
    guideLevel = level;
}

void MatchGuideManager::Try2ShowGuide(int level, int guideID, std::function<void(bool)> onClose) {
    BeginRequest(level, std::move(onClose));
    // With a limit of 600, level 600 can still have a guide and level 601 ends at once with false.
    if (level > CycleLimit()) {
        EndGuide(false);
        return;
    }
    if (!GuideFlag(level))
        for (GuideData& guide : guideDatasNew)
            if (guide.id == guideID) {
                if (StepsFitBoard(guide, level)) {
                    // Points into guideDatasNew, so that list must not be changed while a guide
                    // runs.
                    currentGuideData = &guide;
                    inGuide = true;
                    currentStepIndex = 0;
                }
                break;
            }
    // When nothing plays, EndGuide(false) still answers the caller, and it sets the level's flag
    // as well.
    if (currentGuideData)
        StartGuide();
    else
        EndGuide(false);
}

// Unlike Try2ShowGuide this asks neither the saved flag nor the cycle limit, and it does not
// compare the steps with the board. `realIndex` is the level whose flag the end saves.
void MatchGuideManager::TryShowGuideByHolidayGift(int /*virtualLevel*/, int realIndex, int guideID,
                                                  std::function<void(bool)> onClose,
                                                  const std::vector<int>& hightlight) {
    BeginRequest(realIndex, std::move(onClose));
    for (GuideData& guide : guideDatasNew)
        if (guide.id == guideID && !guide.steps.empty()) {
            currentGuideData = &guide;
            inGuide = true;
            currentStepIndex = 0;
            // The caller's tiles replace the authored ones in the stored guide itself, not in a
            // copy.
            guide.steps[0].highlightTiles.assign(hightlight.begin(), hightlight.end());
            break;
        }
    if (currentGuideData)
        StartGuide();
    else
        EndGuide(false);
}

void MatchGuideManager::StartGuide() {
    BoosterType booster{};
    if (currentGuideData && IntroducedBooster(currentGuideData->showItemGuide, booster)) {
        const auto& hooks = MatchGuideHooks::Get();
        if (!LevelUi()) return;
        OpenGuideDialog(booster, hooks.bottomBooster ? hooks.bottomBooster(booster) : nullptr, nullptr);
        return;
    }
    if (!isActiveAndEnabled()) return;
    // Counted before the coroutine starts, so waiting() is true and NextGuide is refused until the
    // first step is up.
    ++m_PendingWaits;
    StartCoroutine(ShowStepDelayed(0.0f, m_Session));
}

// Chains two dialogs by their callbacks: closing the first grants the boosters and opens the
// demonstration, and closing that one starts the first step. `action`, when given, runs as the
// demonstration closes.
void MatchGuideManager::OpenGuideDialog(BoosterType boosterType, Engine::GameObject* button,
                                        std::function<void()> action) {
    const int session = m_Session;
    // The dialogs may close after the manager is gone; the callbacks test this reference instead
    // of holding a bare pointer.
    Engine::Ref<MatchGuideManager> self(this);
    BoosterUseGuideDialogData data;
    data.boosterBtn = button;
    data.boosterType = boosterType;
    const auto& hooks = MatchGuideHooks::Get();
    data.uiCamera = hooks.uiCamera ? hooks.uiCamera() : nullptr;
    data.closeAction = [self, session, boosterType, action] {
        if (!self) return;
        self->GrantIntroducedBoosters(boosterType);
        BoosterGuideDialog::Data demo;
        demo.type = boosterType;
        // Without a step after the demonstration its close tap ends the guide: saved at the tap,
        // so a kill during the close does not bring the introduction back.
        demo.closeTapAction = [self, session] {
            if (!self || session != self->m_Session || self->m_Ended || self->HasStepToShow()) return;
            Engine::Preferences::SetInt(FlagKey(self->guideLevel), 1);
            ProgressSave::Now();
        };
        demo.closeAction = [self, session, action] {
            // Runs whatever has become of the request; only the step that follows is tied to the
            // session.
            if (action) action();
            if (!self || session != self->m_Session || self->m_Ended || !self->isActiveAndEnabled()) return;
            ++self->m_PendingWaits;
            self->StartCoroutine(self->ShowStepDelayed(0.0f, session));
        };
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::BoosterGuideDialog, std::any(demo), true,
                                false);
    };
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::BoosterUseGuideDialog, std::any(data), true,
                            false);
}

// The index may stand past the last step, so the range is tested before the template is read.
bool MatchGuideManager::HasStepToShow() const {
    return currentGuideData && currentStepIndex >= 0 &&
           currentStepIndex < static_cast<int>(currentGuideData->steps.size()) &&
           currentGuideData->steps[currentStepIndex].guideTemplate;
}

void MatchGuideManager::GrantIntroducedBoosters(BoosterType type) {
    // The mark is kept by level and not by booster type, so a replay after leaving mid-guide finds
    // it and grants nothing.
    const std::string mark = kBoosterGrantParam + std::to_string(guideLevel);
    if (Engine::Preferences::GetInt(mark, 0) != 0) {
        Engine::Log::Info(
            Engine::Str("MatchGuideManager: level ", guideLevel, " has had its boosters; none again"));
        return;
    }
    // Must be declared before the stock and the mark are changed and live until both are done,
    // which puts them in one write.
    ProgressSave::Batch write;
    BoosterStore::AddBoosterCount(type, kIntroducedBoosters, "guide", true, 0);
    Engine::Preferences::SetInt(mark, 1);
}

Engine::Coroutine MatchGuideManager::ShowStepDelayed(float waitTime, int session) {
    // The old overlay stays up during the wait, in its covered state, and is destroyed only when
    // the next step is due.
    if (MatchGuideTips* tips = currentTips.get()) tips->ShowWait();
    if (waitTime > 0)
        co_await Engine::WaitForSeconds(waitTime);
    else
        co_await Engine::NextFrame();
    // A stale wait leaves without lowering m_PendingWaits, because BeginRequest has reset the
    // count and it now belongs to the newer request.
    if (session != m_Session) co_return;
    if (m_PendingWaits > 0) --m_PendingWaits;
    // A guide that ended during the wait (its auto-close, Skip) is not ended again.
    if (m_Ended) co_return;
    DestroyTips();
    if (currentGuideData && currentStepIndex >= 0 &&
        currentStepIndex < static_cast<int>(currentGuideData->steps.size())) {
        currentStepData = &currentGuideData->steps[currentStepIndex];
        if (currentStepData->guideTemplate) {
            Engine::Transform* ui = LevelUi();
            Engine::GameObject* copy = Engine::Instantiate(currentStepData->guideTemplate, ui, false);
            MatchGuideTips* tips = copy ? copy->GetComponent<MatchGuideTips>() : nullptr;
            if (copy && !tips) {
                Engine::Log::Error("MatchGuideManager: a step template without MatchGuideTips");
                Engine::Object::Destroy(copy);
            }
            currentTips = tips;
            if (tips && ui) {
                tips->SetData(*currentStepData);
                GameEventTracker::TrackMatchGuideStep(guideLevel, currentStepIndex, "show");
            }
        }
    }
    // This is also how a guide finishes normally: with two steps the second click makes the index
    // 2, no step matches, no overlay is made, and the guide ends.
    if (!currentTips) EndGuide(true);
}

void MatchGuideManager::NextGuide() {
    // Taps while the overlay waits for the next step would skip it.
    if (m_PendingWaits > 0 || m_Ended) return;
    GameEventTracker::TrackMatchGuideStep(guideLevel, currentStepIndex, "click");
    ++currentStepIndex;
    if (isActiveAndEnabled() && currentStepData) {
        ++m_PendingWaits;
        // The index has moved on but currentStepData has not, so the wait used is the one authored
        // on the step just left.
        StartCoroutine(ShowStepDelayed(currentStepData->waitTime2Next, m_Session));
    }
}

void MatchGuideManager::EndGuide(bool hasShowOneGuide) {
    // Once per request: a timer or Skip that comes after the end does nothing.
    if (m_Ended) return;
    m_Ended = true;
    Engine::Preferences::SetInt(FlagKey(guideLevel), 1);
    ProgressSave::Now();
    DestroyTips();
    currentGuideData = nullptr;
    currentStepData = nullptr;
    currentStepIndex = 0;
    inGuide = false;
    m_PendingWaits = 0;
    // Called last, so the callback finds the flag saved and inGuide already false.
    if (onGuideClose) onGuideClose(hasShowOneGuide);
}

// `idx` is 1-based like the swap indices. Both must be set: with A 6 and B 9 the tiles 6 and 9
// match, while with B 0 no tile does.
bool MatchGuideManager::IsGuidingTile(int idx) const {
    return currentStepData && currentStepData->swapTileIndexA != 0 && currentStepData->swapTileIndexB != 0 &&
           (idx == currentStepData->swapTileIndexA || idx == currentStepData->swapTileIndexB);
}

void MatchGuideManager::DestroyTips() {
    if (MatchGuideTips* tips = currentTips.get()) Engine::Object::Destroy(tips->gameObject());
    currentTips = nullptr;
}

}  // namespace DrelkGame

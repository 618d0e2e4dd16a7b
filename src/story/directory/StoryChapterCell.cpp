/*
 * Shows one chapter row of the story directory as locked, in progress or completed, and animates
 * the changes between these looks. RefreshData sets the whole state from the row and the player's
 * chapter, and binds the three buttons to the caller's delegates. UpdateSelectState changes just
 * the selection look afterwards. ShowCompleteArea fades the progress area over to the completed
 * one, and PlayUnlockAnim turns a locked cell into the one in progress. Sprite and outline lists
 * share one index: 0 selected, 1 not selected, 2 locked.
 */
#include "story/directory/StoryChapterCell.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/model/DressUpChapterConfigModel.h"
#include "player/tables/DRCharacterDirSys.h"
#include "story/StoryLocalization.h"
#include "story/directory/IChapterTaskBar.h"
#include "story/directory/StoryCharacterCatalog.h"
#include "story/directory/StoryDirectoryArt.h"
#include "story/directory/StoryDirectoryServices.h"
#include "tracking/ABExperimentManager.h"
#include "ui/effects/Outline8.h"

namespace DrelkGame {

namespace {

constexpr float kFade = 0.3f;
constexpr float kLockOpenSeconds = 2.0f;

// A missing part is logged and comes back as null; the code that uses the parts checks for that,
// so an incomplete template loses features but still works.
Engine::GameObject* Part(Engine::Transform* root, const char* path) {
    Engine::Transform* t = root->Find(path);
    if (!t) Engine::Log::Warning(Engine::Str("StoryChapterCell: no part \"", path, "\""));
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* At(Engine::Transform* root, const char* path) {
    Engine::GameObject* go = Part(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

void Show(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Reads the object's own active flag, and counts a missing object as hidden.
bool Shown(const Engine::GameObject* go) {
    return go && go->activeSelf();
}

// A fade of a canvas group to `to` that stops with the cell.
Engine::Tween Fade(Engine::CanvasGroup* group, float to, float seconds, Engine::Object* owner) {
    // With a null group the tween reads 0 and writes nothing, so callers can chain OnComplete
    // without checking the group first.
    Engine::Ref<Engine::CanvasGroup> g(group);
    return Engine::Tween::To([g] { return g ? g->alpha() : 0.0f; },
                             [g](float a) {
                                 if (g) g->SetAlpha(a);
                             },
                             to, seconds)
        .SetTarget(owner);
}

}  // namespace

void StoryChapterCell::Reflect(Engine::FieldVisitor& v) {
    Engine::MonoBehaviour::Reflect(v);
    v.Field("lockHolderSprite", lockHolderSprite);
    v.Field("bgSprites", bgSprites);
    v.Field("bgLockColor", bgLockColor);
    v.Field("titleColors", titleColors);
}

void StoryChapterCell::Awake() {
    FindParts();
}

void StoryChapterCell::FindParts() {
    if (m_Found) return;
    // Set before the search, so the parts are looked up once and missing ones are logged once.
    // RefreshData calls this too, as it may come before Awake.
    m_Found = true;
    Engine::Transform* t = transform();
    title = At<Engine::Text>(t, "Title");
    titleOutline = At<Outline8>(t, "Title");
    coverButton = At<Engine::Button>(t, "Cover");
    coverImg = At<Engine::Image>(t, "Cover/Picture");
    lockMask = Part(t, "Cover/LockMask");
    lockCanvasGroup = At<Engine::CanvasGroup>(t, "Cover/LockMask");
    lockSkeGraphic = At<Engine::SkeletonGraphic>(t, "Cover/LockMask/Lock");
    cellBottom = Part(t, "Bottom");
    completeArea = Part(t, "CompleteArea");
    completeCanvasGroup = At<Engine::CanvasGroup>(t, "CompleteArea");
    replayButton = At<Engine::Button>(t, "CompleteArea/BtnReplay");
    doingArea = Part(t, "DoingArea");
    doingCanvasGroup = At<Engine::CanvasGroup>(t, "DoingArea");
    // IChapterTaskBar is a plain interface and no component type, so the components are cast one
    // by one. If several implement it, the last one is used.
    if (Engine::GameObject* bar = Part(t, "DoingArea/TaskProgress"))
        for (Engine::Component* c : bar->GetComponents<Engine::Component>())
            if (auto* found = dynamic_cast<IChapterTaskBar*>(c)) taskProgress = found;
    playButton = At<Engine::Button>(t, "BtnPlay");
    playBtnCanvasGroup = At<Engine::CanvasGroup>(t, "BtnPlay");
    FingerAnimator = At<Engine::Animator>(t, "BtnPlay/Finger");
}

void StoryChapterCell::SetCoverBackground(size_t index) {
    // An index beyond the list leaves the current background; SetOutline treats its colours the
    // same way.
    if (index >= bgSprites.size()) return;
    m_CoverBackground = bgSprites[index];
    if (coverButton)
        StoryDirectoryArt::SetSprite(coverButton->gameObject()->GetComponent<Engine::Image>(),
                                     bgSprites[index]);
}

void StoryChapterCell::SetOutline(size_t index) {
    if (titleOutline && index < titleColors.size()) titleOutline->SetEffectColor(titleColors[index]);
}

void StoryChapterCell::RefreshData(const DRCharacterDirSys* model, int32_t chapter, bool selected,
                                   int32_t recentStage, CoverBtnClickDelegate onCoverBtnClick,
                                   PlayBtnClickDelegate onPlayBtnClick,
                                   ReplayBtnClickDelegate onReplayBtnClick) {
    FindParts();
    chapterModel = model;
    isSelected = selected;
    if (!model) {
        Engine::Log::Error("StoryChapterCell: refreshed without a chapter row; it stays as it was");
        return;
    }
    if (title) title->SetText(StoryLocalization::Text(model->ChapterTitle(), model->ChapterTitleLocalID()));
    // Title and picture are set before the lock check, because the locked branch may replace both
    // with placeholders.
    StoryDirectoryArt::SetPicture(coverImg, StoryDirectoryArt::kChapterFolder, model->ChapterIcon());

    // Order in the story is compared by line index, not by id. With the player's chapter at index
    // 2, the row at 1 is completed, the row at 2 is in progress and the row at 3 is locked. A row
    // titled kComingSoon is locked wherever it stands.
    const int32_t shownIndex = StoryCharacterCatalog::GetChapterLineIndex(chapter);
    const int32_t rowIndex = StoryCharacterCatalog::GetChapterLineIndex(model->Id());
    const bool locked = shownIndex < rowIndex || model->ChapterTitle() == kComingSoon;
    if (locked) {
        isLocked = true;
        SetOutline(2);
        Show(cellBottom, false);
        // In this experiment group a row of a later stage also hides what it is: with recentStage
        // 5, a locked row of stage 6 gets the substitute title and the lockHolderSprite, while one
        // of stage 5 keeps its own.
        if (ABExperimentManager::Instance().IsDirSystemShowStepByStep() &&
            model->ChapterStage() > recentStage) {
            if (title) title->SetText(StoryDirectoryArt::Localized("30206"));
            StoryDirectoryArt::SetSprite(coverImg, lockHolderSprite);
        }
        Show(lockMask, true);
        Show(completeArea, false);
        Show(doingArea, false);
        if (playButton) Show(playButton->gameObject(), false);
        SetCoverBackground(2);
        if (coverImg) coverImg->SetColor(bgLockColor);
    } else {
        isLocked = false;
        Show(lockMask, false);
        Show(completeArea, shownIndex > rowIndex);
        const bool doing = model->Id() == chapter;
        Show(doingArea, doing);
        if (playButton) Show(playButton->gameObject(), doing);
        // No animation and no callback here: a refresh shows the progress as it stands.
        if (doing && taskProgress) taskProgress->RefreshUI(false, nullptr);
        Show(cellBottom, selected);
        SetCoverBackground(selected ? 0 : 1);
        if (coverImg) coverImg->SetColor(Engine::Color::white());
        SetOutline(selected ? 0 : 1);
    }
    // The button has its own active flag besides that of the area around it, so it is set to
    // match.
    if (replayButton) Show(replayButton->gameObject(), Shown(completeArea));

    if (playButton) {
        // A cell can be refreshed many times. Without clearing, one tap would also run the
        // delegates of earlier refreshes.
        playButton->onClick().Clear();
        playButton->onClick().Add([onPlayBtnClick] {
            if (onPlayBtnClick) onPlayBtnClick();
        });
    }
    if (coverButton) {
        coverButton->onClick().Clear();
        // The row is captured as a plain pointer, so it must outlive this binding. The replay
        // button below reads chapterModel from the cell at the time of the click instead.
        coverButton->onClick().Add([onCoverBtnClick, model] {
            if (onCoverBtnClick) onCoverBtnClick(model);
        });
    }
    if (replayButton) {
        replayButton->onClick().Clear();
        Engine::Ref<StoryChapterCell> self(this);
        replayButton->onClick().Add([self, onReplayBtnClick] {
            if (self && onReplayBtnClick) onReplayBtnClick(self->chapterModel);
        });
    }
    // Puts the lock back to its closed loop, as PlayUnlockAnim leaves it on "open".
    if (lockSkeGraphic && lockSkeGraphic->state()) lockSkeGraphic->state()->SetAnimation(0, "idle", true);
    // The fades write these alphas, so a refresh makes the groups opaque again; which of them is
    // visible is decided by the active flags above.
    for (Engine::CanvasGroup* g :
         {doingCanvasGroup, playBtnCanvasGroup, lockCanvasGroup, completeCanvasGroup})
        if (g) g->SetAlpha(1.0f);
    ShowFingerGuide(false);
}

void StoryChapterCell::UpdateSelectState(bool selected) {
    isSelected = selected;
    // Uses the lock state of the last refresh or unlock. A locked cell keeps its locked look and
    // no bottom even when selected.
    if (isLocked) {
        SetCoverBackground(2);
        SetOutline(2);
    } else {
        SetCoverBackground(selected ? 0 : 1);
        SetOutline(selected ? 0 : 1);
    }
    Show(cellBottom, selected && !isLocked);
}

bool StoryChapterCell::IsLockedState() const {
    // Reads the mask, not isLocked, so the cell counts as locked until the unlock fade has
    // finished and hidden it.
    return Shown(lockMask);
}

void StoryChapterCell::ShowJustCompletedDoingArea() {
    if (playButton) Show(playButton->gameObject(), false);
    // Sets the bar to full without recounting the tasks; a cell whose progress area is hidden has
    // no bar to fill.
    if (Shown(doingArea) && taskProgress) taskProgress->ShowCompletedUI();
}

void StoryChapterCell::ShowCompleteArea(std::function<void()> endAction) {
    // Already completed: the end action runs at once, so the caller's flow goes on without a fade.
    if (Shown(completeArea)) {
        if (endAction) endAction();
        return;
    }
    Engine::Ref<StoryChapterCell> self(this);
    // Two fades of 0.3 s follow each other, 0.6 s in all. If the cell is gone after the first, the
    // second does not start and endAction does not run.
    Fade(doingCanvasGroup, 0.0f, kFade, this).OnComplete([self, endAction] {
        if (!self) return;
        // Opaque again before it is hidden, so the area is visible the next time it is activated.
        if (self->doingCanvasGroup) self->doingCanvasGroup->SetAlpha(1.0f);
        Show(self->doingArea, false);
        if (self->completeCanvasGroup) self->completeCanvasGroup->SetAlpha(0.0f);
        Show(self->completeArea, true);
        if (self->replayButton) Show(self->replayButton->gameObject(), true);
        Fade(self->completeCanvasGroup, 1.0f, kFade, self.get()).OnComplete([endAction] {
            if (endAction) endAction();
        });
    });
}

void StoryChapterCell::PlayUnlockAnim(std::function<void()> endAction) {
    StartCoroutine(PlayUnlockAnimInternal(std::move(endAction)));
}

void StoryChapterCell::ApplyUnlockedLook() {
    Show(lockMask, false);
    // The mask was faded to 0 and is now hidden, so its alpha goes back to 1 for a later locked
    // state.
    if (lockCanvasGroup) lockCanvasGroup->SetAlpha(1.0f);
    isLocked = false;
    SetCoverBackground(0);
    SetOutline(0);
    if (coverImg) coverImg->SetColor(Engine::Color::white());
    Show(cellBottom, true);
}

Engine::Coroutine StoryChapterCell::PlayUnlockAnimInternal(std::function<void()> endAction) {
    // The timeline is 2 s for the lock to open, 0.3 s to fade the mask, then 0.3 s to fade in the
    // play button and progress area, after which the bar may fill.
    if (lockSkeGraphic && lockSkeGraphic->state()) lockSkeGraphic->state()->SetAnimation(0, "open", false);
    co_await Engine::WaitForSeconds(kLockOpenSeconds);

    Engine::Ref<StoryChapterCell> self(this);
    Engine::Sequence fade = Engine::Sequence::Create();
    fade.Append(Fade(lockCanvasGroup, 0.0f, kFade, this).SetEase(Engine::Ease::InOutCirc));
    fade.OnComplete([self] {
        if (self) self->ApplyUnlockedLook();
    });
    fade.SetTarget(this);
    // The fade is waited out in two halves so that the outline changes from locked to unselected
    // midway; ApplyUnlockedLook then makes it the selected one. That callback and the code after
    // the second wait touch different parts, so either may come first.
    co_await Engine::WaitForSeconds(kFade / 2);
    SetOutline(1);
    co_await Engine::WaitForSeconds(kFade / 2);

    if (playButton) Show(playButton->gameObject(), true);
    Show(doingArea, true);
    // Emptied before it becomes visible, so that the animated RefreshUI at the end fills it from
    // 0%.
    if (taskProgress) taskProgress->ShowZeroUI();
    // The target alphas are read before the groups are set to 0; read afterwards, both fades would
    // run from 0 to 0 and the parts would stay invisible.
    const float playAlpha = playBtnCanvasGroup ? playBtnCanvasGroup->alpha() : 1.0f;
    const float doingAlpha = doingCanvasGroup ? doingCanvasGroup->alpha() : 1.0f;
    if (playBtnCanvasGroup) playBtnCanvasGroup->SetAlpha(0.0f);
    if (doingCanvasGroup) doingCanvasGroup->SetAlpha(0.0f);
    Fade(playBtnCanvasGroup, playAlpha, kFade, this).SetEase(Engine::Ease::InOutCirc).OnComplete([self] {
        // The guide is shown after one unlock and then remembered in the preferences, so later
        // unlocks leave it out.
        if (self && !HasShownFingerGuide()) {
            self->ShowFingerGuide(true);
            SetFingerGuideShown(true);
        }
    });
    Fade(doingCanvasGroup, doingAlpha, kFade, this)
        .SetEase(Engine::Ease::InOutCirc)
        .OnComplete([self, endAction] {
            // With tasks to show, endAction waits until the bar has filled; otherwise it runs as
            // soon as the area has faded in.
            if (self && LastChapterHasTasks() && self->taskProgress) {
                self->taskProgress->RefreshUI(true, [endAction](bool) {
                    if (endAction) endAction();
                });
                return;
            }
            if (endAction) endAction();
        });
}

void StoryChapterCell::ShowFingerGuide(bool show) {
    if (!FingerAnimator) return;
    FingerAnimator->gameObject()->SetActive(show);
    FingerAnimator->SetTrigger(show ? "ClickNoCircle" : "Idle");
    Engine::Transform* finger = FingerAnimator->transform();
    if (show) {
        // The finger taps the play button until the cell is refreshed.
        Engine::Sequence tap = Engine::Sequence::Create();
        // One tap shrinks the finger to 0.85 and lets it grow back, 0.7 s in all, and the loop has
        // no end.
        tap.Append(Engine::Tweens::Scale(finger, 0.85f, 0.35f))
            .Append(Engine::Tweens::Scale(finger, 1.0f, 0.35f));
        tap.SetLoops(-1).SetTarget(FingerAnimator);
    } else {
        // The tap can be left at any scale between 0.85 and 1, so hiding restores full size.
        finger->SetLocalScale({1, 1, 1});
    }
}

bool StoryChapterCell::HasShownFingerGuide() {
    // A key that was never written reads as 0, which means not shown yet.
    return Engine::Preferences::GetInt(kFingerGuideKey, 0) > 0;
}

void StoryChapterCell::SetFingerGuideShown(bool value) {
    Engine::Preferences::SetInt(kFingerGuideKey, value ? 1 : 0);
    // Saved at once, so the guide does not return if the app ends soon after.
    Engine::Preferences::Save();
}

bool StoryChapterCell::LastChapterHasTasks() {
    std::shared_ptr<DressUpChapterConfigModel> last = StoryDirectoryServices::Get().LastConfigModel();
    // No chapter model, or one with hasChapterFinishScene set, counts as having no tasks.
    // Otherwise a single section with a non-empty list is enough.
    if (!last || last->hasChapterFinishScene) return false;
    for (const auto& section : last->sections)
        if (!section.list.empty()) return true;
    return false;
}

bool StoryChapterCell::ShowsComplete() const {
    return Shown(completeArea);
}
bool StoryChapterCell::ShowsDoing() const {
    return Shown(doingArea);
}
bool StoryChapterCell::ShowsPlay() const {
    return playButton && Shown(playButton->gameObject());
}
bool StoryChapterCell::ShowsReplay() const {
    return replayButton && Shown(replayButton->gameObject());
}
bool StoryChapterCell::ShowsFinger() const {
    return FingerAnimator && Shown(FingerAnimator->gameObject());
}
std::string StoryChapterCell::TitleText() const {
    // Without a title part the text reads as empty, and OutlineColor likewise falls back to a
    // default colour.
    return title ? title->text() : std::string();
}
Engine::Color StoryChapterCell::OutlineColor() const {
    return titleOutline ? titleOutline->effectColor() : Engine::Color();
}

}  // namespace DrelkGame

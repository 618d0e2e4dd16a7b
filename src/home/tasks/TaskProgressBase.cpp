/*
 * Drives a progress bar from chapter task counts, keeping fill and percent label in step.
 * RefreshUI reads the current counts and Show chooses between an immediate update and a tween.
 * Both ways end in the completion callback, which the tween calls only after its last step and,
 * for a full bar, after a further delay. Child objects are looked up by path on each use, and a
 * missing one is skipped.
 */
#include "home/tasks/TaskProgressBase.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace DrelkGame {

namespace {

// Both parameters are taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's function would dangle after the wait.
Engine::Coroutine AfterSeconds(float seconds, std::function<void()> action) {
    co_await Engine::WaitForSeconds(seconds);
    if (action) action();
}

}  // namespace

void TaskProgressBase::Reflect(Engine::FieldVisitor& v) {
    v.Field("imgProgress", imgProgress);
    v.Field("ProgressText", ProgressText);
    v.Field("ProgressBarParticle", ProgressBarParticle);
    v.Field("GiftParticlesObj", GiftParticlesObj);
}

Engine::Image* TaskProgressBase::Fill() const {
    Engine::Transform* t = imgProgress.empty() ? nullptr : transform()->Find(imgProgress);
    return t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr;
}

Engine::Text* TaskProgressBase::Label() const {
    Engine::Transform* t = ProgressText.empty() ? nullptr : transform()->Find(ProgressText);
    return t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
}

void TaskProgressBase::SetParticle(bool shown) {
    if (Engine::Transform* t = ProgressBarParticle.empty() ? nullptr : transform()->Find(ProgressBarParticle))
        t->gameObject()->SetActive(shown);
}

// Writes image and label from the same value, so during a tween the percentage counts along with
// the bar.
void TaskProgressBase::SetFill(float fill) {
    if (Engine::Image* image = Fill()) image->SetFillAmount(fill);
    if (Engine::Text* text = Label()) text->SetText(ChapterTaskProgress::PercentText(fill));
}

// Also the tween's starting value; a bar without an image reads as 0.
float TaskProgressBase::FillAmount() const {
    const Engine::Image* image = Fill();
    return image ? image->fillAmount() : 0.0f;
}

std::string TaskProgressBase::ShownText() const {
    const Engine::Text* text = Label();
    return text ? text->text() : std::string();
}

bool TaskProgressBase::HasFinishChapterOrNewStoryTask() {
    return ChapterTaskProgress::HasFinishChapterOrNewStoryTask();
}

void TaskProgressBase::RefreshUI(bool animation, std::function<void(bool)> completion) {
    Show(ChapterTaskProgress::CurrentCounts(), animation, std::move(completion));
}

// The counts are stored before the bar moves, so TotalTaskCount and LastChapterTaskCount already
// hold the new values while the fill is still animating.
void TaskProgressBase::Show(const ChapterTaskProgress::Counts& counts, bool animation,
                            std::function<void(bool)> completion) {
    TotalTaskCount = counts.totalTaskCount;
    LastChapterTaskCount = counts.lastChapterTaskCount;
    // All story played: nothing to report.
    if (counts.reachAllStoryEnd) completion = nullptr;
    if (animation)
        UpdateProgress(counts, std::move(completion));
    else
        UpdateProgressWithoutAnimation(counts, std::move(completion));
}

// Runs the completion before returning, so the caller must be ready for it during the call itself.
void TaskProgressBase::UpdateProgressWithoutAnimation(const ChapterTaskProgress::Counts& counts,
                                                      std::function<void(bool)> completion) {
    SetFill(ChapterTaskProgress::Fraction(counts));
    SetParticle(false);
    if (completion) completion(ChapterTaskProgress::IsComplete(counts));
}

void TaskProgressBase::UpdateProgress(const ChapterTaskProgress::Counts& counts,
                                      std::function<void(bool)> completionBlock) {
    // Target and completeness are both fixed here from the same counts; a task finished during the
    // tween does not alter what this run reports.
    const float target = ChapterTaskProgress::Fraction(counts);
    const bool complete = ChapterTaskProgress::IsComplete(counts);
    SetParticle(true);
    Engine::Ref<TaskProgressBase> self(this);
    // Starts from the fill now on screen, not from zero: a bar at 0.4 with a target of 0.6 moves
    // only the last 0.2.
    Engine::Tween::To([self] { return self ? self->FillAmount() : 0.0f; },
                      [self](float v) {
                          if (self) self->SetFill(v);
                      },
                      target, kFillSeconds)
        .SetTarget(this)
        .OnComplete([self, complete, completionBlock] {
            // If the bar is gone by the end of the tween, the completion is dropped without being
            // called.
            if (!self) return;
            if (!complete) {
                self->SetParticle(false);
                if (completionBlock) completionBlock(false);
                return;
            }
            // Passing true includes inactive children in the search, so a particle system that is
            // switched off is played too.
            if (Engine::Transform* t = self->GiftParticlesObj.empty()
                                           ? nullptr
                                           : self->transform()->Find(self->GiftParticlesObj))
                for (auto* particles : t->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
                    particles->Play();
            self->SetParticle(false);
            // A bar filled while hidden has nobody to show the reward to.
            if (!self->gameObject()->activeInHierarchy()) {
                if (completionBlock) completionBlock(false);
                return;
            }
            // A full, visible bar reports true kCompleteDelaySeconds after the fill ends, 1.5 s
            // after the start in all, which leaves the gift particles time to be seen. A false
            // result from this method therefore means either unfinished tasks or a hidden bar.
            self->StartCoroutine(AfterSeconds(kCompleteDelaySeconds, [completionBlock] {
                if (completionBlock) completionBlock(true);
            }));
        });
}

// Sets the bar directly without counting tasks, so the stored counts keep their earlier values and
// no completion runs.
void TaskProgressSmall::ShowCompletedUI() {
    SetFill(1.0f);
    SetParticle(false);
}

void TaskProgressSmall::ShowZeroUI() {
    SetFill(0.0f);
    SetParticle(false);
}

}  // namespace DrelkGame

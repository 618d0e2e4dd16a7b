/*
 * Draws a collect step as a count text, a fill, a reward picture and a step number, and replays a
 * booked win on them as a chain of callbacks. RefreshBar sets the resting state and loads curNum
 * and totalNum, which PlayAnim takes as its starting point, so it has to run first. PlayAnim then
 * takes one of four courses: one step passed, the last step filled, no step passed, or several
 * steps through the recursive FillFull. The count text runs in its own coroutine beside the fill
 * tween, and the chain waits for the fill, not for the count. Callbacks hold the bar through a
 * Ref, so a destroyed bar ends the chain without the caller's action.
 */
#include "events/collect/CollectProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/collect/CollectRewardSprite.h"
#include "events/collect/TileCollectManager.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {

TileCollectManager& Collect() {
    return TileCollectManager::Instance();
}

// Callers that divide by this need test it for zero first and show an empty bar instead.
int Need(int level) {
    return Collect().LevelNeedFish(level);
}

// Without the localization component the key itself becomes the text, so the popup still gets a
// title.
std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

}  // namespace

void CollectProgressBar::Reflect(Engine::FieldVisitor& v) {
    v.Field("reward", reward);
    v.Field("nextReward", nextReward);
    v.Field("progressBar", progressBar);
    v.Field("text", text);
    v.Field("rewardObj", rewardObj);
    v.Field("nextRewardObj", nextRewardObj);
    v.Field("numTxt", numTxt);
    v.Field("nextNumTxt", nextNumTxt);
    v.Field("collectMoveEffect", collectMoveEffect);
    v.Field("collectStartEffect", collectStartEffect);
    v.Field("levelText", levelText);
}

// An empty path counts as no such child, so a part can be left out of the design by clearing its
// field. Callers take null as "not there" and skip that part.
Engine::GameObject* CollectProgressBar::Obj(const std::string& path) const {
    if (path.empty()) return nullptr;
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

Engine::Image* CollectProgressBar::ImageAt(const std::string& path) const {
    Engine::GameObject* go = Obj(path);
    return go ? go->GetComponent<Engine::Image>() : nullptr;
}

Engine::Text* CollectProgressBar::TextAt(const std::string& path) const {
    Engine::GameObject* go = Obj(path);
    return go ? go->GetComponent<Engine::Text>() : nullptr;
}

void CollectProgressBar::OnEnable() {
    RefreshBar(false);
}

void CollectProgressBar::ShowMax() {
    RefreshBar(true);
}

void CollectProgressBar::RefreshBar(bool showMax) {
    // Before the win's booking has played, the bar shows where the step stood.
    const int s = Collect().ShownStep();
    curNum = Collect().ShownStepNum();
    totalNum = Need(s);
    // The full state is only drawn: the count is raised to the need here, and the manager's own
    // number stays as it is.
    if (showMax) curNum = totalNum;
    SetProgress(static_cast<float>(curNum), totalNum);
    SetFill(totalNum > 0 ? static_cast<float>(curNum) / static_cast<float>(totalNum) : 0.0f);
    ShowStepReward(s, reward, numTxt);
    if (Engine::Text* t = TextAt(levelText)) t->SetText(std::to_string(s));
}

void CollectProgressBar::SetProgress(float currentNum, int total) {
    // The count is cut to a whole number, so 7.9 of 12 reads "7/12".
    if (Engine::Text* t = TextAt(text))
        t->SetText(std::to_string(static_cast<int>(currentNum)) + "/" + std::to_string(total));
}

// dstNum is the distance to count, not the number to end on: 3, 4, 10 runs from "3/10" to "7/10".
// A running count is stopped first, because two coroutines would write the same text in turn. An
// inactive bar returns before that and keeps its text.
void CollectProgressBar::MoveProgress(int startNum, int dstNum, int maxNum) {
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine(moveRoutine);
    moveRoutine = StartCoroutine(CountUp(startNum, dstNum, maxNum));
}

Engine::Coroutine CollectProgressBar::CountUp(int startNum, int dstNum, int maxNum) {
    // Both ends are shown, so a distance of 4 writes five texts, each followed by a wait of 0.125
    // seconds. A distance of 0 writes the start number once without waiting, which also avoids the
    // division by zero; a negative one writes nothing.
    for (int i = 0; i <= dstNum; ++i) {
        SetProgress(static_cast<float>(startNum + i), maxNum);
        if (dstNum > 0) co_await Engine::WaitForSeconds(0.5f / static_cast<float>(dstNum));
    }
}

std::shared_ptr<Engine::Sprite> CollectProgressBar::GetSprite(int level, bool& isbox) {
    return CollectRewardSprite::GetSprite(level, isbox);
}

void CollectProgressBar::ShowStepReward(int level, const std::string& picture, const std::string& amount) {
    CollectRewardSprite::Show(level, ImageAt(picture), TextAt(amount), kBoxSide, kItemSide);
}

float CollectProgressBar::Fill() const {
    const Engine::Image* image = ImageAt(progressBar);
    return image ? image->fillAmount() : 0.0f;
}

std::string CollectProgressBar::CountText() const {
    const Engine::Text* t = TextAt(text);
    return t ? t->text() : std::string();
}

std::string CollectProgressBar::LevelText() const {
    const Engine::Text* t = TextAt(levelText);
    return t ? t->text() : std::string();
}

void CollectProgressBar::SetFill(float amount) {
    if (Engine::Image* image = ImageAt(progressBar)) image->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

// Without a fill image, done runs at once inside this call, so the steps chained behind it still
// happen. Otherwise it runs when the tween completes and only while the bar exists, which is why
// the callbacks passed in may use self.get() unchecked. The target is clamped, so 13 of 12 stops
// at a full bar.
void CollectProgressBar::FillTo(float to, std::function<void()> done) {
    Engine::Image* image = ImageAt(progressBar);
    if (!image) {
        if (done) done();
        return;
    }
    Engine::Ref<Engine::Image> img(image);
    Engine::Ref<CollectProgressBar> self(this);
    // The getter and setter hold the image by Ref, since it can be destroyed while the tween runs.
    Engine::Tween::To([img] { return img ? img->fillAmount() : 0.0f; },
                      [img](float v) {
                          if (img) img->SetFillAmount(v);
                      },
                      std::clamp(to, 0.0f, 1.0f), kFillSeconds)
        .SetTarget(Engine::Ref<Engine::Object>(this))
        .OnComplete([self, done = std::move(done)] {
            if (self && done) done();
        });
}

// The closed callback is dropped if the bar is gone by the time the popup closes, so callers may
// use the bar in it without a check.
void CollectProgressBar::ShowRewards(const std::vector<RewardItem>& rewards, std::function<void()> closed) {
    Engine::Ref<CollectProgressBar> self(this);
    // Paid with the booking: the popup shows them and its close goes on with the bar.
    UIManager::PopRewards(
        Localized(kPopupTitleKey), rewards,
        [self, closed = std::move(closed)] {
            if (self && closed) closed();
        },
        "", 14, false, false);
}

void CollectProgressBar::PlayAnim(int num, std::function<void()> action) {
    // Both effects are switched off first, so that NextAni switching them on later is a real
    // change from inactive to active.
    for (const std::string* fx : {&collectMoveEffect, &collectStartEffect})
        if (Engine::GameObject* go = Obj(*fx)) go->SetActive(false);
    std::optional<TileCollectManager::Booking> booking = Collect().TakeBooking();
    // Played without the win's booking (none, or of another count): booked and paid here, at once.
    if (!booking || booking->num != num) booking = Collect().Book(num);
    const int r = booking->passed;
    const int s = booking->stepNum;
    // The level is read after the booking is settled. The branches below treat it as the step
    // reached after the win and count back from it to find the passed steps.
    const int current = Collect().CurrentLevel();
    Engine::Ref<CollectProgressBar> self(this);

    if (r == 1) {
        // Copied because the callbacks run after this function has returned and the local booking
        // is gone.
        std::vector<RewardItem> passed = booking->rewards;
        // curNum and totalNum still describe the step before the win, so the count runs over what
        // was missing: at 8 of 10 it adds 2.
        MoveProgress(curNum, totalNum - curNum, totalNum);
        FillTo(1.0f, [self, current, s, passed, action] {
            CollectProgressBar* bar = self.get();
            bar->curNum = 0;
            bar->totalNum = Need(current);
            // The old reward is hidden while its successor flies in. NextAni shows the holder
            // again, both at the end of its flight and when it has no flight to play.
            if (Engine::GameObject* holder = bar->Obj(bar->rewardObj)) holder->SetActive(false);
            bar->ShowStepReward(current, bar->reward, bar->numTxt);
            bar->ShowStepReward(current, bar->nextReward, bar->nextNumTxt);
            bar->ShowRewards(passed, [self, current, s, action] {
                CollectProgressBar* b = self.get();
                b->SetFill(0.0f);
                if (Engine::Text* t = b->TextAt(b->levelText)) t->SetText(std::to_string(current));
                b->SetProgress(0.0f, b->totalNum);
                // The new step starts from an empty bar, and its count and fill begin only when
                // the next reward has landed.
                b->StartCoroutine(b->NextAni([self, s, action] {
                    if (!self) return;
                    self->MoveProgress(0, s, self->totalNum);
                    self->EndFill(s, action);
                }));
            });
        });
        return;
    }
    // On the last step there is no next reward to bring in: the bar fills, the rewards are shown,
    // and the action follows when the popup closes.
    if (r == 0 && current == TileCollectManager::StepCount && s == Need(TileCollectManager::StepCount)) {
        std::vector<RewardItem> last = booking->rewards;
        MoveProgress(curNum, totalNum - curNum, totalNum);
        FillTo(1.0f, [self, last, action] {
            self->ShowRewards(last, [action] {
                if (action) action();
            });
        });
        return;
    }
    if (r == 0) {
        MoveProgress(curNum, num, totalNum);
        // Raised after MoveProgress has taken the old value as its start. With curNum 4 and num 3
        // the text counts from 4 to 7 and curNum is already 7.
        curNum += num;
        const int need = Need(current);
        FillTo(need > 0 ? static_cast<float>(s) / static_cast<float>(need) : 0.0f, [self, action] {
            // Reads the manager again, so text, fill and reward come to rest on its numbers, not
            // on the animated ones.
            self->RefreshBar(false);
            if (action) action();
        });
        return;
    }
    // FillFull adds to this list at each recursion, so it must be emptied before the first call or
    // an earlier run's rewards would show again.
    pendingRewards.clear();
    FillFull(r, s, std::move(action));
}

// Fills one passed step per call, with level as the passed steps still to play. With the current
// level 5 and level 3 it fills step 2, then calls itself with 2 and 1 for steps 3 and 4, and ends
// on step 5 at stepNum. The rewards are gathered along the way and shown in one popup at the end.
void CollectProgressBar::FillFull(int level, int stepNum, std::function<void()> action) {
    const int current = Collect().CurrentLevel();
    MoveProgress(curNum, totalNum - curNum, totalNum);
    TileCollectManager::MergeRewards(pendingRewards, Collect().GetRewardList(current - level));
    Engine::Ref<CollectProgressBar> self(this);
    FillTo(1.0f, [self, level, stepNum, current, action] {
        CollectProgressBar* bar = self.get();
        const int left = level - 1;
        // Past the last step there is no further reward to swap in, so the level text is held at
        // the last step and the popup ends the chain.
        if (level == 1 && current > TileCollectManager::StepCount) {
            if (Engine::Text* t = bar->TextAt(bar->levelText))
                t->SetText(std::to_string(TileCollectManager::StepCount));
            bar->ShowRewards(bar->pendingRewards, [action] {
                if (action) action();
            });
            return;
        }
        bar->RewardAni(left, [self, left, stepNum, current, action] {
            CollectProgressBar* b = self.get();
            if (!b) return;
            b->curNum = 0;
            b->totalNum = Need(current - left);
            // More passed steps remain: the bar is emptied and curNum is 0, so the next call
            // counts that step from nothing to its whole need.
            if (left >= 1) {
                b->SetFill(0.0f);
                b->FillFull(left, stepNum, action);
                return;
            }
            if (Engine::Text* t = b->TextAt(b->levelText)) t->SetText(std::to_string(current));
            b->MoveProgress(0, stepNum, b->totalNum);
            b->EndFill(stepNum, [self, action] {
                if (!self) return;
                self->ShowRewards(self->pendingRewards, [action] {
                    if (action) action();
                });
            });
        });
    });
}

// level counts back from the current level: at level 5 a value of 2 shows step 3. Without a holder
// the swap and the action run at once.
void CollectProgressBar::RewardAni(int level, std::function<void()> action) {
    Engine::GameObject* holder = Obj(rewardObj);
    const int step = Collect().CurrentLevel() - level;
    Engine::Ref<CollectProgressBar> self(this);
    auto swap = [self, step] {
        if (!self) return;
        self->ShowStepReward(step, self->reward, self->numTxt);
        if (Engine::Text* t = self->TextAt(self->levelText)) t->SetText(std::to_string(step));
    };
    if (!holder) {
        swap();
        if (action) action();
        return;
    }
    Engine::Transform* t = holder->transform();
    // The holder shrinks to nothing before the swap at 0.2 seconds, so the picture is never seen
    // to change. The action follows at 0.3 seconds, when the holder is back at its normal size.
    Engine::Sequence::Create()
        .Append(Engine::Tweens::Scale(t, 1.0f, 0.05f))
        .Append(Engine::Tweens::Scale(t, 1.2f, 0.05f))
        .Append(Engine::Tweens::Scale(t, 0.0f, 0.1f))
        .AppendCallback(swap)
        .Append(Engine::Tweens::Scale(t, 1.2f, 0.05f))
        .Append(Engine::Tweens::Scale(t, 1.0f, 0.05f))
        .AppendCallback([self, action] {
            if (self && action) action();
        })
        .SetTarget(Engine::Ref<Engine::Object>(this));
}

Engine::Coroutine CollectProgressBar::NextAni(std::function<void()> action) {
    Engine::Ref<CollectProgressBar> self(this);
    Engine::GameObject* next = Obj(nextRewardObj);
    Engine::GameObject* target = Obj(reward);
    if (!next || !target) {
        if (Engine::GameObject* holder = Obj(rewardObj)) holder->SetActive(true);
        if (action) action();
        co_return;
    }
    // The object can be destroyed during a wait. The Ref is tested after each one, before the
    // plain pointer is used again.
    Engine::Ref<Engine::GameObject> nextRef(next);
    // Kept so that the flight can be undone at the end; otherwise the next run would start from
    // the reward's place.
    const Engine::Vector3 home = next->transform()->localPosition();
    next->transform()->SetLocalScale({0, 0, 0});
    next->SetActive(true);
    Engine::Tweens::Scale(next->transform(), 1.0f, 0.7f).SetTarget(Engine::Ref<Engine::Object>(this));
    co_await Engine::WaitForSeconds(0.7f);
    if (!self || !nextRef) co_return;
    Engine::Tweens::Move(next->transform(), target->transform()->position(), 0.55f)
        .SetTarget(Engine::Ref<Engine::Object>(this));
    if (Engine::GameObject* fx = Obj(collectStartEffect)) fx->SetActive(true);
    // The two waits, 0.4 and 0.15 seconds, add up to the 0.55 seconds of the move, so the second
    // effect starts shortly before the picture lands.
    co_await Engine::WaitForSeconds(0.4f);
    if (!self || !nextRef) co_return;
    if (Engine::GameObject* fx = Obj(collectMoveEffect)) fx->SetActive(true);
    co_await Engine::WaitForSeconds(0.15f);
    if (!self || !nextRef) co_return;
    Engine::Tweens::Scale(next->transform(), 1.0f, 0.1f).SetTarget(Engine::Ref<Engine::Object>(this));
    co_await Engine::WaitForSeconds(0.1f);
    if (!self || !nextRef) co_return;
    // The real reward appears in the same step in which the flying copy is hidden, so the picture
    // seems to stay in place.
    if (Engine::GameObject* holder = Obj(rewardObj)) holder->SetActive(true);
    next->SetActive(false);
    next->transform()->SetLocalPosition(home);
    if (action) action();
}

// Starts from an empty bar, and a stepNum of 3 against a need of 12 fills it to 0.25. The need is
// that of the current level, so stepNum must belong to that step too.
void CollectProgressBar::EndFill(int stepNum, std::function<void()> action) {
    SetFill(0.0f);
    const int need = Need(Collect().CurrentLevel());
    FillTo(need > 0 ? static_cast<float>(stepNum) / static_cast<float>(need) : 0.0f, std::move(action));
}

}  // namespace DrelkGame

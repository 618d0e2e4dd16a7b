/*
 * Plays one win onto the streak counter. RefreshUI sets the scene as it was before the win, then
 * ShowAnim flies the plus-one mark to the count and, on completion, writes the new total read from
 * the manager. The manager must have counted the win before RefreshUI runs, as the old count is
 * derived by taking one off. Update refreshes the countdown on its own, whether or not the
 * animation plays.
 */
#include "events/streakwin/WinStreakSuccessCell.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/streakwin/StreakWinBoxSprite.h"
#include "events/streakwin/StreakWinManager.h"
#include "foundations/text/LocalizedPattern.h"
#include "foundations/time/TimeFormatType.h"
#include "foundations/time/TimeUtility.h"
#include "themes/ThemeUi.h"

namespace DrelkGame {

void WinStreakSuccessCell::Awake() {
    Engine::Transform* t = transform();
    rewardAvabilable = ThemeUi::Find(t, "RewardReady");
    effect = ThemeUi::Find(t, "Effect");
    imgBox = ThemeUi::Get<Engine::Image>(t, "Box");
    if (Engine::GameObject* go = ThemeUi::Find(t, "AddOneStart")) addOneStartPos = go->transform();
    if (Engine::GameObject* go = ThemeUi::Find(t, "AddOne")) AddOneRect = go->transform();
    txtCurWinCount = ThemeUi::Get<Engine::Text>(t, "Count");
    txtCd = ThemeUi::Get<Engine::Text>(t, "Cd");
}

void WinStreakSuccessCell::RefreshUI() {
    for (Engine::GameObject* go : {rewardAvabilable, effect})
        if (go) go->SetActive(false);
    if (AddOneRect) AddOneRect->gameObject()->SetActive(false);
    if (imgBox)
        ThemeUi::SetSprite(imgBox, StreakWinBoxSprite::Get(std::string("WinStreak/") + kBoxSprite),
                           kBoxSprite);
    // The manager has counted this win already: the count before it.
    if (txtCurWinCount)
        txtCurWinCount->SetText(std::to_string(StreakWinManager::Instance()->GetCurWinCount() - 1));
}

// doneCallBack runs on both paths, at once when the mark or the count is missing, so a caller
// waiting for it can go on.
void WinStreakSuccessCell::ShowAnim(std::function<void()> doneCallBack) {
    if (!AddOneRect || !txtCurWinCount) {
        if (doneCallBack) doneCallBack();
        return;
    }
    AddOneRect->gameObject()->SetActive(true);
    Engine::Transform* mark = AddOneRect;
    Engine::Sequence seq = Engine::Sequence::Create();
    // The steps take 1.16 s: 0.56 s of pops, a 0.3 s pause and a 0.3 s flight, with Join shrinking
    // the mark during the flight. The second scale to 1.0 changes nothing and serves as a 0.25 s
    // hold. The target position is read now, while the sequence is built, so a later move of the
    // text is not followed.
    seq.Append(Engine::Tweens::Scale(mark, 1.0f, 0.05f))
        .Append(Engine::Tweens::Scale(mark, 1.2f, 0.05f))
        .Append(Engine::Tweens::Scale(mark, 0.85f, 0.05f))
        .Append(Engine::Tweens::Scale(mark, 1.0f, 0.06f))
        .Append(Engine::Tweens::Scale(mark, 1.0f, 0.25f))
        .Append(Engine::Tweens::Scale(mark, 1.1f, 0.1f))
        .AppendInterval(0.3f)
        .Append(Engine::Tweens::Move(mark, txtCurWinCount->transform()->position(), 0.3f))
        .Join(Engine::Tweens::Scale(mark, 0.8f, 0.3f));
    Engine::Ref<WinStreakSuccessCell> self(this);
    seq.OnComplete([self, done = std::move(doneCallBack)] {
        if (self) {
            if (self->effect) self->effect->SetActive(true);
            self->AddOneRect->gameObject()->SetActive(false);
            // Put back once hidden, so the return is not seen and the next flight starts from the
            // same place.
            if (self->addOneStartPos) self->AddOneRect->SetPosition(self->addOneStartPos->position());
            StreakWinManager& m = *StreakWinManager::Instance();
            if (self->txtCurWinCount) self->txtCurWinCount->SetText(std::to_string(m.GetCurWinCount()));
            if (self->rewardAvabilable) self->rewardAvabilable->SetActive(m.CheckHasRewardCanGet());
        }
        // Outside the test on self, so the caller is told even if the cell is gone by then.
        if (done) done();
    });
}

void WinStreakSuccessCell::Update() {
    // The timer starts at 1, so the first frame already shows the time. Taking 1 off, not zeroing,
    // keeps the remainder: 1.02 leaves 0.02.
    secondTimer += Engine::Time::deltaTime();
    if (secondTimer < 1.0f) return;
    secondTimer -= 1.0f;
    ShowLeftTime(static_cast<float>(StreakWinManager::Instance()->GetLeftTime()));
}

std::string WinStreakSuccessCell::LeftTimeText(int seconds) {
    if (seconds <= 0) return {};
    // Exactly 86400 takes the day form; 86399 is still a clock.
    if (seconds >= 86400)
        return TimeUtility::FormatCountdown(seconds, TimeFormatType::DD_HH, LocalizedPattern::DaysHours(),
                                            false);
    return TimeUtility::FormatCountdown(seconds, TimeFormatType::HH_MM_SS, "{0}:{1}:{2}", true);
}

void WinStreakSuccessCell::ShowLeftTime(float seconds) {
    const int left = static_cast<int>(seconds);
    // Without a record the label stays as it is, while a plain 0 hides it below.
    if (left == StreakWinManager::kNoRecord || !txtCd) return;
    txtCd->gameObject()->SetActive(left > 0);
    if (left > 0) txtCd->SetText(LeftTimeText(left));
}

}  // namespace DrelkGame

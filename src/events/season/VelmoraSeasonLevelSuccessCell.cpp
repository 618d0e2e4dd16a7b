/*
 * Plays the crowns of a won level onto the season bar. RefreshUI comes first and stores the
 * progress from before the win; AddCrownOnTargetLevel then starts Fly, which spawns the crowns,
 * sends them to the icon, fills the bar from the stored values and opens the season screen if the
 * grade rose. The completion callback is what lets the caller go on, so the paths through Fly
 * either call it or hand it to the season screen.
 */
#include "events/season/VelmoraSeasonLevelSuccessCell.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "events/EventUi.h"
#include "events/season/SeasonDialogData.h"
#include "events/season/VelmoraSeasonManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

using namespace EventUi;

void VelmoraSeasonLevelSuccessCell::Update() {
    countdownTimer += Engine::Time::deltaTime();
    if (countdownTimer <= 0.5f) return;
    countdownTimer = 0;
    SetText(transform(), cdText, VelmoraSeasonManager::Instance()->CurrentCDFormat());
}

void VelmoraSeasonLevelSuccessCell::SetProgress(float value) {
    SetFill(transform(), slider, value);
}

void VelmoraSeasonLevelSuccessCell::RefreshUI(bool afterAnim) {
    Engine::Transform* t = transform();
    SetText(t, multiplyText, "");
    VelmoraSeasonManager& season = *VelmoraSeasonManager::Instance();
    // A booking holds the values from before the win, while the live season already includes the
    // new crowns. After the animation the live values are the ones wanted.
    const VelmoraSeasonManager::WinBooking* booked = afterAnim ? nullptr : season.WinSnapshot();
    const bool could = booked ? booked->couldGetCrown : season.CouldGetCrownOnLevelSuccess();
    // After a grade-up the strip stays visible even if no more crowns can be earned, since this
    // win may have filled the season.
    if (!could && !afterAnim) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    SetText(t, cdText, season.CurrentCDFormat());
    // Tells Fly whether the crowns are already in the season, so that they are not added twice.
    m_FromBooking = booked != nullptr;
    crownsInProgress = booked ? booked->crownsInProgress : season.CurrentCrownInProgress();
    segmentCrowns = booked ? booked->segmentCrowns : season.TotalCrownInProgress();
    gradeAtRefresh = booked ? booked->grade : (season.StateData() ? season.StateData()->grade : 0);
    SetProgress(segmentCrowns < 1 ? 0.0f
                                  : static_cast<float>(crownsInProgress) / static_cast<float>(segmentCrowns));
    SetText(t, progressText, std::to_string(crownsInProgress) + "/" + std::to_string(segmentCrowns));
    // The grade worked towards is the next one, capped at the top: with 30 grades, grade 4 shows 5
    // and grade 30 shows 30.
    SetText(t, txtGrade, std::to_string(std::min(gradeAtRefresh + 1, season.MaxGrade())));
    if (Engine::Text* m = TextAt(t, multiplyText)) m->SetColor({1, 0.98039216f, 0.92156863f, 1});
}

// Call RefreshUI before this: Fly reads the crownsInProgress, segmentCrowns, gradeAtRefresh and
// m_FromBooking that it stores.
void VelmoraSeasonLevelSuccessCell::AddCrownOnTargetLevel(int level, std::function<void()> CompleteCallBack) {
    VelmoraSeasonManager& season = *VelmoraSeasonManager::Instance();
    const VelmoraSeasonManager::WinBooking* booked = season.WinSnapshot();
    const int crowns = booked ? booked->crowns : season.GetCrownByLevel(level, false);
    if (crowns < 1) {
        // The booking is used up even when it gives no crowns, or a later refresh would draw this
        // old win.
        season.ClearWinSnapshot();
        if (CompleteCallBack) CompleteCallBack();
        return;
    }
    StartCoroutine(Fly(crowns, std::move(CompleteCallBack)));
}

// The callback is taken by value, so it lives in the coroutine across the waits.
Engine::Coroutine VelmoraSeasonLevelSuccessCell::Fly(int crowns, std::function<void()> done) {
    Engine::Transform* t = transform();
    SetText(t, multiplyText, "");
    Engine::GameObject* temp = Find(t, crownTemplate);
    std::vector<Engine::Ref<Engine::GameObject>> copies;
    for (int i = 0; temp && i < crowns; ++i) {
        Engine::GameObject* c = Engine::Instantiate(temp, t, false);
        Engine::Vector2 at = startPos;
        // The first crown appears exactly at startPos, the others at a random angle on a circle of
        // radius 30 around it.
        if (i > 0) {
            const float a = Engine::Random::Range(0.0f, 6.2831853f);
            at = {startPos.x + 30 * std::cos(a), startPos.y + 30 * std::sin(a)};
        }
        c->rectTransform()->SetAnchoredPosition(at);
        // Puts each new copy just before the earlier ones. With 8 children at the start, the first
        // copy makes 9 and goes to 9 - 1 - 0 = 8; the second makes 10 and also goes to 10 - 1 - 1
        // = 8, pushing the first to 9.
        c->transform()->SetSiblingIndex(static_cast<int>(t->childCount()) - 1 - i);
        c->SetActive(true);
        c->transform()->SetLocalScale({1, 0.8f, 1});
        Engine::Tweens::Scale(c->transform(), 1.0f, 0.15f).SetEase(Engine::Ease::InOutCirc);
        copies.emplace_back(c);
        co_await Engine::WaitForSeconds(0.15f);
    }
    for (size_t j = 0; j < copies.size(); ++j) {
        Engine::GameObject* c = copies[j].get();
        if (!c) continue;
        const bool last = j + 1 == copies.size();
        Engine::Sequence s = Engine::Sequence::Create();
        // Each crown leaves 0.1 s after the one before; squash, stretch and jump take 0.4 s, so
        // crown j lands at 0.7 + 0.1 * j seconds.
        s.AppendInterval(0.3f + 0.1f * static_cast<float>(j));
        s.Append(Engine::Tweens::ScaleY(c->transform(), 0.8f, 0.1f).SetEase(Engine::Ease::InOutCirc));
        s.Append(Engine::Tweens::ScaleY(c->transform(), 1.0f, 0.1f).SetEase(Engine::Ease::InOutCirc));
        s.Append(Engine::Tweens::LocalJump(c->transform(), {endPos.x, endPos.y, 0}, 30, 1, 0.2f));
        Engine::Ref<VelmoraSeasonLevelSuccessCell> self(this);
        Engine::Ref<Engine::GameObject> crown(c);
        // This runs on a later frame, when the strip or the crown may be gone, so both are held as
        // Refs and tested.
        s.AppendCallback([self, crown, last] {
            if (crown) crown->SetActive(false);
            if (!self) return;
            if (Engine::GameObject* ic = Find(self->transform(), self->icon)) {
                Engine::Sequence pulse = Engine::Sequence::Create();
                pulse.Append(
                    Engine::Tweens::Scale(ic->transform(), 1.2f, 0.1f).SetEase(Engine::Ease::InOutCirc));
                pulse.Append(
                    Engine::Tweens::Scale(ic->transform(), 1.0f, 0.1f).SetEase(Engine::Ease::InOutCirc));
            }
            if (last) SetShown(self->transform(), self->moveParticle, true);
        });
    }
    // Outlasts the last landing by 0.2 s, the length of the icon's pulse: with 3 crowns the last
    // lands at 0.9 s and the wait is 1.1 s. Destroying the copies earlier would cut their tweens
    // short.
    co_await Engine::WaitForSeconds(0.3f + 0.1f * static_cast<float>(copies.size()) + 0.5f);
    for (auto& c : copies)
        if (c) Engine::Object::Destroy(c.get());
    VelmoraSeasonManager& season = *VelmoraSeasonManager::Instance();
    // The crowns went into the season with the win; without a booking (a direct call) they go now.
    if (segmentCrowns > 0 && !m_FromBooking) season.AddCrownIfDataOutOfDate(crowns);
    season.ClearWinSnapshot();
    // With no segment there is no bar to fill and nothing to divide by, so only a short pause is
    // left.
    if (segmentCrowns <= 0) {
        co_await Engine::WaitForSeconds(0.5f);
        if (done) done();
        co_return;
    }
    // Counted from the stored progress, not the live season. With 8 of 10 and 3 new crowns,
    // reached is 11, so the bar runs from 0.8 to 1 and the text from "8/10" to "10/10".
    const int reached = crownsInProgress + crowns;
    const float target =
        reached >= segmentCrowns ? 1.0f : static_cast<float>(reached) / static_cast<float>(segmentCrowns);
    const float from = static_cast<float>(crownsInProgress) / static_cast<float>(segmentCrowns);
    Engine::Ref<VelmoraSeasonLevelSuccessCell> self(this);
    const int segment = segmentCrowns;
    Engine::Tween::Value<float>(from, target, 0.5f, [self, segment](float v) {
        if (!self) return;
        self->SetProgress(v);
        SetText(self->transform(), self->progressText,
                std::to_string(static_cast<int>(std::lround(v * static_cast<float>(segment)))) + "/" +
                    std::to_string(segment));
    });
    co_await Engine::WaitForSeconds(0.5f);
    SetShown(t, moveParticle, false);
    const int grade = season.StateData() ? season.StateData()->grade : 0;
    // A full bar alone is not enough; the season's own grade must have risen since RefreshUI, or
    // the screen would announce a grade-up that did not happen.
    if (reached >= segmentCrowns && grade > gradeAtRefresh) {
        auto data = std::make_shared<VelmoraSeasonDialogData>();
        data->playAni = true;
        data->lastCrown = crownsInProgress;
        data->lastTotalCrown = segmentCrowns;
        data->lastGrade = gradeAtRefresh;
        data->source = 3;
        // From here the season screen owns the continuation, so done is called below only if that
        // screen did not open.
        data->closeCallBack = done;
        const bool opened = UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::VelmoraSeasonUI,
                                                    std::any(data), true, false)
                                .has_value();
        // Redraws from the live season, so the crowns left over after the grade-up appear in the
        // new segment.
        RefreshUI(true);
        // The success screen goes on when the season screen closes, or at once when it did not open.
        if (!opened && done) done();
        co_return;
    }
    // A full bar that raised no grade (grades out of order) still lets the success screen go on.
    if (done) done();
}

void VelmoraSeasonLevelSuccessCell::Close() {
    SetText(transform(), multiplyText, "");
}

}  // namespace DrelkGame

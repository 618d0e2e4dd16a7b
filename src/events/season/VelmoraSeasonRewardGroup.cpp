/*
 * Draws one grade row of the season screen and animates its lock band. Refresh stores the grade
 * data, the current grade and half the band's width, and passes the data on to the free and pass
 * cells. PlayAnimation and the tap on the badge work from those stored values, so Refresh comes
 * first. The band belongs to the row of the current grade, unless that is the last grade. Refresh
 * shows it closed at once, while PlayAnimation opens or closes it over time.
 */
#include "events/season/VelmoraSeasonRewardGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "events/EventUi.h"
#include "events/season/VelmoraSeasonManager.h"

namespace DrelkGame {

using namespace EventUi;

namespace {
// Null when the child or its reward component is missing, so callers test the result.
VelmoraSeasonReward* CellAt(Engine::Transform* t, const std::string& path) {
    Engine::GameObject* go = Find(t, path);
    return go ? go->GetComponent<VelmoraSeasonReward>() : nullptr;
}
}  // namespace

void VelmoraSeasonRewardGroup::Awake() {
    Engine::Ref<VelmoraSeasonRewardGroup> self(this);
    OnClick(transform(), m_Grade, [self] {
        if (self) self->OnGradClick();
    });
}

VelmoraSeasonReward* VelmoraSeasonRewardGroup::FreeCell() const {
    return CellAt(transform(), m_Free);
}

VelmoraSeasonReward* VelmoraSeasonRewardGroup::VipCell() const {
    return CellAt(transform(), m_Vip);
}

int VelmoraSeasonRewardGroup::Grade() const {
    // A row without data reports 0, which is also the number of a real grade 0 row.
    return m_gradeData ? m_gradeData->grade : 0;
}

void VelmoraSeasonRewardGroup::SetHalves(float width) {
    // Changes the width alone and keeps each half's height.
    for (const std::string* half : {&m_LockLeft, &m_LockRight})
        if (Engine::GameObject* go = Find(transform(), *half))
            go->rectTransform()->SetSizeDelta({width, go->rectTransform()->sizeDelta().y});
}

void VelmoraSeasonRewardGroup::SetLineColor(Engine::Color color) {
    if (Engine::Image* line = ImageAt(transform(), m_imgLine)) line->SetColor(color);
}

void VelmoraSeasonRewardGroup::Refresh(std::shared_ptr<VelmoraSeasonGradeReward> row, float width,
                                       SeasonTipsAction onClickReward, int curGrade) {
    m_gradeData = std::move(row);
    m_curGrade = curGrade;
    // A null row is still stored: Grade then gives 0 and taps are ignored, while the visuals stay
    // as they were.
    if (!m_gradeData) return;
    HalfWidth = width / 2.0f;
    Engine::Transform* t = transform();
    const int grade = m_gradeData->grade;
    if (VelmoraSeasonReward* free = FreeCell())
        free->Refresh(m_gradeData, true, grade, curGrade, onClickReward);
    if (VelmoraSeasonReward* vip = VipCell())
        vip->Refresh(m_gradeData, false, grade, curGrade, onClickReward);
    VelmoraSeasonManager& season = *VelmoraSeasonManager::Instance();
    SetShown(t, m_VipEffect, !season.IsPassPurchased());
    // At current grade 3, row 4 gets the off badge and an empty progress bar, while rows 3 and
    // below get the on badge and a full one. Grade 0 is not treated as ahead and shows no number.
    const bool ahead = grade != 0 && grade > curGrade;
    SetSprite(t, m_Grade, ahead ? "atlas/FantasyPass:grade_off" : "atlas/FantasyPass:grade_on");
    SetFill(t, m_Progress, ahead ? 0.0f : 1.0f);
    SetText(t, m_GradeLevel, grade == 0 ? std::string() : std::to_string(grade));
    const bool band = curGrade == grade && curGrade < season.MaxGrade();
    SetShown(t, m_LockGo, band);
    SetShown(t, m_ParticleCurGrade, band);
    if (band) {
        // An opening animation ends with the halves at width 0 and the lock hidden and tilted, so
        // all three are put back here.
        SetHalves(HalfWidth);
        SetShown(t, m_Lock, true);
        if (Engine::GameObject* lock = Find(t, m_Lock)) lock->transform()->SetLocalEulerAngles({0, 0, 0});
    }
}

// Append steps run one after another, and Join runs beside the step before it, so the two halves
// move together. With every part present, opening takes 6 * 0.1 + 1.0 = 1.6 seconds and closing
// 0.8 + 0.3 = 1.1 seconds.
void VelmoraSeasonRewardGroup::PlayAnimation(bool open, std::function<void()> finishCb) {
    Engine::Transform* t = transform();
    SetShown(t, m_LockGo, true);
    Engine::GameObject* lock = Find(t, m_Lock);
    Engine::GameObject* left = Find(t, m_LockLeft);
    Engine::GameObject* right = Find(t, m_LockRight);
    Engine::Ref<VelmoraSeasonRewardGroup> self(this);
    Engine::Sequence s = Engine::Sequence::Create();
    if (open) {
        SetHalves(HalfWidth);
        if (lock) {
            lock->SetActive(true);
            lock->transform()->SetLocalEulerAngles({0, 0, 0});
            for (int i = 0; i < 3; ++i) {
                s.Append(Engine::Tweens::LocalRotate(lock->transform(), {0, 0, 15}, 0.1f));
                s.Append(Engine::Tweens::LocalRotate(lock->transform(), {0, 0, -15}, 0.1f));
            }
            s.AppendCallback([lock] { lock->SetActive(false); });
        }
        if (left)
            s.Append(Engine::Tweens::SizeDelta(left->rectTransform(),
                                               {0, left->rectTransform()->sizeDelta().y}, 1.0f));
        if (right)
            s.Join(Engine::Tweens::SizeDelta(right->rectTransform(),
                                             {0, right->rectTransform()->sizeDelta().y}, 1.0f));
        // Only the particle needs the row, so finishCb still runs if the row is gone by then.
        s.AppendCallback([self, finishCb] {
            if (self) SetShown(self->transform(), self->m_ParticleCurGrade, false);
            if (finishCb) finishCb();
        });
    } else {
        // Closing starts from the open look, with no width and no lock; the lock appears enlarged
        // once the halves have grown, then shrinks to its normal size.
        SetHalves(0);
        if (lock) lock->SetActive(false);
        if (left)
            s.Append(Engine::Tweens::SizeDelta(left->rectTransform(),
                                               {HalfWidth, left->rectTransform()->sizeDelta().y}, 0.8f));
        if (right)
            s.Join(Engine::Tweens::SizeDelta(right->rectTransform(),
                                             {HalfWidth, right->rectTransform()->sizeDelta().y}, 0.8f));
        if (lock) {
            s.AppendCallback([lock] {
                lock->SetActive(true);
                lock->transform()->SetLocalScale({1.3f, 1.3f, 1});
            });
            s.Append(Engine::Tweens::Scale(lock->transform(), 1.0f, 0.3f));
        }
        s.AppendCallback([self, finishCb] {
            if (self) SetShown(self->transform(), self->m_ParticleCurGrade, true);
            if (finishCb) finishCb();
        });
    }
}

void VelmoraSeasonRewardGroup::OnGradClick() {
    // Only a grade still ahead gives the toast: at current grade 3 a tap on 5 does, a tap on 3
    // does not.
    if (m_gradeData && m_curGrade < m_gradeData->grade) Toast("30199");
}

}  // namespace DrelkGame

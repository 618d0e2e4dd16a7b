/*
 * Draws one reward cell from a shared grade row and turns its taps into claims, an ad or a tip.
 * Refresh hands over the row, the cell's side and the grades; Redraw derives the visible parts
 * from them and from whether the pass is bought. A claim goes to the season manager first, and
 * only a successful one brings up the reward popup, after which the cell redraws from the changed
 * row.
 */
#include "events/season/VelmoraSeasonReward.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "events/EventUi.h"
#include "events/season/SeasonDialogData.h"
#include "events/season/VelmoraSeasonManager.h"
#include "foundations/constant/Constant.h"
#include "guides/GuideStaticFlags.h"
#include "guides/NewPlayerGuideUI.h"
#include "player/lives/IRewardedAds.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "ui/UIManager.h"

namespace DrelkGame {

using namespace EventUi;

namespace {
constexpr int kPopupOptions = 14;

// Takes its own copy of the list, so the row keeps its goods for later redraws. It grants nothing
// and must follow a claim that returned true.
void ShowGranted(std::vector<RewardItem> rewards) {
    UIManager::PopRewards(
        Localized("30049"), std::move(rewards), [] {}, "", kPopupOptions, false, false);
}
}  // namespace

void VelmoraSeasonReward::Reflect(Engine::FieldVisitor& v) {
    v.Field("CanHandleClick", CanHandleClick);
}

void VelmoraSeasonReward::Awake() {
    Engine::Ref<VelmoraSeasonReward> self(this);
    OnClick(transform(), m_Claim, [self] {
        if (self) self->OnClickClaim();
    });
    OnClick(transform(), m_BonusBtn, [self] {
        if (self) self->ClickBonusBtn();
    });
    // The empty path stands for the cell itself, so a tap outside the two buttons lands in
    // OnClickCell.
    OnClick(transform(), "", [self] {
        if (self) self->OnClickCell();
    });
    SetText(transform(), m_Claim + "/Label", Localized("30475"));
}

// The reached grade is kept as a plain number, so a raised grade shows only after another Refresh.
// The claim flags and the purchase are read afresh on each Redraw.
void VelmoraSeasonReward::Refresh(std::shared_ptr<VelmoraSeasonGradeReward> gradeReward, bool free, int grade,
                                  int globalGrade, SeasonTipsAction onClickReward) {
    m_GradeReward = std::move(gradeReward);
    m_Free = free;
    m_Grade = grade;
    m_globalGrade = globalGrade;
    m_OnClickReward = std::move(onClickReward);
    Redraw();
}

void VelmoraSeasonReward::Redraw() {
    if (!m_GradeReward) return;
    const VelmoraSeasonGradeReward& r = *m_GradeReward;
    Engine::Transform* t = transform();
    // Two or more pass rewards are drawn as one gift box; a single one uses the item icon and
    // count, as a free reward does.
    const bool several = !m_Free && r.pass_rewards.size() > 1;
    SetShown(t, m_Item, !several);
    SetShown(t, m_Gift, several);
    const bool bought = VelmoraSeasonManager::Instance()->IsPassPurchased();
    if (m_Free) {
        SetShown(t, m_bonusLock, !r.bonus_claim);
        // With a bonus in the row, the mark waits for both claims. At reached grade 5, a grade 5
        // cell shows the claim button first, then the bonus button once the free part is taken,
        // and the completed mark after the bonus. Without a bonus the mark follows the free claim
        // directly.
        SetShown(t, m_Completed, r.free_claim && (!r.bonus_reward || r.bonus_claim));
        SetShown(t, m_Locked, false);
        SetShown(t, m_Claim, !r.free_claim && m_globalGrade >= m_Grade && r.free_reward);
        SetShown(t, m_BonusBtn, r.free_claim && !r.bonus_claim && r.bonus_reward);
    } else {
        SetShown(t, m_Completed, r.pass_claim != 0);
        SetShown(t, m_Locked, !r.pass_claim && !bought);
        // Claiming needs both the grade and the purchase. At reached grade 3 with the pass bought,
        // the grade 5 cell shows neither lock nor button, while without the pass the lock stays
        // even on reached grades.
        SetShown(t, m_Claim, !r.pass_claim && m_globalGrade >= m_Grade && bought);
        SetShown(t, m_BonusBtn, false);
    }
    if (several) {
        auto sprite = VelmoraSeasonManager::Instance()->GetBoxSprite(r.box_image);
        if (Engine::Image* icon = ImageAt(t, m_IconVip)) icon->SetSprite(sprite);
        SetShown(t, m_Bonus, false);
        return;
    }
    const RewardItem* shown = m_Free ? (r.free_reward ? &*r.free_reward : nullptr)
                                     : (r.pass_rewards.empty() ? nullptr : &r.pass_rewards.front());
    // Overrides the earlier choice for a row with nothing on this side, so no empty item is left
    // showing.
    SetShown(t, m_Item, shown != nullptr);
    if (shown) {
        SetSprite(t, m_IconFree, shown->RewardImg());
        SetText(t, m_itemCnt, shown->RewardString());
    }
    if (m_Free && r.bonus_reward) {
        SetShown(t, m_Bonus, true);
        SetSprite(t, m_Bonus + "/Icon", r.bonus_reward->RewardImg());
        SetText(t, m_BonusCnt, r.bonus_reward->RewardString());
    } else {
        SetShown(t, m_Bonus, false);
    }
}

void VelmoraSeasonReward::OnClickClaim() {
    if (!m_GradeReward) return;
    VelmoraSeasonManager& season = *VelmoraSeasonManager::Instance();
    VelmoraSeasonGradeReward& r = *m_GradeReward;
    if (m_Grade == 0) CompleteFirstRewardGuide();
    if (m_Free && !r.free_claim && m_globalGrade >= m_Grade && r.free_reward) {
        // A free reward with a bonus is not claimed here: the dialog gets the shared row, and the
        // cell redraws when it closes, picking up whatever was claimed there.
        if (r.bonus_reward) {
            auto data = std::make_shared<PassFreeBonusRewardData>();
            data->gradeReward = m_GradeReward;
            Engine::Ref<VelmoraSeasonReward> self(this);
            data->closeAction = [self] {
                if (self) self->Redraw();
            };
            // The player's tap on the topmost screen: at once, never queued behind a dialog the
            // season screen covers.
            UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::PassFreeBonusRewardDialog, std::any(data),
                                    false, false);
            return;
        }
        // The popup hangs on the claim's result, so a claim the manager turns down shows no goods.
        if (season.ClaimFreeAndGrant(r)) ShowGranted({*r.free_reward});
    } else if (!m_Free && season.IsPassPurchased() && !r.pass_claim) {
        if (season.ClaimPassAndGrant(r)) ShowGranted(r.pass_rewards);
    } else {
        return;
    }
    Redraw();
}

void VelmoraSeasonReward::ClickBonusBtn() {
    if (!m_GradeReward || !m_GradeReward->bonus_reward) return;
    // Without an ad service nothing is recorded, so the bonus stays open for a later tap.
    IRewardedAds* ads = IRewardedAds::Current();
    if (!ads) {
        Engine::Log::Warning("VelmoraSeasonReward: no rewarded ads; the bonus waits");
        return;
    }
    Engine::Ref<VelmoraSeasonReward> self(this);
    // The tap itself claims nothing; the bonus is claimed from the reward callback. The callback
    // can come much later, so it checks that the cell still exists.
    ads->ShowRewardedAD(
        VelmoraSeasonManager::kBonusPlacement,
        [self](const std::string&, const Services::AdReward&) {
            if (self) self->GetBonusReward();
        },
        true);
}

void VelmoraSeasonReward::GetBonusReward() {
    if (!m_GradeReward) return;
    // The optional bonus is read only after the claim succeeded. The redraw runs either way, so
    // the buttons match the row even when the claim was refused.
    if (VelmoraSeasonManager::Instance()->ClaimBonusAndGrant(*m_GradeReward))
        ShowGranted({*m_GradeReward->bonus_reward});
    Redraw();
}

// Only ends the guide step; no purchase starts here.
void VelmoraSeasonReward::OnClickSubscribe() {
    using Step = UserModel::NewPlayerGuideStep;
    NewPlayerGuideUI::CloseGuide(Step::VelmoraSeasonClickVip, Step::Dimen4, Step::Dimen5, false);
}

// The first-reward step ends with a tap on the first row's free cell or its claim button; the
// screen then chains the next step on the click.
void VelmoraSeasonReward::CompleteFirstRewardGuide() {
    using Step = UserModel::NewPlayerGuideStep;
    NewPlayerGuideUI::CloseGuide(Step::VelmoraSeasonFirstReward, Step::Dimen4, Step::Dimen5, false);
    EventManager::Instance().NotifyEvent(Constant::Event::NewUserGuideStatusChanged,
                                         {std::any(GuideStaticFlags::GuideReasonClick)});
}

void VelmoraSeasonReward::WiggleLock() {
    Engine::GameObject* lock = Find(transform(), m_Locked);
    if (!lock) return;
    Engine::Sequence s = Engine::Sequence::Create();
    for (int i = 0; i < 3; ++i) {
        s.Append(Engine::Tweens::LocalRotate(lock->transform(), {0, 0, 15}, 0.08f));
        s.Append(Engine::Tweens::LocalRotate(lock->transform(), {0, 0, -15}, 0.08f));
    }
    s.Append(Engine::Tweens::LocalRotate(lock->transform(), {0, 0, 0}, 0.08f));
}

// Picks the tip for a tap beside the buttons. The screen's callback gets the text, the side and
// the cell to place it at, plus a reward list only for a pass cell with two or more goods.
void VelmoraSeasonReward::OnClickCell() {
    if (!CanHandleClick || !m_GradeReward || !m_OnClickReward) return;
    const VelmoraSeasonGradeReward& r = *m_GradeReward;
    const bool bought = VelmoraSeasonManager::Instance()->IsPassPurchased();
    if (m_Free && r.free_claim) {
        // The free part is taken but the bonus is still open, so the cell is not finished and the
        // tap gives no tip.
        if (r.bonus_reward && !r.bonus_claim) return;
        m_OnClickReward(nullptr, Localized("30197"), true, *this);
    } else if (!m_Free && r.pass_claim) {
        m_OnClickReward(nullptr, Localized("30197"), false, *this);
    } else if (!m_Free) {
        std::string text;
        if (bought) {
            // On a reached grade with the pass bought the text stays empty, yet the callback still
            // runs and can show the box's contents.
            if (m_globalGrade < m_Grade) text = Localized("30194");
        } else {
            WiggleLock();
            text = Localized(m_globalGrade < m_Grade ? "30261" : "30262");
        }
        // The pointer leads into the shared row, not to a copy, so it is good only while that row
        // lives and its list is unchanged.
        m_OnClickReward(r.pass_rewards.size() >= 2 ? &r.pass_rewards : nullptr, text, false, *this);
    } else if (m_globalGrade < m_Grade) {
        m_OnClickReward(nullptr, Localized("30194"), true, *this);
    } else {
        // A reached, unclaimed free reward gives no tip, and the tap claims nothing; claiming is
        // left to the button.
        CompleteFirstRewardGuide();
    }
}

}  // namespace DrelkGame

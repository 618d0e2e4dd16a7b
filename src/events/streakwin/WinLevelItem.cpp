/*
 * Draws the level markers of a streak track and the reward boxes beside them. A marker must get
 * its level through SetWinLevel first, since both its reached look and the side on which
 * AddRewardBox hangs a copy come from winLevel. The box handed back is then filled by SetRewards,
 * which stores what a tap passes on, and by UpdateState, which sets its pictures.
 */
#include "events/streakwin/WinLevelItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/season/VelmoraSeasonManager.h"
#include "events/streakwin/StreakWinManager.h"
#include "player/item/ItemManager.h"
#include "themes/ThemeUi.h"
#include "ui/UIManager.h"
#include "ui/effects/Outline8.h"

namespace DrelkGame {

void WinStreakRewardBox::Reflect(Engine::FieldVisitor& v) {
    Engine::MonoBehaviour::Reflect(v);
    v.Field("spriteLeaves", spriteLeaves);
    v.Field("level", level);
}

void WinStreakRewardBox::Awake() {
    Engine::Transform* t = transform();
    safeZoneTips = ThemeUi::Find(t, "SafeZoneTips");
    imgLeaves = ThemeUi::Get<Engine::Image>(t, "Leaves");
    box = ThemeUi::Find(t, "Box");
    got = ThemeUi::Find(t, "Got");
    imgBox = ThemeUi::Get<Engine::Image>(t, "Box");
    // Both handlers hold a Ref and test it, so a tap after the box is gone does nothing.
    Engine::Ref<WinStreakRewardBox> self(this);
    ThemeUi::OnClick(t, "Box", [self] {
        if (self) self->ClickBox();
    });
    ThemeUi::OnClick(t, "SafeZoneTips", [self] {
        if (self) self->ClickBubble();
    });
}

void WinStreakRewardBox::SetRewards(const std::string& rewards,
                                    std::function<void(const RewardBoxClickData&)> onClick) {
    clickBox = std::move(onClick);
    clickData.target = transform();
    // Reward text that cannot be handled becomes an empty list, so a tap still calls back, with
    // the target and no rewards.
    clickData.rewards = ItemManager::Instance().HandleRewardStr(rewards).value_or(std::vector<RewardItem>{});
}

void WinStreakRewardBox::UpdateState(int boxLevel, const std::string& box_img, bool hasGet, int saveLevel) {
    level = boxLevel;
    // Box and Got swap: an unclaimed reward shows the tappable box, a claimed one the other.
    if (box) box->SetActive(!hasGet);
    if (got) got->SetActive(hasGet);
    if (saveLevel >= 0) {
        // saveLevel is an index into spriteLeaves; one past the end keeps the present leaves, yet
        // the tips below still follow it.
        if (imgLeaves && saveLevel < static_cast<int>(spriteLeaves.size()))
            ThemeUi::SetSprite(imgLeaves, spriteLeaves[saveLevel]);
        if (safeZoneTips) safeZoneTips->SetActive(saveLevel == 1);
    }
    if (!box_img.empty() && imgBox)
        ThemeUi::SetSprite(imgBox, VelmoraSeasonManager::Instance()->GetBoxSprite(box_img), box_img);
    // The big box at the track's foot stands for the last one.
    if (level == StreakWinManager::Instance()->GetStreakWinMaxCount()) gameObject()->SetActive(false);
}

void WinStreakRewardBox::ClickBox() {
    if (clickBox) clickBox(clickData);
}

void WinStreakRewardBox::ClickBubble() {
    UIManager::Toast(ThemeUi::Localized("30661"));
}

void WinLevelItem::Reflect(Engine::FieldVisitor& v) {
    Engine::MonoBehaviour::Reflect(v);
    v.Field("bgSprites", bgSprites);
}

void WinLevelItem::Awake() {
    Engine::Transform* t = transform();
    imgLevelBg = ThemeUi::Get<Engine::Image>(t, "LevelBg");
    txtWinLevel = ThemeUi::Get<Engine::Text>(t, "LevelText");
    txtOutline = ThemeUi::Get<Outline8>(t, "LevelText");
}

void WinLevelItem::SetWinLevel(int level, int curWinCount) {
    // Stored before UpateUI runs, which compares the win count with it.
    winLevel = level;
    if (txtWinLevel) txtWinLevel->SetText(std::to_string(level));
    // Even markers mirror, so the column zigzags.
    if (level % 2 == 0) {
        if (imgLevelBg) {
            imgLevelBg->transform()->SetLocalEulerAngles({0, 180, 0});
            if (auto* rt = imgLevelBg->rectTransform()) rt->SetAnchoredPosition({8.8f, 16.8f});
        }
        if (txtWinLevel)
            if (auto* rt = txtWinLevel->rectTransform()) rt->SetAnchoredPosition({10.6f, 10.9f});
    }
    UpateUI(curWinCount);
}

void WinLevelItem::UpateUI(int curWinCount) {
    // A marker counts as reached at its own level: with 5 wins, markers 1 to 5 take sprite 1 and
    // marker 6 takes sprite 0.
    reached = curWinCount >= winLevel;
    const float* rgb = reached ? kReachedOutline : kAheadOutline;
    // The outline constants are 0 to 255 per channel while the effect takes 0 to 1, so 66 becomes
    // about 0.26.
    if (txtOutline) txtOutline->SetEffectColor({rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f});
    const size_t index = reached ? 1 : 0;
    if (imgLevelBg && index < bgSprites.size()) ThemeUi::SetSprite(imgLevelBg, bgSprites[index]);
}

WinStreakRewardBox* WinLevelItem::AddRewardBox(Engine::GameObject* boxObj) {
    if (!boxObj) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(boxObj, transform(), false);
    if (!copy) return nullptr;
    copy->SetActive(true);
    // First among the siblings means drawn first, so the box lies behind the marker's own parts.
    copy->transform()->SetSiblingIndex(0);
    if (auto* rt = copy->rectTransform()) {
        // Level 3 hangs its box to the left and turned round, level 4 to the right and unturned.
        if (winLevel % 2 == 1) {
            copy->transform()->SetLocalEulerAngles({0, 180, 0});
            rt->SetAnchoredPosition({-70.0f, 38.6f});
        } else {
            rt->SetAnchoredPosition({56.8f, 38.6f});
        }
    }
    // Callers must expect null here too, when the template carries no such component.
    return copy->GetComponent<WinStreakRewardBox>();
}

}  // namespace DrelkGame

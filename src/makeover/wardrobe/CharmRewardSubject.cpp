/*
 * Shows one charm reward level and keeps much of its state in the child widgets: level, progress
 * and the claimed mark are read back from them, while the reward and the current-level flag are
 * fields. SetClaimed depends on the reward and the progress already shown, so SetReward and
 * SetFillAmount have to come before it. Missing children are skipped by the setters and read as
 * zero or false, except that a missing bottom bar reads as hidden.
 */
#include "makeover/wardrobe/CharmRewardSubject.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace DrelkGame {

void CharmRewardSubject::Reflect(Engine::FieldVisitor& v) {
    v.Field("BottomBarFill", BottomBarFill);
    v.Field("ClaimedImage", ClaimedImage);
    v.Field("DefaultBG", DefaultBG);
    v.Field("CurLevelBG", CurLevelBG);
    v.Field("ClaimTextID", ClaimTextID);
    v.Field("LevelText", LevelText);
    v.Field("RewardText", RewardText);
    v.Field("BottomBarParent", BottomBarParent);
    v.Field("ClaimButton", ClaimButton);
}

Engine::GameObject* CharmRewardSubject::Child(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

Engine::Image* CharmRewardSubject::ImageAt(const std::string& path) const {
    Engine::GameObject* go = Child(path);
    return go ? go->GetComponent<Engine::Image>() : nullptr;
}

// The label's text is the stored value. strtoul gives 0 for text without a leading number, the
// same answer as for a missing label.
uint32_t CharmRewardSubject::Level() const {
    Engine::GameObject* go = Child(LevelText);
    auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
    return text ? static_cast<uint32_t>(std::strtoul(text->text().c_str(), nullptr, 10)) : 0;
}

void CharmRewardSubject::SetLevel(uint32_t level) {
    if (Engine::GameObject* go = Child(LevelText))
        if (auto* text = go->GetComponent<Engine::Text>()) text->SetText(std::to_string(level));
}

float CharmRewardSubject::FillAmount() const {
    Engine::Image* fill = ImageAt(BottomBarFill);
    return fill ? fill->fillAmount() : 0.0f;
}

void CharmRewardSubject::SetFillAmount(float amount) {
    if (Engine::Image* fill = ImageAt(BottomBarFill)) fill->SetFillAmount(amount);
}

void CharmRewardSubject::SetReward(uint32_t reward) {
    m_Reward = reward;
    if (Engine::GameObject* go = Child(RewardText))
        if (auto* text = go->GetComponent<Engine::Text>()) text->SetText(std::to_string(reward));
    // A level without a reward shows neither a claim button nor a claimed mark, and SetClaimed
    // then returns early so that neither comes back.
    if (reward != 0) return;
    if (Engine::GameObject* button = Child(ClaimButton)) button->SetActive(false);
    if (Engine::Image* claimed = ImageAt(ClaimedImage)) claimed->SetEnabled(false);
}

bool CharmRewardSubject::Claimed() const {
    Engine::Image* claimed = ImageAt(ClaimedImage);
    return claimed && claimed->enabled();
}

void CharmRewardSubject::SetClaimed(bool claimed) {
    if (m_Reward == 0) return;
    // The button needs a completely full bar: 0.99 keeps it hidden, 1.0 shows it until the reward
    // is claimed. A later SetFillAmount does not update the button, so SetClaimed must be called
    // again after it.
    if (Engine::GameObject* button = Child(ClaimButton)) button->SetActive(FillAmount() == 1.0f && !claimed);
    if (Engine::Image* image = ImageAt(ClaimedImage)) image->SetEnabled(claimed);
}

void CharmRewardSubject::SetIsCurLevel(bool current) {
    m_IsCurLevel = current;
    if (Engine::Image* image = ImageAt(CurLevelBG)) image->SetEnabled(current);
    if (Engine::Image* image = ImageAt(DefaultBG)) image->SetEnabled(!current);
}

// True means the bar is hidden, matching the argument of SetBottomSubject.
bool CharmRewardSubject::BottomSubject() const {
    Engine::GameObject* go = Child(BottomBarParent);
    return !go || !go->activeInHierarchy();
}

void CharmRewardSubject::SetBottomSubject(bool hidden) {
    if (Engine::GameObject* go = Child(BottomBarParent)) go->SetActive(!hidden);
}

}  // namespace DrelkGame

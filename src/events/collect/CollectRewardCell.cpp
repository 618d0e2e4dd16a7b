/*
 * Fills one row of the reward list from a table row and opens the shared tips bubble for a box.
 * Awake connects the icon's button once, and SetData then decides for each row whether that button
 * reacts. A tap reads the row kept by SetData and uses the bubble and the mask that the list has
 * put into the cell's fields.
 */
#include "events/collect/CollectRewardCell.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/collect/CollectRewardSprite.h"
#include "events/collect/TileCollectManager.h"
#include "events/season/VelmoraSeasonTips.h"
#include "player/item/ItemManager.h"
#include "player/tables/DRCollectReward.h"

namespace DrelkGame {

void CollectRewardCell::Reflect(Engine::FieldVisitor& v) {
    v.Field("progressObj", progressObj);
    v.Field("progress", progress);
    v.Field("levelTxt", levelTxt);
    v.Field("iconImg", iconImg);
    v.Field("finishState", finishState);
    v.Field("numTxt", numTxt);
    v.Field("sou", sou);
}

Engine::GameObject* CollectRewardCell::Obj(const std::string& path) const {
    if (path.empty()) return nullptr;
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void CollectRewardCell::Awake() {
    Engine::GameObject* icon = Obj(iconImg);
    auto* button = icon ? icon->GetComponent<Engine::Button>() : nullptr;
    // A row without an icon button still shows its data; it just has no tap to connect.
    if (!button) return;
    Engine::Ref<CollectRewardCell> self(this);
    button->onClick().Add([self] {
        if (self) self->OnClickRewardTips();
    });
}

std::shared_ptr<Engine::Sprite> CollectRewardCell::GetSprite(int level, bool& isbox) {
    return CollectRewardSprite::GetSprite(level, isbox);
}

// The row pointer is kept, not copied, so the table row must outlive the cell's use of it. Null
// clears the pointer, which turns taps off, and leaves the drawn parts as they were.
void CollectRewardCell::SetData(const DRCollectReward* row) {
    collectRewardItem = row;
    if (!row) return;
    const int id = row->Id();
    if (auto* t = Obj(levelTxt) ? Obj(levelTxt)->GetComponent<Engine::Text>() : nullptr)
        t->SetText(std::to_string(id));
    if (Engine::GameObject* connector = Obj(progressObj))
        connector->SetActive(id != TileCollectManager::StepCount);
    const bool passed = TileCollectManager::Instance().IsFinish(id);
    if (Engine::GameObject* fill = Obj(progress))
        if (auto* image = fill->GetComponent<Engine::Image>()) image->SetFillAmount(passed ? 1.0f : 0.0f);
    if (Engine::GameObject* done = Obj(finishState)) done->SetActive(passed);
    Engine::GameObject* icon = Obj(iconImg);
    // The icon and the mark give way to the finish state once the step is passed.
    if (icon) icon->SetActive(!passed);
    if (Engine::GameObject* mark = Obj(sou)) mark->SetActive(!passed);
    bool isBox = false;
    // Called only for isBox; the picture itself is set by Show below. Only a box can be tapped, as
    // a plain item already shows all it gives.
    GetSprite(id, isBox);
    if (auto* button = icon ? icon->GetComponent<Engine::Button>() : nullptr) button->SetEnabled(isBox);
    Engine::GameObject* amount = Obj(numTxt);
    CollectRewardSprite::Show(id, icon ? icon->GetComponent<Engine::Image>() : nullptr,
                              amount ? amount->GetComponent<Engine::Text>() : nullptr, kBoxSide, kItemSide);
}

void CollectRewardCell::OnClickRewardTips() {
    if (!collectRewardItem) return;
    const std::string& icon = collectRewardItem->RewardIcon();
    // Either of these icon values ends the tap without opening the bubble.
    if (icon.empty() || icon == "-1.0") return;
    VelmoraSeasonTips* tips = m_GiftTipsReward.get();
    Engine::GameObject* picture = Obj(iconImg);
    if (!tips || !picture) return;
    tips->gameObject()->SetActive(true);
    // A reward string that yields no value becomes an empty list, so the bubble gets a valid
    // argument in either case.
    const std::vector<RewardItem> rewards = ItemManager::Instance()
                                                .HandleRewardStr(collectRewardItem->Reward())
                                                .value_or(std::vector<RewardItem>{});
    const Engine::Vector3 at = picture->transform()->position();
    tips->RefreshContext(rewards, "", false, false, {at.x, at.y}, [] {});
    tips->ShowHide(true);
    // The mask is optional, while a missing bubble or icon has already ended the tap above.
    if (buttonMask) buttonMask->SetActive(true);
    // The bubble is placed one unit to the right of the icon: an icon at x 2.0 puts it at 3.0,
    // with y and z unchanged.
    tips->UpdatePosition({at.x + 1.0f, at.y, at.z});
}

}  // namespace DrelkGame

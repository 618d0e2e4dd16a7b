/*
 * Fills one pack's view from its data and plays its tweens, finding child objects by path at each
 * use and skipping those the layout lacks. Init must run before SetLock, because the flash depends
 * on the IsFree that Init stores. Clicks leave through OnClikPurchase. The animations that return
 * a Sequence can be chained by the caller; DoClickLockAnima and DoMoveUpY return nothing to wait
 * for.
 */
#include "events/treasure/TreasureItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "match/dialogs/LevelDialogServices.h"
#include "player/item/ItemManager.h"
#include "player/tables/DRItem.h"
#include "player/tables/DRShop.h"
#include "ui/layout/ItemIcon.h"

namespace DrelkGame {

namespace {

std::string Localized(const std::string& key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : key;
}

}  // namespace

Engine::GameObject* TreasureItem::Obj(const char* path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void TreasureItem::Awake() {
    // The listener tests a Ref, since a click may come after this item is gone. OnClikPurchase is
    // read at click time, so it may be set after Awake.
    Engine::Ref<TreasureItem> self(this);
    if (Engine::GameObject* go = Obj("BtnPurchase"))
        if (auto* button = go->GetComponent<Engine::Button>())
            button->onClick().Add([self] {
                if (self) self->ClickPurchase();
            });
}

void TreasureItem::Init(const EndlessTreasureItemData& itemData, int index) {
    m_Index = index;
    Engine::Transform* container = transform()->Find("Rewards");
    Engine::Transform* iconTemplate = transform()->Find("Rewards/Icon");
    if (iconTemplate && Icons.empty()) {
        iconTemplate->gameObject()->SetActive(false);
    }
    // Item id 0 marks an empty slot: ids 5, 0, 7 leave two rewards, shown by icons 0 and 1.
    std::vector<EndlessTreasureRewardData> rewards;
    for (const auto& r : itemData.RewardDatas)
        if (r.ItemID != 0) rewards.push_back(r);
    // Icons never shrinks: with 3 icons from an earlier Init and 1 reward, nothing is cloned and
    // icons 1 and 2 are hidden below. A copy without an ItemIcon ends the loop and leaves a null
    // entry, hence the null test in the next loop.
    while (container && iconTemplate && Icons.size() < rewards.size()) {
        Engine::GameObject* copy = Engine::Instantiate(iconTemplate->gameObject(), container);
        Icons.push_back(copy ? copy->GetComponent<ItemIcon>() : nullptr);
        if (!Icons.back()) break;
    }
    for (size_t j = 0; j < Icons.size(); ++j) {
        if (!Icons[j]) continue;
        if (j < rewards.size()) {
            const DRItem* row = ItemManager::GetItem(rewards[j].ItemID);
            Icons[j]->SetIcon(Engine::UIAssetResolver::ResolveSprite(row ? row->IconM() : ""));
            Icons[j]->SetText(rewards[j].ItemNumber);
            Icons[j]->gameObject()->SetActive(true);
        } else {
            Icons[j]->gameObject()->SetActive(false);
        }
    }
    IsFree = itemData.IsFree();
    std::string label;
    if (IsFree) {
        label = Localized("20070");
    } else {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        auto* shop = tables ? tables->GetDataTable<DRShop>() : nullptr;
        // TreasureID doubles as the shop table's row id. Without a table, row or price service the
        // button text becomes empty.
        const DRShop* row = shop ? shop->GetDataRow(itemData.TreasureID) : nullptr;
        const auto& services = LevelDialogServices::Get();
        if (row && services.localPrice) label = services.localPrice(*row);
    }
    if (Engine::GameObject* go = Obj("BtnPurchase/Text"))
        if (auto* text = go->GetComponent<Engine::Text>()) text->SetText(label);
    if (Engine::GameObject* finished = Obj("Finish")) finished->SetActive(false);
}

void TreasureItem::SetLock(bool locked) {
    IsLock = locked;
    if (Engine::GameObject* lock = Obj("Lock")) lock->SetActive(locked);
    if (Engine::GameObject* flash = Obj("Flash")) flash->SetActive(IsFree && !locked);
}

void TreasureItem::SetBorder(const std::string& sprite) {
    if (auto* image = gameObject()->GetComponent<Engine::Image>())
        image->SetSprite(Engine::UIAssetResolver::ResolveSprite(sprite));
}

// IsLock is not tested here, so a locked pack reports its click too; the receiver gets the item
// and can read the flag.
void TreasureItem::ClickPurchase() {
    if (OnClikPurchase) OnClikPurchase(this);
}

// The button shrinks, the finished mark grows, then the whole item shrinks. AnimaSpeed is a
// duration, so larger is slower: at 0.6 the steps take 0.3, 0.3 and 0.6, together 1.2.
Engine::Sequence TreasureItem::DoDisapearAnima() {
    Engine::Sequence s = Engine::Sequence::Create();
    if (Engine::GameObject* flash = Obj("Flash")) flash->SetActive(false);
    Engine::GameObject* button = Obj("BtnPurchase");
    Engine::GameObject* finished = Obj("Finish");
    if (button) s.Append(Engine::Tweens::Scale(button->transform(), 0.0f, 0.5f * AnimaSpeed));
    s.AppendCallback([finished] {
        if (!finished) return;
        finished->transform()->SetLocalScale({0, 0, 1});
        finished->SetActive(true);
    });
    if (finished) s.Append(Engine::Tweens::Scale(finished->transform(), 1.0f, 0.5f * AnimaSpeed));
    s.Append(Engine::Tweens::Scale(transform(), 0.0f, AnimaSpeed).SetEase(Engine::Ease::OutCubic));
    return s;
}

Engine::Sequence TreasureItem::DoAppearAnima() {
    // Set at the call, so the item is already invisible while a chain has yet to reach this
    // sequence.
    transform()->SetLocalScale({0, 0, 1});
    Engine::Sequence s = Engine::Sequence::Create();
    s.Append(Engine::Tweens::Scale(transform(), 1.0f, AnimaSpeed).SetEase(Engine::Ease::OutCubic));
    return s;
}

Engine::Sequence TreasureItem::DoUnLockAnima() {
    Engine::Sequence s = Engine::Sequence::Create();
    Engine::GameObject* lock = Obj("Lock");
    Engine::Ref<TreasureItem> self(this);
    if (lock) {
        if (auto* image = lock->GetComponent<Engine::Image>())
            image->SetSprite(Engine::UIAssetResolver::ResolveSprite(iconUnlock));
        s.Append(Engine::Tweens::LocalMoveY(lock->transform(), -520.0f, AnimaSpeed));
        // Join runs the turn alongside the move; FastBeyond360 keeps the three full turns (1080
        // degrees) from being cut to the shortest way.
        s.Join(Engine::Tweens::LocalRotate(lock->transform(), {0, 0, 1080}, AnimaSpeed,
                                           Engine::RotateMode::FastBeyond360));
    }
    // IsLock stays true until the tweens end. The callback is added even without a padlock object,
    // so the state changes either way; the Ref covers an item destroyed meanwhile.
    s.AppendCallback([self] {
        if (!self) return;
        self->IsLock = false;
        if (Engine::GameObject* flash = self->Obj("Flash")) flash->SetActive(self->IsFree);
        if (Engine::GameObject* l = self->Obj("Lock")) l->SetActive(false);
    });
    return s;
}

void TreasureItem::DoClickLockAnima() {
    if (Engine::GameObject* lock = Obj("Lock"))
        Engine::Tweens::ShakePosition(lock->transform(), AnimaSpeed, 1.0f, 10, 90);
}

// The target counts from the position at the call: y -300, height 200 and spacing 20 give -80. Let
// a running move end first, or the next one starts counting from a halfway position.
void TreasureItem::DoMoveUpY(float spacing) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    const float height = rect ? rect->sizeDelta().y : 0.0f;
    Engine::Tweens::LocalMoveY(transform(), transform()->localPosition().y + height + spacing, AnimaSpeed)
        .SetEase(Engine::Ease::OutCubic);
}

}  // namespace DrelkGame

/*
 * Fills one shop cell with a shop row's price, name and rewards, and starts its purchase. Awake
 * finds the child widgets and hooks the buy button, so RefreshUI has nothing to draw on until it
 * has run. RefreshUI keeps the row, OnPurchaseClick hands that row to the purchase service, and a
 * reported success reaches OnPurchaseSuccess, which records it and then notifies the event
 * listeners.
 */
#include "themes/vibe/VibeThemePackCell.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "foundations/constant/Constant.h"
#include "player/item/RewardItem.h"
#include "player/tables/DRShop.h"
#include "shell/event/EventManager.h"
#include "themes/ThemeUi.h"
#include "themes/TileThemeServices.h"
#include "themes/vibe/VibeThemeManager.h"

namespace DrelkGame {

namespace {

// Bounds-checked lookup: a negative or too large index gives null, so callers skip that part of
// the look. With two entries, index 1 gives the second and index 2 gives null.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

// The price's outline: the eight-way outline where the mesh effects provide it, else the plain one.
void SetOutlineColor(Engine::Text* text, const Engine::Color& color) {
    if (!text) return;
    if (auto* outline = text->GetComponent<Engine::Outline>()) outline->SetEffectColor(color);
}

}  // namespace

// Diamonds and coins ignore their place in the list, while other rewards keep theirs. The order
// coin, diamond, other therefore fills cells 1, 0 and 2.
size_t VibeThemePackCell::CellFor(const RewardItem& reward, size_t order) {
    if (reward.rewardID == Constant::Item::Diamond) return 0;
    if (reward.rewardID == Constant::Item::Coin) return 1;
    return order;
}

void VibeThemePackCell::Reflect(Engine::FieldVisitor& v) {
    Engine::MonoBehaviour::Reflect(v);
    v.Field("bgSprite", bgSprite);
    v.Field("buttonSprite", buttonSprite);
    v.Field("titleColors", titleColors);
    v.Field("priceColors", priceColors);
}

void VibeThemePackCell::Awake() {
    Engine::Transform* t = transform();
    titleTxt = ThemeUi::Get<Engine::Text>(t, "Title");
    bgImg = GetComponent<Engine::Image>();
    buttonImg = ThemeUi::Get<Engine::Image>(t, "BtnBuy");
    priceTxt = ThemeUi::Get<Engine::Text>(t, "BtnBuy/Price");
    // Cells are collected in child order, so the index here is the number CellFor returns.
    // Reordering the children of "Rewards" moves the rewards on screen.
    rewardItems.clear();
    if (Engine::GameObject* list = ThemeUi::Find(t, "Rewards"))
        for (int i = 0; i < list->transform()->childCount(); ++i)
            rewardItems.push_back(list->transform()->GetChild(i)->gameObject());
    Engine::Ref<VibeThemePackCell> self(this);
    ThemeUi::OnClick(t, "BtnBuy", [self] {
        if (self) self->OnPurchaseClick();
    });
}

void VibeThemePackCell::RefreshUI(const DRShop* row) {
    // Stored before the null check, so a null row also disarms OnPurchaseClick; the widgets then
    // keep what they last showed.
    shopRow = row;
    if (!row) return;
    if (priceTxt) priceTxt->SetText(TileThemeServices::Get().Prices(*row).price);
    if (titleTxt) titleTxt->SetText(ThemeUi::Localized(row->Name()));
    const int p = VibeThemeManager::Instance().GetPos();
    if (const std::string* sprite = At(bgSprite, p)) ThemeUi::SetSprite(bgImg, *sprite);
    if (const Engine::Color* color = At(titleColors, p))
        if (auto* shadow = titleTxt ? titleTxt->GetComponent<Engine::Shadow>() : nullptr)
            shadow->SetEffectColor(*color);
    // The button art and price outline have two looks, not one per position: position 2 takes
    // entry 1, and positions such as 0, 1 and 3 take entry 0.
    const int look = p == 2 ? 1 : 0;
    if (const std::string* sprite = At(buttonSprite, look)) ThemeUi::SetSprite(buttonImg, *sprite);
    if (const Engine::Color* color = At(priceColors, look)) SetOutlineColor(priceTxt, *color);
    const std::vector<RewardItem> rewards = ThemeUi::Rewards(row->Reward());
    for (size_t i = 0; i < rewards.size(); ++i) {
        const size_t cell = CellFor(rewards[i], i);
        // A reward without a cell is logged and skipped, and the remaining rewards are still
        // shown.
        if (cell >= rewardItems.size() || !rewardItems[cell]) {
            Engine::Log::Warning(
                Engine::Str("VibeThemePackCell: no reward cell ", cell, " for shop row ", row->Id()));
            continue;
        }
        Engine::GameObject* go = rewardItems[cell];
        go->SetActive(true);
        ThemeUi::SetSprite(go->GetComponent<Engine::Image>(), ThemeUi::RewardIcon(rewards[i]));
        ThemeUi::SetText(go->transform(), "Text", rewards[i].RewardString());
    }
}

void VibeThemePackCell::OnPurchaseClick() {
    if (!shopRow) return;
    Engine::Ref<VibeThemePackCell> self(this);
    const std::string productId = shopRow->PurchaseId();
    TileThemeServices::Get().BuyProduct(
        *shopRow, PurchaseSource,
        [self, productId] {
            if (self) self->OnPurchaseSuccess(productId);
        },
        [] {});
}

// The purchase is recorded before the event goes out, so a listener that rebuilds on it already
// finds the purchase recorded.
void VibeThemePackCell::OnPurchaseSuccess(const std::string&) {
    if (shopRow) TileThemeServices::Get().RecordPurchase(shopRow->Id());
    // The grant has opened the phase, from the row.
    EventManager::Instance().NotifyEvent(Constant::Event::UpdateShopInfo, {});
}

}  // namespace DrelkGame

// DressItem: filling a cell from its row, its click, and the purchase.
#include "makeover/wardrobe/DressItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "player/proxy/UserProxy.h"
#include "player/reddot/RedDotManager.h"
#include "player/tables/DRWardrobe.h"
#include "player/tables/DRWardrobeBackground.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UISound.h"
#include "tracking/GameEventTracker.h"
#include "ui/effects/TrailPlayUI.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

// Price type 1 reads diamonds, 2 coins, and any other value money, so the type has to be checked
// beforehand, as PurchaseWardrobe does through ForSale. Without a user the balance is 0 and a
// priced item counts as too expensive.
int32_t Balance(int32_t priceType) {
    auto user = ProxyManager::userProxy();
    if (!user) return 0;
    const UserModel& m = user->Model();
    return priceType == 1 ? m.DiamondCount : priceType == 2 ? m.CoinCount : m.MoneyCount;
}

// Falls back to the key itself when there is no localization component, so the caller still gets
// text to show.
std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

const DRWardrobe* WardrobeRow(int32_t id) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* rows = tables ? tables->GetDataTable<DRWardrobe>() : nullptr;
    return rows ? rows->GetDataRow(id) : nullptr;
}

}  // namespace

void DressItem::Reflect(Engine::FieldVisitor& v) {
    v.Field("itemId", itemId);
    v.Field("ItemImage", ItemImage);
    v.Field("OwnedImage", OwnedImage);
    v.Field("BuyButton", BuyButton);
    v.Field("ItemPriceText", ItemPriceText);
    v.Field("ItemPriceImage", ItemPriceImage);
    v.Field("stars", stars);
    v.Field("star", star);
    v.Field("coinImg", coinImg);
    v.Field("diamondImg", diamondImg);
    v.Field("moneyImg", moneyImg);
    v.Field("newRed", newRed);
    v.Field("purchaseSelectImg", purchaseSelectImg);
    v.Field("gratimg", gratimg);
    v.Field("redDotManager", redDotManager);
    v.Field("bgSprite", bgSprite);
}

// The cell and its buy button have separate handlers: one reports the selection, the other starts
// the purchase. Both test their Ref, since the cell can be gone by the time a click arrives.
void DressItem::Awake() {
    Engine::Ref<DressItem> self(this);
    if (auto* button = gameObject()->GetComponent<Engine::Button>())
        button->onClick().Add([self] {
            if (self) self->OnClick();
        });
    if (Engine::GameObject* buy = Child(BuyButton))
        if (auto* button = buy->GetComponent<Engine::Button>())
            button->onClick().Add([self] {
                if (self) self->PurchaseWardrobe();
            });
}

Engine::GameObject* DressItem::Child(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void DressItem::SetActive(const std::string& path, bool on) const {
    if (Engine::GameObject* go = Child(path)) go->SetActive(on);
}

void DressItem::SetCellSprite(const std::string& key) const {
    if (auto* image = gameObject()->GetComponent<Engine::Image>())
        image->SetSprite(Engine::UIAssetResolver::ResolveSprite(key));
}

// Reads the state and price type stored by UpdteData, so the cell must be filled first. ShowPrice
// applies the same rule to its arguments; the two have to change together, or a visible price
// could not be bought.
bool DressItem::ForSale() const {
    return unlockState == 0 && dressItemData.priceType >= 1 && dressItemData.priceType <= 3;
}

// unlockState must be set before this call. State 1 shows the owned mark, state 0 can show a
// price, and other states show neither.
void DressItem::ShowPrice(int32_t priceType, int32_t price) {
    SetActive(OwnedImage, unlockState == 1);
    // An item without a price (PriceType -1) shows none and cannot be bought.
    const bool forSale = unlockState == 0 && priceType >= 1 && priceType <= 3;
    // When both paths name the same child, the text branch below already switches it.
    if (ItemPriceImage != ItemPriceText) SetActive(ItemPriceImage, forSale);
    SetActive(coinImg, forSale && priceType == 2);
    SetActive(diamondImg, forSale && priceType == 1);
    SetActive(moneyImg, forSale && priceType == 3);
    if (Engine::GameObject* go = Child(ItemPriceText)) {
        go->SetActive(forSale);
        if (auto* text = go->GetComponent<Engine::Text>()) text->SetText(std::to_string(price));
    }
}

// The order matters: Data is set before ShowSelectBg, which reads its star level, and unlockState
// before ShowPrice. The cell keeps a pointer to the row and reads it again after a purchase, so
// the row must outlive its use here.
void DressItem::UpdteData(const DRWardrobe& data) {
    WardrobeManager& manager = WardrobeManager::Instance();
    SetActive(newRed, false);
    if (Engine::GameObject* go = Child(ItemImage)) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform())) {
            rect->SetSizeDelta({60, 60});
            rect->SetAnchoredPosition({0, 10});
        }
        if (auto* image = go->GetComponent<Engine::Image>())
            image->SetSprite(AssetUtility::LoadSpriteSync("DressUp/" + data.SpriteName()));
    }
    SetActive(stars, true);
    SetActive(star, data.StarLevel() == 3);
    isBg = false;
    itemId = data.Id();
    skinPath = data.SkinPathWardrobe();
    Data = &data;
    dressItemData = {data.Id(), data.PriceType(), data.Price(), false};
    unlockState = manager.GetUnlockPartState(data.Id());
    ShowPrice(data.PriceType(), data.Price());
    ShowPurchase(false);
    ShowSelectBg(manager.ShowSelcet(data.Id()));
    if (Engine::GameObject* go = Child(redDotManager))
        if (auto* dot = go->GetComponent<RedDotManager>()) dot->OnRefreshRedDot();
    // Refilling frees this cell, but manager.purchaseInFlight is left alone, so a cell refilled
    // while coins fly still cannot start a second purchase.
    isPaying = false;
}

// The background version fills the same widgets with a larger picture and no stars. Setting isBg
// in dressItemData makes PurchaseWardrobe and Pay take their background branches, and the row
// pointer goes to Datas instead of Data.
void DressItem::UpdteData(const DRWardrobeBackground& data) {
    WardrobeManager& manager = WardrobeManager::Instance();
    if (Engine::GameObject* go = Child(ItemImage)) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform())) {
            rect->SetSizeDelta({88, 88});
            rect->SetAnchoredPosition({0, 0});
        }
        if (auto* image = go->GetComponent<Engine::Image>())
            image->SetSprite(AssetUtility::LoadSpriteSync(data.BgSprite()));
    }
    isBg = true;
    SetActive(stars, false);
    itemId = data.Id();
    skinPath = data.BgPath();
    dressItemData = {data.Id(), data.PriceType(), data.Price(), true};
    Datas = &data;
    unlockState = manager.GetUnlockBgState(data.Id());
    ShowPrice(data.PriceType(), data.Price());
    ShowPurchase(false);
    bool selected = false;
    if (const WardrobeData* saved = manager.Saved()) {
        // The chosen background is stored per character under the id as text: for character 7 the
        // key "7" is looked up, and the cell is selected if the value equals its own id. No saved
        // data or no entry means not selected.
        auto it = saved->CharmUsingWardrobeBg.find(std::to_string(manager.ShowCharcterId));
        selected = it != saved->CharmUsingWardrobeBg.end() && it->second == data.Id();
    }
    ShowSelectBg(selected);
    SetActive(newRed, manager.ShowBgRed(data.Id()));
    isPaying = false;
}

void DressItem::Clear() {
    itemId = 0;
    skinPath.clear();
    Data = nullptr;
    // Dropping the action keeps a cleared cell from reporting clicks to the owner that set it.
    onClickAction = nullptr;
}

void DressItem::ShowPurchase(bool show) {
    SetActive(BuyButton, show);
    SetActive(purchaseSelectImg, show);
    if (Engine::GameObject* go = Child(gratimg))
        if (auto* image = go->GetComponent<Engine::Image>()) image->SetEnabled(!show);
}

// Needs three sprites in this order: selected, star level 3, ordinary. Selection wins over the
// star level, and with fewer than three the cell keeps its present sprite.
void DressItem::ShowSelectBg(bool selected) {
    if (bgSprite.size() < 3) return;
    SetCellSprite(selected ? bgSprite[0] : Data && Data->StarLevel() == 3 ? bgSprite[1] : bgSprite[2]);
}

void DressItem::ShowRedDot() {
    SetActive(newRed, false);
}

void DressItem::OnClick() {
    if (onClickAction) onClickAction(this);
    UISound::Play(kClickSound);
}

void DressItem::PurchaseWardrobe() {
    WardrobeManager& manager = WardrobeManager::Instance();
    // One purchase at a time: a tap on this or any other cell while coins fly is ignored.
    if (isPaying || manager.purchaseInFlight) return;
    // A copy, because the cell may be refilled with another item while the coins fly; the payment
    // must still be for the item that was tapped.
    const DressItemData d = dressItemData;
    if (manager.IsOwned(d) || !ForSale()) return;
    // The manager learns the item before the balance is checked, so it is also set when the player
    // is sent to the shop. Backgrounds have no wardrobe row and pass null.
    manager.dressItemData = d;
    manager.dressdRWardrobe = d.isBg ? nullptr : Data;
    // A balance equal to the price is enough: 50 diamonds buy an item costing 50, while 49 lead to
    // the shop.
    if (Balance(d.priceType) < d.price) return SendToShop(d);
    Engine::GameObject* from = (d.priceType == 1   ? DiamondValueImagePos
                                : d.priceType == 2 ? CoinValueImagePos
                                                   : moneyValuesImagePos)
                                   .get();
    Engine::GameObject* to = Child(d.priceType == 1 ? diamondImg : d.priceType == 2 ? coinImg : moneyImg);
    TrailPlayUI* trail = TrailPlayUI::Instance();
    // The coin flight is decoration: if either end or the trail player is missing, the payment
    // happens at once.
    if (!from || !to || !trail) {
        Pay(d);
        return;
    }
    // Both flags are set before the trail starts, because its callback clears them; set
    // afterwards, they could stay on if the callback had already run.
    isPaying = true;
    manager.purchaseInFlight = true;
    Engine::Ref<DressItem> self(this);
    auto done = [self, d] {
        // Cleared first and on both paths, so other cells can buy again even if the cell is gone
        // or the payment fails.
        WardrobeManager::Instance().purchaseInFlight = false;
        if (self) {
            self->isPaying = false;
            self->Pay(d);
        } else {
            // The cell went with its dialog mid-flight: the player saw the coins go, so the item is
            // still bought.
            WardrobeManager::Instance().PayDressItem(d);
        }
    };
    if (d.priceType == 1)
        trail->ShowDiamond(from, to, true, done, true, -2.0f);
    else if (d.priceType == 2)
        trail->ShowCoin(from, to, true, done, true, -2.0f);
    else
        trail->ShowMoney(from, to, true, done, true, -2.0f);
}

// Diamonds and coins lead to the shop, money to a tip whose callback closes the wardrobe and sends
// the cat state event with true, the opposite of what opening the wardrobe sends.
void DressItem::SendToShop(const DressItemData& d) {
    if (d.priceType == 1 || d.priceType == 2) {
        Engine::Ref<DressItem> self(this);
        if (OpenShop)
            OpenShop(kShopSource, [self, d] {
                // Checked again on return from the shop: without enough bought, Pay would send the
                // player straight back there.
                if (self && Balance(d.priceType) >= d.price) self->Pay(d);
            });
        return;
    }
    if (OpenMoneyTips)
        OpenMoneyTips([] {
            UIExtension::CloseUIForm(UIExtension::UI(), WardrobeManager::kWardrobeDialog);
            EventManager::Instance().NotifyEvent(Constant::Event::UpdateCatState, {std::any(true)});
        });
}

// Takes the payment and refreshes the cell, returning true only when PayDressItem succeeded. The
// balance is tested again because time may have passed since the tap; an item already owned skips
// that test and is left to PayDressItem.
bool DressItem::Pay(const DressItemData& d) {
    WardrobeManager& manager = WardrobeManager::Instance();
    if (!manager.IsOwned(d) && Balance(d.priceType) < d.price) {
        // The balance dropped during the flight: nothing is taken.
        Log::Info(Str("DressItem: ", d.id, " costs ", d.price, ", more than the balance"));
        SendToShop(d);
        return false;
    }
    if (!manager.PayDressItem(d)) return false;
    if (d.isBg) {
        // The cell is redrawn only if it still shows the item paid for. The refill reads the
        // unlock state again, which updates the owned mark and the price; onBgPaid is called
        // either way.
        if (Datas && d.id == Datas->Id()) {
            UpdteData(*Datas);
            ShowPurchase(false);
        }
        if (onBgPaid) onBgPaid(this);
        return true;
    }
    if (Data && d.id == Data->Id()) {
        UpdteData(*Data);
        ShowPurchase(false);
    }
    // The row is looked up by the paid id, since Data may belong to another item by now. A charm
    // of 15 adds " +15" to the localized label. Backgrounds returned earlier and show no such
    // message.
    if (const DRWardrobe* r = WardrobeRow(d.id); r && onCharmShown)
        onCharmShown(Localized("20214") + " +" + std::to_string(r->Charm()));
    return true;
}

}  // namespace DrelkGame

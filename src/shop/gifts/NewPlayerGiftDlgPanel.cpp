/*
 * Fills the new player gift panel and passes its purchase click on. Awake sets the fixed title,
 * hides the reward cell and binds the button; UpdateContent then brings the shop row and the
 * action to run. Children are looked up by path on each use, so the panel keeps no pointers to
 * them.
 */
#include "shop/gifts/NewPlayerGiftDlgPanel.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundations/text/LocalizedPattern.h"
#include "player/tables/DRShop.h"
#include "shop/gifts/GiftDialogPanel.h"
#include "shop/gifts/GiftPanelContent.h"

namespace DrelkGame {

// An empty path or a missing child gives null, so callers must be ready for it.
Engine::GameObject* NewPlayerGiftDlgPanel::Obj(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void NewPlayerGiftDlgPanel::Reflect(Engine::FieldVisitor& v) {
    v.Field("txtDiscount", txtDiscount);
    v.Field("txtDiamondCount", txtDiamondCount);
    v.Field("txtCoinCount", txtCoinCount);
    v.Field("BottomBoosterContent", BottomBoosterContent);
    v.Field("BoardBoosterAndLiveContent", BoardBoosterAndLiveContent);
    v.Field("rewardCell", rewardCell);
    v.Field("CurrentPrice", CurrentPrice);
    v.Field("OriginPrice", OriginPrice);
    v.Field("buyButton", buyButton);
}

void NewPlayerGiftDlgPanel::Awake() {
    GiftPanelContent::SetText(Obj("Title"), GiftPanelContent::Localized("30263"));
    if (auto* cell = Obj(rewardCell)) cell->SetActive(false);
    GiftDialogPanel::BindButton(Obj(buyButton), this, &NewPlayerGiftDlgPanel::OnPurchaseClick);
}

// The action is replaced before the row check: a null row still changes what the button does but
// leaves the shown texts as they were.
void NewPlayerGiftDlgPanel::UpdateContent(const DRShop* row, std::function<void()> purchase) {
    onPurchaseClick = std::move(purchase);
    if (!row) return;
    GiftPanelContent::ShowPrices(*row, Obj(CurrentPrice), Obj(OriginPrice));
    if (!row->DiscountStringPopup().empty())
        GiftPanelContent::SetText(Obj(txtDiscount), LocalizedPattern::Discount(row->DiscountStringPopup()));
    GiftPanelContent::LayRewards(*row, Obj(rewardCell), Obj(BottomBoosterContent),
                                 Obj(BoardBoosterAndLiveContent), [&](const RewardItem& r) {
                                     // Reward 2 goes to the diamond count, any other ID passed
                                     // here to the coin count.
                                     GiftPanelContent::SetText(
                                         Obj(r.rewardID == 2 ? txtDiamondCount : txtCoinCount),
                                         std::to_string(r.rewardNum));
                                 });
}

void NewPlayerGiftDlgPanel::OnPurchaseClick() {
    // Empty until UpdateContent has run, and calling an empty std::function throws.
    if (onPurchaseClick) onPurchaseClick();
}

}  // namespace DrelkGame

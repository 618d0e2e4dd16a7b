/*
 * Sells the new player gift's shop row through a panel. Awake finds or makes the panel, OnOpen
 * fills it and remembers the product, and the panel's purchase callback starts the store purchase.
 * A success closes the dialog and informs the gift manager; a failure leaves it open.
 */
#include "shop/gifts/NewPlayerGiftDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "player/tables/DRShop.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/gifts/GiftDialogPanel.h"
#include "shop/gifts/NewPlayerGiftDlgPanel.h"
#include "shop/gifts/NewPlayerGiftManager.h"

namespace DrelkGame {

NewPlayerGiftDlgPanel* NewPlayerGiftDialog::Panel() const {
    return panel.get();
}

void NewPlayerGiftDialog::Awake() {
    BaseDialog::Awake();
    // May be null; that is kept here and OnOpen closes the dialog for it.
    panel = GiftDialogPanel::FindOrMake<NewPlayerGiftDlgPanel>(PanelParent(), "NewPlayerGiftDialog");
    SetTip("30264");
    GiftDialogPanel::BindButton(Obj(closeButton), this, &NewPlayerGiftDialog::OnClickClose);
}

void NewPlayerGiftDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // The pointer form of any_cast gives null for empty or foreign data and does not throw; the
    // defaults then replace what an earlier opening left.
    if (const auto* given = std::any_cast<NewPlayerGiftParams>(&userData))
        params = *given;
    else
        params = NewPlayerGiftParams{};
    shopRow = IAPShopListDataManager::Instance().GetNewPlayerGiftRow();
    // Without a bundle to sell there is nothing to show.
    if (!panel || !shopRow) {
        // A missing panel was logged in Awake already, so here the missing row alone is reported.
        if (!shopRow) Engine::Log::Warning("NewPlayerGiftDialog: the shop has no new player gift row");
        Close(true);
        return;
    }
    Engine::Ref<NewPlayerGiftDialog> self(this);
    panel->UpdateContent(shopRow, [self] {
        if (self) self->OnClickPurchase();
    });
    productId = shopRow->PurchaseId();
    priceText = std::to_string(shopRow->Price());
    PlayMascot();
}

void NewPlayerGiftDialog::OnClickPurchase() {
    // The store answers later and the dialog may be gone by then, so both callbacks test the
    // reference first.
    Engine::Ref<NewPlayerGiftDialog> self(this);
    IAPManager::Instance().BuyProductID(
        productId,
        [self](const std::string& id) {
            if (self) self->OnPurchaseSuccess(id);
        },
        SourceType,
        [self](int code) {
            if (self) self->OnPurchaseFailed(code);
        },
        {}, true, {});
}

void NewPlayerGiftDialog::OnPurchaseSuccess(const std::string&) {
    // Nothing after the close reads the dialog's members, and the manager is looked up afresh.
    Close(true);
    // The grant has ended the offer already; this only tells the entrance again.
    if (NewPlayerGiftManager* gift = NewPlayerGiftManager::Instance()) gift->OnPurchaseNewPlayerGift();
}

// A failed or cancelled purchase changes nothing: the dialog stays and the offer goes on.
void NewPlayerGiftDialog::OnPurchaseFailed(int) {}

void NewPlayerGiftDialog::OnClickClose() {
    Close(true);
}

}  // namespace DrelkGame

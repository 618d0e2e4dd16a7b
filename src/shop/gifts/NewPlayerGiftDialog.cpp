#include "shop/gifts/NewPlayerGiftDialog.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "foundations/asset/AssetUtility.h"
#include "player/tables/DRShop.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/gifts/GiftDialogPanel.h"
#include "shop/gifts/GiftPanelContent.h"
#include "shop/gifts/NewPlayerGiftDlgPanel.h"
#include "shop/gifts/NewPlayerGiftManager.h"

namespace DrelkGame {

Engine::GameObject* NewPlayerGiftDialog::Obj(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void NewPlayerGiftDialog::Reflect(Engine::FieldVisitor& v) {
    v.Field("dog", dog);
    v.Field("bubbleTips", bubbleTips);
    v.Field("panelRoot", panelRoot);
    v.Field("closeButton", closeButton);
}

NewPlayerGiftDlgPanel* NewPlayerGiftDialog::Panel() const {
    return panel.get();
}

void NewPlayerGiftDialog::Awake() {
    BaseDialog::Awake();
    Engine::GameObject* root = Obj(panelRoot);
    if (!root) root = gameObject();
    panel = GiftDialogPanel::FindOrMake<NewPlayerGiftDlgPanel>(*root, "NewPlayerGiftDialog");
    GiftPanelContent::SetText(Obj(bubbleTips + "/Text"), GiftPanelContent::Localized("30264"));
    GiftDialogPanel::BindClose(Obj(closeButton), this, &NewPlayerGiftDialog::OnClickClose);
}

void NewPlayerGiftDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    if (const auto* given = std::any_cast<NewPlayerGiftParams>(&userData))
        params = *given;
    else
        params = NewPlayerGiftParams{};
    shopRow = IAPShopListDataManager::Instance().GetNewPlayerGiftRow();
    // Without a bundle to sell there is nothing to show.
    if (!panel || !shopRow) {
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

void NewPlayerGiftDialog::PlayMascot() {
    Engine::GameObject* dogObj = Obj(dog);
    Engine::GameObject* bubble = Obj(bubbleTips);
    if (!dogObj || !bubble) return;
    if (auto* rect = dogObj->rectTransform()) rect->SetAnchoredPosition({-140, 115});
    bubble->transform()->SetLocalScale({0, 0, 0});
    m_Mascot.Kill();
    m_Mascot = Engine::Sequence::Create();
    m_Mascot.AppendInterval(0.3f)
        .Append(Engine::Tweens::LocalMoveY(dogObj->transform(), 190, 0.3f))
        .Append(Engine::Tweens::Scale(bubble->transform(), 1.0f, 0.3f));
}

void NewPlayerGiftDialog::OnClickPurchase() {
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

#include "shop/gifts/DiscountStoreDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "player/tables/DRShop.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/PurchaseGuideCounters.h"
#include "shop/gifts/DiscountStoreDlgPanel.h"
#include "shop/gifts/GiftDialogPanel.h"

namespace DrelkGame {

bool DiscountStoreDialog::HasShown() {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    return settings && settings->GetBool(kHasShown, false);
}

void DiscountStoreDialog::SetHasShown(bool) {
    if (auto* settings = Framework::Components::Get<Framework::SettingComponent>()) {
        settings->SetBool(kHasShown, true);
        settings->Save();
    }
}

void DiscountStoreDialog::Awake() {
    BaseDialog::Awake();
    panel = GiftDialogPanel::FindOrMake<DiscountStoreDlgPanel>(PanelParent(), "DiscountStoreDialog");
    SetTip("30267");
    GiftDialogPanel::BindButton(Obj(closeButton), this, &DiscountStoreDialog::OnCloseClick);
}

void DiscountStoreDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    if (const auto* given = std::any_cast<DiscountStoreParams>(&userData))
        params = *given;
    else if (const auto* source = std::any_cast<int>(&userData))
        params = DiscountStoreParams{*source, false, nullptr};
    else
        params = DiscountStoreParams{};
    if (params.countGuideShow) PurchaseGuideCounters::Instance().RecordGuideShow();
    const std::vector<const DRShop*> rows = IAPShopListDataManager::Instance().GetAvailableLimitedCoinRows();
    if (rows.empty() || !panel) {
        Close(true);
        return;
    }
    shopRow = rows.front();
    // The same row as at the last opening keeps the panel as it is.
    if (shopRow->Id() != lastShownId) {
        lastShownId = shopRow->Id();
        Engine::Ref<DiscountStoreDialog> self(this);
        panel->UpdateContent(shopRow, [self] {
            if (self) self->OnPurchaseClick();
        });
    } else {
        panel->ShowPrices(shopRow);
    }
    PlayMascot();
}

void DiscountStoreDialog::OnPurchaseClick() {
    if (!shopRow) return;
    Engine::Ref<DiscountStoreDialog> self(this);
    IAPManager::Instance().BuyProductID(shopRow->PurchaseId(),
                                        [self](const std::string& id) {
                                            if (self) self->OnPurchaseSuccess(id);
                                        },
                                        params.source, {}, {}, true, {});
}

// The grant records the row's purchase once its handler, which calls this, is done: the sales
// entrances hear of it after that, so they count the purchase.
void DiscountStoreDialog::OnPurchaseSuccess(const std::string&) {
    Close(true);
    Engine::MainThreadQueue::Post(
        [] { EventManager::Instance().NotifyEvent(Constant::Event::SalesDialogPurchased, {}); });
}

void DiscountStoreDialog::OnCloseClick() {
    Close(true);
}

void DiscountStoreDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    m_Mascot.Kill();
    std::function<void()> onClose = std::move(params.onClose);
    params.onClose = nullptr;
    if (onClose && !isShutdown) onClose();
}

}  // namespace DrelkGame

/*
 * Lets the player unlock the item in Data by paying diamonds or watching a rewarded ad. Either way
 * removes the item's lock id and ends in Finish, which closes the dialog and reports true for
 * diamonds, false for an ad. OnOpen must have stored the data first, since the price and both
 * unlock paths depend on it. ShowingAnimation blocks the buttons from the payment until the
 * diamond flight lands. Callbacks that can run later hold an Engine::Ref and test it before
 * touching the dialog.
 */
#include "shop/vip/IAPTaskUnlockDialog.h"

#include "ads/AdManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/setting/SaveScope.h"
#include "player/lives/ILiveAndDiamondBar.h"
#include "player/lives/IRewardedAds.h"
#include "player/proxy/ConfigGroupKeys.h"
#include "player/proxy/LockTaskDiamondProxy.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/ShopOpenParams.h"
#include "shop/vip/VipUi.h"
#include "tracking/GameEventTracker.h"
#include "ui/effects/TrailPlayUI.h"

namespace DrelkGame {

namespace {
constexpr const char* kOwner = "IAPTaskUnlockDialog";
constexpr int kShopSource = 100;

// Null when the form found does not implement the bar interface; OnOpen then shows the dialog's
// own diamond area instead.
ILiveAndDiamondBar* HomeBar() {
    return dynamic_cast<ILiveAndDiamondBar*>(
        UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI));
}
}  // namespace

void IAPTaskUnlockDialog::Awake() {
    BaseDialog::Awake();
    Engine::Ref<IAPTaskUnlockDialog> self(this);
    auto bind = [&](const char* path, void (IAPTaskUnlockDialog::*method)()) {
        VipUi::OnClick(
            transform(), path,
            [self, method] {
                if (self) (self.get()->*method)();
            },
            kOwner);
    };
    bind("Panel/BtnDiamond", &IAPTaskUnlockDialog::ClickDiamondBtn);
    bind(AdBtn, &IAPTaskUnlockDialog::ClickAdBtn);
    bind("Panel/BtnClose", &IAPTaskUnlockDialog::ClickClose);
}

// Looked up by SkinId on each call. The 0 for missing data is only ever displayed, because
// ClickDiamondBtn returns before charging when Data is null.
int IAPTaskUnlockDialog::Price() const {
    return Data ? ConfigGroupKeys::GetLockTaskDiamondCount(Data->SkinId) : 0;
}

void IAPTaskUnlockDialog::OnOpen(const std::any& userData) {
    // The pointer form of any_cast gives null on another type instead of throwing. The dialog then
    // opens with price 0, and only its close button responds.
    const auto* d = std::any_cast<std::shared_ptr<IAPTaskUnlockDlgData>>(&userData);
    Data = d ? *d : nullptr;
    BaseDialog::OnOpen(userData);
    Engine::Transform* root = transform();
    // Rewarded ads are asked for even with none cached, so the ad button is always offered.
    VipUi::Show(root, AdMaskImage, false);
    if (Engine::GameObject* ad = VipUi::Obj(root, AdBtn))
        if (auto* button = ad->GetComponent<Engine::Button>()) button->SetInteractable(true);
    if (Data && Data->Sprite)
        if (Engine::GameObject* mid = VipUi::Obj(root, MidImage))
            if (auto* image = mid->GetComponent<Engine::Image>()) image->SetSprite(Data->Sprite);
    VipUi::SetText(root, DiamondText, std::to_string(Price()));
    // A flag left set from an earlier opening would keep every button dead.
    ShowingAnimation = false;
    if (ILiveAndDiamondBar* bar = HomeBar()) {
        VipUi::Show(root, valueArea, false);
        bar->HighlightLiveAndDiamondBar(Depth() + 1);
    } else {
        VipUi::Show(root, valueArea, true);
    }
}

void IAPTaskUnlockDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    if (ILiveAndDiamondBar* bar = isShutdown ? nullptr : HomeBar()) bar->RemoveHighlightOfLiveAndDiamondBar();
    // Drops the callback ClickAdBtn registered under the same placement, so it does not outlive
    // this opening.
    if (IRewardedAds* ads = IRewardedAds::Current()) ads->ClearRewardCallback(kAdPlacement);
}

void IAPTaskUnlockDialog::ClickDiamondBtn() {
    if (ShowingAnimation || !Data) return;
    auto user = ProxyManager::userProxy();
    if (!user) return;
    // Read once, so the amount checked, charged and tracked is the same.
    const int price = Price();
    if (user->Model().DiamondCount < price) {
        // The shop on top; this dialog stays for the next try.
        ShopOpenParams params;
        params.source_type = kShopSource;
        Engine::Ref<IAPTaskUnlockDialog> self(this);
        // Tried again only once the diamonds suffice; else a shop closed without buying would
        // open again at once and the player could never leave it.
        params.closeAction = [self] {
            // With a price of 50, coming back with 40 diamonds does nothing, while 60 runs the
            // click again and pays.
            auto user = ProxyManager::userProxy();
            if (self && user && user->Model().DiamondCount >= self->Price()) self->ClickDiamondBtn();
        };
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::ShopDialog, std::any(params), true, false);
        return;
    }
    {
        // The diamonds, the lock and the unlock count reach the disk together, before the flight.
        Framework::SaveScope scope;
        user->AddDiamond(-price, true);
        ConfigGroupKeys::RemoveIAPLockID(Data->SkinId);
        if (auto prices = ProxyManager::LockTaskDiamondProxy()) prices->AddLockTaskTimes();
        scope.Commit();
    }
    GameEventTracker::TrackDiamondCost("clothing_choice", price);
    GameEventTracker::TrackDiamondUse("task_unlocked", price);
    // Set once the payment is made, so a second tap during the flight cannot pay again.
    ShowingAnimation = true;
    Engine::GameObject* from = nullptr;
    if (auto* main = UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI))
        if (Engine::Transform* t = main->transform()->Find(kHomeDiamond)) from = t->gameObject();
    if (!from) from = VipUi::Obj(transform(), std::string(valueArea) + "/Diamond");
    Engine::Ref<IAPTaskUnlockDialog> self(this);
    auto landed = [self] {
        if (self) self->Finish(true);
    };
    TrailPlayUI* trail = TrailPlayUI::Instance();
    Engine::GameObject* to = VipUi::Obj(transform(), DiamondIcon);
    // The item is already paid for here, so with no trail or no end point Finish must still run,
    // just without the flight.
    if (!trail || !from || !to) {
        landed();
        return;
    }
    trail->ShowDiamond(from, to, true, landed, true, -2.0f);
}

void IAPTaskUnlockDialog::ClickAdBtn() {
    if (ShowingAnimation || !Data) return;
    Engine::Ref<IAPTaskUnlockDialog> self(this);
    if (IRewardedAds* ads = IRewardedAds::Current())
        ads->ShowRewardedAD(
            kAdPlacement,
            [self](const std::string&, const Services::AdReward&) {
                // The reward arrives after the click has returned, so both the dialog and its data
                // are tested again.
                if (!self || !self->Data) return;
                ConfigGroupKeys::RemoveIAPLockID(self->Data->SkinId);
                self->Finish(false);
            },
            true);
}

void IAPTaskUnlockDialog::ClickClose() {
    if (ShowingAnimation) return;
    Close(true);
}

void IAPTaskUnlockDialog::Finish(bool diamonds) {
    ShowingAnimation = false;
    // This copy keeps the data alive through Close, so CloseAction can run last without reading
    // any member of the closed dialog.
    std::shared_ptr<IAPTaskUnlockDlgData> keep = Data;
    Close(true);
    if (keep && keep->CloseAction) keep->CloseAction(diamonds);
}

}  // namespace DrelkGame

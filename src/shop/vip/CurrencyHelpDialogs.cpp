/*
 * Backs three help dialogs: one for missing coins and two that explain how to get silver coins and
 * crystals. Each Awake ties button paths to methods through Bind. The coin dialog can go on to a
 * start action from its open data or to the spin dialog; the silver dialog fills in its values and
 * price steps once in OnInit and shows the steps on request.
 */
#include "shop/vip/CurrencyHelpDialogs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/vip/VipUi.h"

namespace DrelkGame {

namespace {
constexpr int kSpinSource = 2;

template <class D>
void Bind(D* dialog, const char* path, void (D::*method)(), const char* owner) {
    // The click handler outlives this call and perhaps the dialog. The Ref lets it check that the
    // dialog is still there, which a raw pointer could not.
    Engine::Ref<D> self(dialog);
    VipUi::OnClick(
        dialog->transform(), path,
        [self, method] {
            if (self) (self.get()->*method)();
        },
        owner);
}
}  // namespace

// Not enough coins.
void NotEnoughCoinDialog::Awake() {
    BaseDialog::Awake();
    Bind(this, "Panel/BtnClose", &NotEnoughCoinDialog::OnClickCloseBtn, "NotEnoughCoinDialog");
    Bind(this, "Panel/BtnStart", &NotEnoughCoinDialog::OnClickStart, "NotEnoughCoinDialog");
    Bind(this, objSpinBtn, &NotEnoughCoinDialog::OnClickSpin, "NotEnoughCoinDialog");
}

void NotEnoughCoinDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // The pointer form of any_cast returns null on another type instead of throwing. It matches a
    // shared_ptr to the data, not the data itself or a raw pointer; anything else leaves data
    // null, and Start then just closes.
    const auto* d = std::any_cast<std::shared_ptr<NotEnoughCoinDlgData>>(&userData);
    data = d ? *d : nullptr;
    // An unset spinEnabled counts as off. The same flag picks the button and the text, so they
    // cannot disagree.
    const bool spin = spinEnabled && spinEnabled();
    VipUi::Show(transform(), objSpinBtn, spin);
    // Only what the player can do now.
    VipUi::SetText(transform(), "Panel/Context", VipUi::Localized(spin ? "39302" : "39301"));
}

void NotEnoughCoinDialog::OnClickCloseBtn() {
    Close();
}

void NotEnoughCoinDialog::OnClickStart() {
    // Held across Close, so the action does not depend on what closing does to the dialog's data.
    std::shared_ptr<NotEnoughCoinDlgData> keep = data;
    Close();
    if (keep && keep->OnClickStartBtn) keep->OnClickStartBtn();
}

void NotEnoughCoinDialog::OnClickSpin() {
    Framework::UIComponent* ui = UIExtension::UI();
    UIExtension::CloseUIForm(ui, UIFormType::TaskDialog);
    Close();
    // The source travels as an int inside std::any, so the receiver has to cast to exactly int.
    UIExtension::OpenUIForm(ui, UIFormType::LuckySpinDialog, std::any(kSpinSource), true, false);
}

// How to get silver coins.
std::vector<std::string> HowToGetSliverCoinDialog::PriceSteps(const DRShop* row) {
    // With a row price of 2 and an add of 3, the old price asked for is 5, which comes out as 2.5
    // times the local price.
    std::vector<std::string> texts;
    // No row gives no steps, and OnInit then leaves the template's price texts alone.
    if (!row) return texts;
    // The store scales the "old" price by the local price's ratio and writes it in its own
    // format, so each step reads like any other price of the shop.
    for (int add : addNum)
        texts.push_back(IAPManager::Instance()
                            .GetLocalPriceInfo(row->PurchaseId(), row->Price(), row->Price() + add)
                            .original_price_string);
    return texts;
}

void HowToGetSliverCoinDialog::Awake() {
    BaseDialog::Awake();
    Bind(this, "Panel/BtnClose", &HowToGetSliverCoinDialog::OnClickCloseBtn, "HowToGetSliverCoinDialog");
    Bind(this, "Panel/BtnQuestion", &HowToGetSliverCoinDialog::OnClickQuestion, "HowToGetSliverCoinDialog");
    // The mask doubles as the control that closes the tips.
    Bind(this, tipMask, &HowToGetSliverCoinDialog::HidePurchaseRewardTips, "HowToGetSliverCoinDialog");
}

void HowToGetSliverCoinDialog::OnInit(const std::any& userData) {
    BaseDialog::OnInit(userData);
    Engine::Transform* root = transform();
    VipUi::SetText(root, "Panel/Rows/PlotTask/Value", "0");
    VipUi::SetText(root, "Panel/Rows/Chapter/Value", "10");
    VipUi::SetText(root, "Panel/Rows/WatchAd/Value", "2");
    VipUi::SetText(root, "Panel/Rows/LuckySpin/Value", "10");
    const std::vector<std::string> steps =
        PriceSteps(IAPShopListDataManager::Instance().GetNewPlayerGiftRow());
    for (size_t i = 0; i < steps.size(); ++i)
        VipUi::SetText(root, "PurchaseTips/Step" + std::to_string(i) + "/Price", steps[i]);
    HidePurchaseRewardTips();
}

void HowToGetSliverCoinDialog::OnClickCloseBtn() {
    Close();
}
void HowToGetSliverCoinDialog::OnClickQuestion() {
    VipUi::Show(transform(), tipMask, true);
    VipUi::Show(transform(), purchaseRewardTips, true);
}
void HowToGetSliverCoinDialog::HidePurchaseRewardTips() {
    VipUi::Show(transform(), tipMask, false);
    VipUi::Show(transform(), purchaseRewardTips, false);
}

// How to get crystals.
void HowToGetCrystalDialog::Awake() {
    BaseDialog::Awake();
    Bind(this, "Panel/BtnClose", &HowToGetCrystalDialog::OnClickCloseBtn, "HowToGetCrystalDialog");
    // Both buttons just close the dialog; there is no separate confirm step.
    Bind(this, "Panel/BtnOk", &HowToGetCrystalDialog::OnClickCloseBtn, "HowToGetCrystalDialog");
}

void HowToGetCrystalDialog::OnClickCloseBtn() {
    Close();
}

}  // namespace DrelkGame

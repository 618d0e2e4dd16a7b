/*
 * Offers the remove-ads product: OnOpen takes the shop row, fills in the prices, discount and coin
 * count, and OnBuyClick hands that row to the purchase hook. The shop work goes through optional
 * functions in AdsGameState, so each is tested before it is called. A completed purchase hides the
 * banner, closes this dialog and any open interstitial guide, then notifies the rest of the game.
 * The caller's closeCallback waits in `data` and runs from OnClose, whether or not the player
 * bought.
 */
#include "ads/RemoveADSOfferDialog.h"

#include "ads/AdDialogBuild.h"
#include "ads/AdDialogText.h"
#include "ads/AdManager.h"
#include "ads/AdsGameState.h"
#include "ads/FirstInterAdGuideDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "foundations/constant/Constant.h"
#include "foundations/text/LocalizedPattern.h"
#include "player/tables/DRShop.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "ui/UIManager.h"

namespace DrelkGame {

using namespace UiBuild;

namespace {

// A template may lack a label; its text then reads as empty.
std::string TextOf(const Engine::Text* t) {
    return t ? t->text() : std::string();
}

}  // namespace

void RemoveADSOfferDialog::Awake() {
    BaseDialog::Awake();
    if (!transform()->Find("Panel")) Build();
    // Gives null when the path or its text component is absent, which is why later code tests each
    // label before writing to it.
    auto find = [this](const char* path) {
        Engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
    };
    // The lookups and binds run after Build, so a built panel and one from the template are
    // treated alike, by path.
    txtPrice = find("Panel/BtnBuy/Text");
    txtOriginPrice = find("Panel/OriginPrice");
    tipsTxt = find("Panel/Tips/Text");
    txtCoinCount = find("Panel/Coins/Count");
    if (Engine::Transform* line = transform()->Find("Panel/OriginPrice/Line"))
        imgLine = line->gameObject()->rectTransform();
    Engine::Ref<RemoveADSOfferDialog> self(this);
    AdDialogBuild::Bind(transform(), BuyButton, "RemoveADSOfferDialog", [self] {
        if (self) self->OnBuyClick();
    });
    AdDialogBuild::Bind(transform(), PreviewButton, "RemoveADSOfferDialog", [self] {
        if (self) self->OnPreviewClick();
    });
    AdDialogBuild::Bind(transform(), CloseButton, "RemoveADSOfferDialog", [self] {
        if (self) self->Close();
    });
}

void RemoveADSOfferDialog::Build() {
    Engine::Transform* p = AdDialogBuild::Frame(transform(), AdDialogText::Get("31705"), {940, 1240});
    Picture(p, "Icon", "atlas/AdScreen:no_ads", {0.5f, 0.5f}, {-150, 250}, {340, 340});
    Engine::Transform* tips =
        Picture(p, "Tips", AdDialogBuild::Sprite("badge_bg"), {0.5f, 0.5f}, {260, 340}, {240, 170}, true)
            ->transform();
    // The tips, coin and original price labels are built empty; OnOpen fills them from the shop
    // row.
    Label(tips, "Text", "", {0.5f, 0.5f}, {0, 0}, {220, 150}, 40, Engine::Color::white());
    Engine::Transform* coins = Rect(p, "Coins", {0.5f, 0.5f}, {200, 160}, {320, 120})->transform();
    Picture(coins, "Icon", "atlas/Icons:coin", {0, 0.5f}, {60, 0}, {110, 110});
    Label(coins, "Count", "", {0, 0.5f}, {210, 0}, {200, 100}, 56, Engine::Color::white());
    Label(p, "Text", AdDialogText::Get("31706"), {0.5f, 0.5f}, {0, -20}, {820, 120}, 46,
          Engine::Color(0.45f, 0.22f, 0.1f, 1), false);
    Engine::Text* origin = Label(p, "OriginPrice", "", {0.5f, 0.5f}, {0, -130}, {400, 80}, 44,
                                 Engine::Color(0.55f, 0.4f, 0.35f, 1), false);
    // The strike-through line is a child of the price label, so it moves with it. Its width of 200
    // is only a start; UpdateLineLength fits it to the text.
    AddImage(Rect(origin->transform(), "Line", {0.5f, 0.5f}, {0, 0}, {200, 6}), "", false)
        ->SetColor({0.8f, 0.2f, 0.2f, 1});
    AdDialogBuild::TextButton(p, "BtnBuy", "btn_green", AdDialogText::Get("31707"), {0, -280});
    AdDialogBuild::TextButton(p, "BtnPreview", "btn_purple", AdDialogText::Get("31708"), {0, -450},
                              {460, 130});
}

void RemoveADSOfferDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // Stored before the row is checked, so that the early close below still finds the caller's
    // closeCallback in OnClose.
    data = userData;
    shopData = AdsGameState::Get().removeAdsRow ? AdsGameState::Get().removeAdsRow() : nullptr;
    if (!shopData) {
        // No remove-ads row in the shop table: the player hears so instead of a dead offer.
        Engine::Log::Warning("RemoveADSOfferDialog: the shop table has no row of type 13; the offer closes");
        UIManager::Toast(AdDialogText::Get("31709"));
        Close(true);
        return;
    }
    // Without the price hook both strings stay empty and the labels are cleared.
    std::pair<std::string, std::string> prices;
    if (AdsGameState::Get().priceTexts) prices = AdsGameState::Get().priceTexts(*shopData);
    if (txtPrice) txtPrice->SetText(prices.first);
    if (txtOriginPrice) txtOriginPrice->SetText(prices.second);
    if (!shopData->DiscountStringPopup().empty() && tipsTxt)
        tipsTxt->SetText(LocalizedPattern::Discount(shopData->DiscountStringPopup()));
    // Only the first item of the parsed reward is shown as the coin count; a reward that fails to
    // parse or is empty leaves the label as it was.
    if (AdsGameState::Get().parseRewardString)
        if (auto items = AdsGameState::Get().parseRewardString(shopData->Reward());
            items && !items->empty() && txtCoinCount)
            txtCoinCount->SetText(std::to_string(items->front().rewardNum));
    // The line is measured 0.2 s after the texts are set. The player may close the dialog within
    // that time, so the Ref is tested first.
    Engine::Ref<RemoveADSOfferDialog> self(this);
    StartCoroutine(DelayAction(0.2f, [self] {
        if (self) self->UpdateLineLength();
    }));
}

void RemoveADSOfferDialog::UpdateLineLength() {
    if (!imgLine || !txtOriginPrice) return;
    // The line reaches 8 units past the text on each side when centred: a preferred width of 184
    // gives 200. The height stays as it is.
    imgLine->SetSizeDelta({txtOriginPrice->preferredWidth() + 16, imgLine->sizeDelta().y});
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(imgLine);
}

void RemoveADSOfferDialog::OnPreviewClick() {
    // The luxury tile theme (kind 1) that comes with the product.
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TileThemePreviewDialog, 1, true);
}

void RemoveADSOfferDialog::OnBuyClick() {
    // `shopData` is null until OnOpen finds a row, and the purchase needs both the row and the
    // hook.
    if (!shopData || !AdsGameState::Get().buyRemoveAds) return;
    Engine::Ref<RemoveADSOfferDialog> self(this);
    AdsGameState::Get().buyRemoveAds(
        *shopData,
        [self] {
            // The grant has recorded the purchase in its own save; here only the screens follow.
            AdManager::Instance().HideBanner();
            // Only this step needs the dialog. The rest of the callback runs even if the dialog
            // went away during the purchase.
            if (self) self->Close(true);
            // The cast gives null when the guide isn't open, and the block is skipped.
            if (auto* guide = dynamic_cast<FirstInterAdGuideDialog*>(
                    UIExtension::GetUIForm(UIExtension::UI(), UIFormType::FirstInterAdGuideDialog))) {
                // Must come before the close: the guide's callback, as the interstitial policy
                // sets it, shows an interstitial, and the player has just paid to remove them.
                guide->DropCloseCallback();
                UIExtension::CloseUIForm(UIExtension::UI(), guide);
            }
            EventManager::Instance().NotifyEvent(Constant::Event::RemoveAdsOfferPurchased);
        },
        [] {
            // The theme dialog opens from the callback given to the reward screen, not alongside
            // it; without the hook neither opens.
            if (AdsGameState::Get().openLuxuryThemeReward)
                AdsGameState::Get().openLuxuryThemeReward([] {
                    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TileThemeDialog, {}, true);
                });
        });
}

void RemoveADSOfferDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // The callback comes from the data given to OnOpen, not from this call's `userData`. Emptying
    // `data` first lets the callback open the offer again without losing the new data.
    const std::any kept = std::exchange(data, std::any());
    if (isShutdown) return;
    if (const auto* d = std::any_cast<Data>(&kept); d && d->closeCallback) d->closeCallback();
}

// This and the accessors below read what the labels hold now, not the shop row, so they reflect
// the text as it was last written.
std::string RemoveADSOfferDialog::PriceText() const {
    return TextOf(txtPrice);
}
std::string RemoveADSOfferDialog::OriginPriceText() const {
    return TextOf(txtOriginPrice);
}
std::string RemoveADSOfferDialog::TipsText() const {
    return TextOf(tipsTxt);
}
std::string RemoveADSOfferDialog::CoinCountText() const {
    return TextOf(txtCoinCount);
}

}  // namespace DrelkGame

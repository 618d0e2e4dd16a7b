/*
 * Shows one shop row as a timed offer and sells it. Awake finds the widgets and hooks the buttons;
 * OnOpen then settles the open data, loads the row and draws prices, rewards, countdown and look
 * from it. OnUpdate redraws the countdown, while buying goes from PurchaseClick through the
 * purchase service to OnPurchaseSuccess. Both a successful purchase and the close button end in
 * Close, and OnClose runs the opener's closeAction.
 */
#include "themes/vibe/VibeThemePackDialog.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/text/LocalizedPattern.h"
#include "player/item/RewardItem.h"
#include "player/tables/DRShop.h"
#include "themes/ThemeSprites.h"
#include "themes/ThemeUi.h"
#include "themes/TileThemeServices.h"
#include "themes/vibe/VibeThemeManager.h"

namespace DrelkGame {

// The index is the theme position, so this order has to match closeSprite. The list is built on
// the first call and the returned reference stays valid afterwards.
const std::vector<std::string>& VibeThemePackDialog::BackgroundPaths() {
    static const std::vector<std::string> paths = {"VibeTheme/ui_haitandujiafeng@2x",
                                                   "VibeTheme/ui_yedian@2x", "VibeTheme/ui_banjiang@2x",
                                                   "VibeTheme/ui_xingji@2x"};
    return paths;
}

// Replaces the two characters backslash and n with one line feed, so a, backslash, n, b (four
// characters) becomes three. Other backslashes, including one at the very end, are copied
// unchanged.
std::string VibeThemePackDialog::LineBreaks(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            // Steps over the n, which belongs to the pair just replaced.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void VibeThemePackDialog::Reflect(Engine::FieldVisitor& v) {
    BaseDialog::Reflect(v);
    v.Field("closeSprite", closeSprite);
}

void VibeThemePackDialog::Awake() {
    BaseDialog::Awake();
    Engine::Transform* t = transform();
    priceTxt = ThemeUi::Get<Engine::Text>(t, "Panel/BtnBuy/Price");
    originPriceTxt = ThemeUi::Get<Engine::Text>(t, "Panel/OriginPrice");
    endlineTxt = ThemeUi::Get<Engine::Text>(t, "Panel/EndLine");
    offTxt = ThemeUi::Get<Engine::Text>(t, "Panel/Off/Text");
    closeImg = ThemeUi::Get<Engine::Image>(t, "Panel/BtnClose");
    bgImg = ThemeUi::Get<Engine::Image>(t, "Panel/Bg");
    rewardItem = ThemeUi::Find(t, "Panel/RewardItem");
    // This object is the pattern handed to AddRewardCell for each reward, so it stays hidden
    // itself. It sits beside "Panel/List", not under it, and so survives the clearing of the list
    // in OnOpen.
    if (rewardItem) rewardItem->SetActive(false);
    if (Engine::GameObject* go = ThemeUi::Find(t, "Panel/List")) listTrans = go->transform();
    Engine::Ref<VibeThemePackDialog> self(this);
    ThemeUi::OnClick(t, "Panel/BtnClose", [self] {
        if (self) self->OnCloseClick();
    });
    ThemeUi::OnClick(t, "Panel/BtnBuy", [self] {
        if (self) self->PurchaseClick();
    });
}

void VibeThemePackDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // The data may arrive as a shared pointer, which is then shared with the opener, or as a plain
    // value, which is copied. The pointer form of any_cast yields null on another type instead of
    // throwing, so an empty any, a foreign type and a null shared pointer all end in the fallback
    // below.
    if (const auto* shared = std::any_cast<std::shared_ptr<VibeThemePackDialogData>>(&userData);
        shared && *shared)
        openData = *shared;
    else if (const auto* value = std::any_cast<VibeThemePackDialogData>(&userData))
        openData = std::make_shared<VibeThemePackDialogData>(*value);
    else {
        // No open data: the offer of the current phase, as the home entry opens it.
        openData = std::make_shared<VibeThemePackDialogData>();
        openData->shopId = VibeThemeManager::Instance().GetId();
        openData->sourceType = 5;
        openData->themePos = VibeThemeManager::Instance().GetPos();
        Engine::Log::Warning("VibeThemePackDialog: opened without its data; the current phase is shown");
    }
    // Loaded at the first opening and kept for later ones. The sprites follow the order of
    // BackgroundPaths, so one position indexes both lists.
    if (backgroundSprites.empty())
        for (const std::string& path : BackgroundPaths())
            backgroundSprites.push_back(ThemeSprites::Picture(path));
    shopRow = TileThemeServices::Get().ShopRow(openData->shopId);
    // Removes the reward cells of an earlier opening, which would otherwise stay in front of the
    // new ones.
    ThemeUi::DestroyAllChildren(listTrans);
    // Without a row there is nothing to price or sell, so the dialog closes before any text is
    // set. PurchaseClick also tests the row and does nothing when it is null.
    if (!shopRow) {
        Engine::Log::Error(
            Engine::Str("VibeThemePackDialog: no shop row ", openData->shopId, "; the offer closes"));
        Close(true);
        return;
    }
    const ThemePriceTexts prices = TileThemeServices::Get().Prices(*shopRow);
    if (priceTxt) priceTxt->SetText(prices.price);
    if (originPriceTxt) originPriceTxt->SetText(prices.originPrice);
    for (const RewardItem& reward : ThemeUi::Rewards(shopRow->Reward()))
        ThemeUi::AddRewardCell(rewardItem, listTrans, reward);
    ShowCountdown();
    if (offTxt) offTxt->SetText(LocalizedPattern::Discount(shopRow->DiscountStringPopup()));
    const int pos = openData->themePos;
    // Both lists must cover the position before either picture changes, so the close button and
    // background never come from different looks. With four backgrounds but three close sprites,
    // position 3 only logs the warning.
    if (pos >= 0 && pos < static_cast<int>(closeSprite.size()) &&
        pos < static_cast<int>(backgroundSprites.size())) {
        ThemeUi::SetSprite(closeImg, closeSprite[static_cast<size_t>(pos)]);
        ThemeUi::SetSprite(bgImg, backgroundSprites[static_cast<size_t>(pos)],
                           BackgroundPaths()[static_cast<size_t>(pos)]);
    } else {
        Engine::Log::Warning(Engine::Str("VibeThemePackDialog: theme position ", pos, " has no look"));
    }
    refreshTimer = 0.0f;
}

void VibeThemePackDialog::ShowCountdown() {
    // The dictionary trims its values, so the label's trailing space is put back here.
    if (endlineTxt)
        endlineTxt->SetText(ThemeUi::Localized("30632") + " " + VibeThemeManager::Instance().leftTime());
}

void VibeThemePackDialog::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    BaseDialog::OnUpdate(elapseSeconds, realElapseSeconds);
    refreshTimer += elapseSeconds;
    // The timer restarts from zero and drops the excess. With frames of 0.4 seconds the label is
    // redrawn on the third frame, at 1.2, and a single long frame still causes one redraw.
    if (refreshTimer < 1.0f) return;
    refreshTimer = 0.0f;
    ShowCountdown();
}

void VibeThemePackDialog::PurchaseClick() {
    if (!shopRow) return;
    Engine::Ref<VibeThemePackDialog> self(this);
    const std::string productId = shopRow->PurchaseId();
    TileThemeServices::Get().BuyProduct(
        *shopRow, openData ? openData->sourceType : 5,
        [self, productId] {
            if (self) self->OnPurchaseSuccess(productId);
        },
        [] {});
}

void VibeThemePackDialog::OnPurchaseSuccess(const std::string&) {
    // Takes the id before Close, so the record made afterwards doesn't depend on what closing does
    // to the row.
    const int shopId = shopRow ? shopRow->Id() : 0;
    Close(true);
    // The grant has opened the phase, from the row.
    TileThemeServices::Get().RecordPurchase(shopId);
}

void VibeThemePackDialog::OnCloseClick() {
    Close(true);
}

void VibeThemePackDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // Runs last, after the base class has finished closing, and is skipped on shutdown, when the
    // opener's follow-up step isn't wanted.
    if (openData && openData->closeAction && !isShutdown) openData->closeAction();
}

}  // namespace DrelkGame

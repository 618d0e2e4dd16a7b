/*
 * Runs a two-option purchase dialog, from its template look-ups to the dialogs that follow it.
 * Awake collects the widgets; OnOpen settles the open data, reads both shop rows and then fills in
 * prices, rewards and the pack's look. Those steps share openData and the two row pointers, so
 * OnOpen checks the rows before it calls them. A click on either option goes through Buy, which
 * hands two callbacks to the purchase service: one closes this dialog and records the purchase,
 * the other opens the reward dialog.
 */
#include "themes/BackgroundPackDialog.h"

#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "player/item/RewardItem.h"
#include "player/tables/DRShop.h"
#include "shell/ui/UIExtension.h"
#include "themes/ThemeSprites.h"
#include "themes/ThemeUi.h"
#include "themes/TileThemeDialogParams.h"
#include "themes/TileThemeManager.h"
#include "themes/TileThemeRewardData.h"
#include "themes/TileThemeServices.h"

namespace DrelkGame {

namespace {

template <class T>
bool Has(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

// The flow goes on through a nested callback: closing the reward dialog opens the theme dialog
// with tab 1 and position 0. The lambda captures nothing, so it needs nothing from the pack
// dialog, which may be gone by then.
void OpenReward(int backgroundId) {
    auto data = std::make_shared<TileThemeRewardData>();
    data->rewardKind = TileThemeRewardKind::Background;
    data->backgroundId = backgroundId;
    data->closeCallback = [] {
        TileThemeDialogParams params;
        params.tab = 1;
        params.bgPos = 0;
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TileThemeDialog, params, true, false);
    };
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TileThemeRewardDialog, data, true, false);
}

}  // namespace

void BackgroundPackDialog::Reflect(Engine::FieldVisitor& v) {
    BaseDialog::Reflect(v);
    v.Field("bgSprite", bgSprite);
    v.Field("rewardAddSp", rewardAddSp);
    v.Field("titleOutlineColors", titleOutlineColors);
    v.Field("rewardTxtColors", rewardTxtColors);
}

void BackgroundPackDialog::Awake() {
    BaseDialog::Awake();
    Engine::Transform* t = transform();
    bg = ThemeUi::Get<Engine::Image>(t, "Panel/Bg");
    tile = ThemeUi::Get<Engine::Text>(t, "Panel/Title");
    ThemeUi::LocalizeLabels(t, {{"Panel/Title", "39506"}});
    rewardbgImg = ThemeUi::Get<Engine::Image>(t, "Panel/Left/Picture");
    rewardbgImg1 = ThemeUi::Get<Engine::Image>(t, "Panel/Right/Picture");
    rewardIcon = ThemeUi::Get<Engine::Image>(t, "Panel/Right/Featured/Icon");
    rewardAddIcon = ThemeUi::Get<Engine::Image>(t, "Panel/Right/Featured/Plus");
    priceTxt = ThemeUi::Get<Engine::Text>(t, "Panel/Left/BtnBuy/Price");
    originPriceTxt = ThemeUi::Get<Engine::Text>(t, "Panel/Left/OriginPrice");
    priceTxt1 = ThemeUi::Get<Engine::Text>(t, "Panel/Right/BtnBuy/Price");
    originPriceTxt1 = ThemeUi::Get<Engine::Text>(t, "Panel/Right/OriginPrice");
    rewardTxt = ThemeUi::Get<Engine::Text>(t, "Panel/Right/Featured/Amount");
    rewardItem = ThemeUi::Find(t, "Panel/RewardItem");
    // This object is the template ShowRewards hands to AddRewardCell, so it is hidden itself.
    if (rewardItem) rewardItem->SetActive(false);
    if (Engine::GameObject* go = ThemeUi::Find(t, "Panel/Left/List")) leftList = go->transform();
    if (Engine::GameObject* go = ThemeUi::Find(t, "Panel/Right/List")) rightList = go->transform();
    // Cleared first so a second call cannot append to it. The order matters, as the result of
    // LookIndex picks the title position from this list.
    posList.clear();
    for (const char* path : {"Panel/TitlePos0", "Panel/TitlePos1"})
        if (Engine::GameObject* go = ThemeUi::Find(t, path)) posList.push_back(go->transform());
    Engine::Ref<BackgroundPackDialog> self(this);
    ThemeUi::OnClick(t, "Panel/Left/BtnBuy", [self] {
        if (self) self->OnPurchaseLeftClick();
    });
    ThemeUi::OnClick(t, "Panel/Right/BtnBuy", [self] {
        if (self) self->OnPurchaseRightClick();
    });
    ThemeUi::OnClick(t, "Panel/BtnClose", [self] {
        if (self) self->OnCloseClick();
    });
}

// A pack index counts only when all five lists have an entry for it: index 1, with two entries in
// four lists and one in the fifth, falls back to 0. The fallback itself is not checked against the
// lists, so callers test it again with Has before they read.
int BackgroundPackDialog::LookIndex() const {
    const int index = openData ? openData->packIndex : 0;
    if (Has(bgSprite, index) && Has(rewardAddSp, index) && Has(titleOutlineColors, index) &&
        Has(rewardTxtColors, index) && Has(posList, index))
        return index;
    Engine::Log::Warning(
        Engine::Str("BackgroundPackDialog: pack index ", index, " has no look; the first is used"));
    return 0;
}

// Takes the open data in three forms: a non-null shared pointer is kept, and so shared with the
// caller; a plain value is copied; anything else, a null pointer included, gives the defaults with
// shop ids 33 and 34.
void BackgroundPackDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    if (const auto* shared = std::any_cast<std::shared_ptr<BackgroundPackDialogData>>(&userData);
        shared && *shared)
        openData = *shared;
    else if (const auto* value = std::any_cast<BackgroundPackDialogData>(&userData))
        openData = std::make_shared<BackgroundPackDialogData>(*value);
    else
        openData = std::make_shared<BackgroundPackDialogData>();
    const TileThemeServices& services = TileThemeServices::Get();
    leftShopRow = services.ShopRow(openData->leftShopId);
    rightShopRow = services.ShopRow(openData->rightShopId);
    Engine::Ref<BackgroundPackDialog> self(this);
    // The title moves to its position only after TitleDelay, so the Ref is tested in case the
    // dialog is gone by then.
    Invoke(
        [self] {
            if (!self || !self->tile) return;
            const int look = self->LookIndex();
            if (Has(self->posList, look))
                self->tile->transform()->SetPosition(self->posList[look]->position());
        },
        TitleDelay);
    // The steps below dereference both rows, so this check has to come first. With both missing,
    // the message names the left id.
    if (!leftShopRow || !rightShopRow) {
        Engine::Log::Error(Engine::Str("BackgroundPackDialog: shop row ",
                                       leftShopRow ? openData->rightShopId : openData->leftShopId,
                                       " is missing; the pack closes"));
        Close(true);
        return;
    }
    ThemeUi::DestroyAllChildren(rightList);
    ThemeUi::DestroyAllChildren(leftList);
    ShowPrices(*leftShopRow, priceTxt, originPriceTxt);
    ShowPrices(*rightShopRow, priceTxt1, originPriceTxt1);
    ShowRewards();
    ShowLook();
}

void BackgroundPackDialog::ShowPrices(const DRShop& row, Engine::Text* price, Engine::Text* originPrice) {
    const ThemePriceTexts texts = TileThemeServices::Get().Prices(row);
    if (price) price->SetText(texts.price);
    if (originPrice) originPrice->SetText(texts.originPrice);
}

// The left list gets a cell for every reward. On the right the first reward fills the featured
// icon and amount, and the cells start at the second: four rewards give one featured and three
// cells. With none, the featured widgets keep what they had.
void BackgroundPackDialog::ShowRewards() {
    for (const RewardItem& reward : ThemeUi::Rewards(leftShopRow->Reward()))
        ThemeUi::AddRewardCell(rewardItem, leftList, reward);
    const std::vector<RewardItem> right = ThemeUi::Rewards(rightShopRow->Reward());
    for (size_t i = 1; i < right.size(); ++i) ThemeUi::AddRewardCell(rewardItem, rightList, right[i]);
    if (right.empty()) {
        Engine::Log::Warning(
            Engine::Str("BackgroundPackDialog: shop row ", rightShopRow->Id(), " has no rewards"));
        return;
    }
    ThemeUi::SetSprite(rewardIcon, ThemeUi::RewardIcon(right[0]));
    if (rewardTxt) rewardTxt->SetText(right[0].RewardString());
}

void BackgroundPackDialog::ShowLook() {
    const int look = LookIndex();
    if (Has(bgSprite, look)) ThemeUi::SetSprite(bg, bgSprite[look]);
    if (Has(rewardAddSp, look)) ThemeUi::SetSprite(rewardAddIcon, rewardAddSp[look]);
    // Taken from the pack index itself, not from `look`: pack 1 shows background 7 on both sides,
    // whichever look was chosen.
    const int pictureId = openData->packIndex + 6;
    for (Engine::Image* image : {rewardbgImg, rewardbgImg1})
        ThemeUi::SetSprite(image, ThemeSprites::Background(pictureId),
                           ThemeSprites::BackgroundPath(pictureId));
    if (tile && Has(titleOutlineColors, look))
        if (auto* outline = tile->GetComponent<Engine::Outline>())
            outline->SetEffectColor(titleOutlineColors[look]);
    if (rewardTxt && Has(rewardTxtColors, look))
        if (auto* outline = rewardTxt->GetComponent<Engine::Outline>())
            outline->SetEffectColor(rewardTxtColors[look]);
}

void BackgroundPackDialog::OnPurchaseLeftClick() {
    Buy(leftShopRow);
}

void BackgroundPackDialog::OnPurchaseRightClick() {
    Buy(rightShopRow);
}

void BackgroundPackDialog::Buy(const DRShop* row) {
    if (!row || !openData) return;
    UIExtension::CloseUIForm(UIExtension::UI(), UIFormType::TileThemeDialog);
    Engine::Ref<BackgroundPackDialog> self(this);
    // The ids are copied by value, so the callbacks do not read the row or openData when they run.
    const int shopId = row->Id();
    const int backgroundId = openData->backgroundId;
    // The grant itself unlocks the pack's background from the row, in its save.
    auto granted = [self, shopId] {
        if (self) self->Close(true);
        // Outside the test on `self`: the purchase is recorded even when the dialog is already
        // gone.
        TileThemeServices::Get().RecordPurchase(shopId);
    };
    auto successClosed = [backgroundId] { OpenReward(backgroundId); };
    TileThemeServices::Get().BuyProduct(*row, openData->sourceType, std::move(granted),
                                        std::move(successClosed));
}

void BackgroundPackDialog::OnCloseClick() {
    Close(true);
}

void BackgroundPackDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // Runs after the base class's own close, and not at all on a shutdown.
    if (openData && openData->closeAction && !isShutdown) openData->closeAction();
}

}  // namespace DrelkGame

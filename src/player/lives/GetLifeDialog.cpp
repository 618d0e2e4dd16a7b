/*
 * Shows the player's lives together with the ways to get more: a diamond refill, a rewarded ad and
 * a shop offer. Awake fills in the words and binds the buttons once, while OnOpen takes the
 * caller's actions, subscribes to the life, countdown and shop events and draws the first state. A
 * click changes the user record or EnergyCDManager and does not touch the widgets; the redraw
 * comes through those events into UpdateContent. Object paths are looked up at each use, and a
 * missing object leaves its part of the dialog out.
 */
#include "player/lives/GetLifeDialog.h"

#include <algorithm>
#include <utility>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/lives/EnergyCDManager.h"
#include "player/lives/ILiveAndDiamondBar.h"
#include "player/lives/IRewardFlights.h"
#include "player/lives/IRewardedAds.h"
#include "player/lives/LivesPurchaseRecord.h"
#include "player/model/IShopState.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRShop.h"
#include "shell/constant/Constant.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

// Without a localization component the key itself becomes the visible text, so a label is never
// left blank for that reason.
std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

// Lives up to the cap; never fewer than now (an ad answer may come when lives are already full).
void FillLives(UserProxy& user) {
    user.AddLive(std::max(0, UserModel::MAX_LIVE_POINT() - user.Model().LiveCount));
}

}  // namespace

void GetLifeDialog::Reflect(Engine::FieldVisitor& v) {
    v.Field("lifeText", lifeText);
    v.Field("lifeImg", lifeImg);
    v.Field("normalLiveSprite", normalLiveSprite);
    v.Field("NoConsumeSprite", NoConsumeSprite);
    v.Field("cdObj", cdObj);
    v.Field("cdText", cdText);
    v.Field("descText", descText);
    v.Field("DiamondText", DiamondText);
    v.Field("refillButton", refillButton);
    v.Field("adButton", adButton);
    v.Field("playButton", playButton);
    v.Field("closeButton", closeButton);
    v.Field("DiamondIcon", DiamondIcon);
    v.Field("valueArea", valueArea);
    v.Field("DiamondCurrentCell", DiamondCurrentCell);
    v.Field("adHintAdd1Life", adHintAdd1Life);
    v.Field("adHint15Min", adHint15Min);
    v.Field("panel", panel);
    v.Field("adSliverCoin", adSliverCoin);
    v.Field("addSliverCoinAnim", addSliverCoinAnim);
    v.Field("adFull", adFull);
    v.Field("shopItemCell", shopItemCell);
}

// An empty path yields null without a search, so an unset field behaves like an object that is
// missing. Callers have to check the result.
Engine::GameObject* GetLifeDialog::Find(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

Engine::Text* GetLifeDialog::TextAt(const std::string& path) const {
    Engine::GameObject* go = Find(path);
    return go ? go->GetComponent<Engine::Text>() : nullptr;
}

void GetLifeDialog::SetActive(const std::string& path, bool active) const {
    if (Engine::GameObject* go = Find(path)) go->SetActive(active);
}

void GetLifeDialog::Awake() {
    BaseDialog::Awake();
    // The template's words, from the dictionary when there is one.
    if (Framework::Components::Get<Framework::LocalizationComponent>())
        for (const auto& [path, key] : {std::pair{"Panel/Title", "35014"},
                                        {"Panel/BtnRefill/Hint", "35151"},
                                        {"Panel/BtnAd/HintAdd1Life", "35152"},
                                        {"Panel/BtnAd/Hint15Min", "35153"},
                                        {"Panel/BtnAd/Full", "10017"},
                                        {"Panel/BtnPlay/Text", "10278"}})
            if (Engine::Text* text = TextAt(path)) text->SetText(Localized(key));
    // A missing object is only reported here; the later uses check for null, so the dialog still
    // opens without that part.
    for (const std::string* path : {&lifeText, &lifeImg, &cdObj, &cdText, &descText, &DiamondText,
                                    &refillButton, &adButton, &playButton, &panel})
        if (!Find(*path)) Log::Warning(Str("GetLifeDialog: no object '", *path, "' in the dialog"));
    // The offer cell's own code comes with the shop; until then the dialog gives it one.
    if (Engine::GameObject* offer = Find(shopItemCell))
        if (IShopState* shop = IShopState::Current()) shop->PrepareOfferCell(*offer);
    // Resolved once, because UpdateContent picks one of the two on each redraw.
    m_NormalSprite = Engine::UIAssetResolver::ResolveSprite(normalLiveSprite);
    m_NoConsumeSprite = Engine::UIAssetResolver::ResolveSprite(NoConsumeSprite);
    Engine::Ref<GetLifeDialog> self(this);
    // Binding belongs in Awake rather than OnOpen: a dialog that is opened again would otherwise
    // gain a second handler per button, and one click would run twice. The reference is tested at
    // click time, so a handler that outlives the dialog does nothing.
    auto bind = [&](const std::string& path, void (GetLifeDialog::*handler)()) {
        Engine::GameObject* go = Find(path);
        if (auto* button = go ? go->GetComponent<Engine::Button>() : nullptr)
            button->onClick().Add([self, handler] {
                if (self) (self.get()->*handler)();
            });
    };
    bind(closeButton, &GetLifeDialog::OnCloseClick);
    bind(playButton, &GetLifeDialog::OnPlayClick);
    bind(refillButton, &GetLifeDialog::OnRefillClick);
    bind(adButton, &GetLifeDialog::OnAdClick);
}

bool GetLifeDialog::HomePageOpen() {
    return UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI) != nullptr;
}

void GetLifeDialog::OnOpen(const std::any& userData) {
    // Three forms are accepted: a shared Data is used as it is, a plain Data is copied into a new
    // one, and anything else gives an empty Data. After this block `data` is not null unless the
    // caller passed a null pointer, which is why the click handlers still test it.
    if (const auto* shared = std::any_cast<std::shared_ptr<Data>>(&userData)) {
        data = *shared;
    } else if (const auto* value = std::any_cast<Data>(&userData)) {
        data = std::make_shared<Data>(*value);
    } else {
        data = std::make_shared<Data>();
        if (userData.has_value())
            Log::Warning("GetLifeDialog: opened without its data; close and play do nothing more");
    }
    BaseDialog::OnOpen(userData);
    Engine::Ref<GetLifeDialog> self(this);
    auto handler = [self](const char* key, void (GetLifeDialog::*method)(const EventArgs&)) {
        return EventDelegate(self.get(), key, [self, method](const EventArgs& a) {
            if (self) (self.get()->*method)(a);
        });
    };
    AddEventListener(Constant::Event::UserDataLiveChangeNotify,
                     handler("UpdateLiveValue", &GetLifeDialog::UpdateLiveValue), "UpdateLiveValue");
    AddEventListener(Constant::Event::LiveCountDownTypeChangeNotify,
                     handler("UpdateLiveCDType", &GetLifeDialog::UpdateLiveCDType), "UpdateLiveCDType");
    // Shop changes run the same full redraw as a change of countdown type, under a key of their
    // own, so that a lives purchase can take the offer away while the dialog is open.
    AddEventListener(Constant::Event::UpdateShopInfo,
                     handler("UpdateShopInfo", &GetLifeDialog::UpdateLiveCDType), "UpdateShopInfo");
    DiamondNeedAmount = DiamondPrice;
    // The dialog's own currency bar stays hidden until Highlight knows whether the home page can
    // show its cells instead.
    SetActive(valueArea, false);
    UpdateContent();
    IShopState* shop = IShopState::Current();
    const bool silverTip = shop && shop->ShowAdRewardSliverTip();
    // Exactly one of the two is shown; without a shop state it is adFull.
    SetActive(adSliverCoin, silverTip);
    SetActive(adFull, !silverTip);
    RefreshShopItemCell();
    StartCoroutine(Highlight());
}

void GetLifeDialog::BeforeScaleAnimation(const std::any&) {
    const float ratio = Engine::Screen::height() > 0 ? static_cast<float>(Engine::Screen::width()) /
                                                           static_cast<float>(Engine::Screen::height())
                                                     : 0.0f;
    // Narrow screens keep full size, others shrink to 0.9. For example, 1080x2400 gives 0.45 and
    // scale 1, while 1536x2048 gives 0.75 and scale 0.9. Exactly 1080x1920 gives 0.5625, which is
    // not below the limit, so it shrinks as well. A height of 0 counts as ratio 0 and keeps full
    // size.
    const float scale = ratio < 0.5625f ? 1.0f : 0.9f;
    DlgScale = scale;
    Engine::GameObject* offer = Find(shopItemCell);
    if (offer) offer->transform()->SetLocalScale({scale, scale, scale});
    // Placed by the offer's visibility as the last opening left it; the open decides it anew after.
    if (Engine::GameObject* body = Find(panel))
        if (Engine::RectTransform* rect = body->rectTransform())
            rect->SetAnchoredPosition({0.0f, offer && offer->activeInHierarchy() ? OfferPanelOffset : 0.0f});
}

Engine::Coroutine GetLifeDialog::Highlight() {
    co_await Engine::EndOfFrame();
    // The home page lifts its own life and diamond cells above the dialog; without it the dialog
    // shows its own currency bar.
    if (auto* bar = HomeBar())
        bar->HighlightLiveAndDiamondBar(Depth() + 1);
    else
        SetActive(valueArea, true);
}

ILiveAndDiamondBar* GetLifeDialog::HomeBar() {
    // Null both when the home page is not open and when the open form does not offer this
    // interface; Highlight treats the two alike and falls back to the dialog's own bar.
    return dynamic_cast<ILiveAndDiamondBar*>(
        UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI));
}

const DRShop* GetLifeDialog::LivesOfferRow() {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* shop = tables ? tables->GetDataTable<DRShop>() : nullptr;
    // Null when the table component, the shop table or a matching row is missing, which makes
    // RefreshShopItemCell hide the offer.
    return shop ? shop->GetDataRow([](const DRShop& row) { return row.Type() == 1 && row.LimitCount() == 0; })
                : nullptr;
}

void GetLifeDialog::RefreshShopItemCell() {
    Engine::GameObject* offer = Find(shopItemCell);
    if (!offer) return;
    // A lives purchase made today hides the offer whatever the table holds. The shop is still
    // called afterwards, with a null row, so RefreshOfferCell has to accept null.
    const DRShop* row = LivesPurchaseRecord::HasBoughtLivesToday() ? nullptr : LivesOfferRow();
    offer->SetActive(row != nullptr);
    if (IShopState* shop = IShopState::Current()) shop->RefreshOfferCell(*offer, row);
}

void GetLifeDialog::SetPanelHeight(float height) const {
    Engine::GameObject* body = Find(panel);
    Engine::RectTransform* rect = body ? body->rectTransform() : nullptr;
    // Only the height changes; the width is read back and written unchanged.
    if (rect) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

void GetLifeDialog::UpdateContent() {
    RefreshShopItemCell();
    if (Engine::Text* price = TextAt(DiamondText)) price->SetText(std::to_string(DiamondNeedAmount));
    auto user = ProxyManager::userProxy();
    // Without a user record the count reads 0, so outside an unlimited period the dialog shows the
    // not-full state.
    const int32_t lives = user ? user->Model().LiveCount : 0;
    Engine::GameObject* picture = Find(lifeImg);
    Engine::Image* image = picture ? picture->GetComponent<Engine::Image>() : nullptr;
    Engine::Text* description = TextAt(descText);
    Engine::Text* count = TextAt(lifeText);
    // The unlimited period is tested before the count because both can hold at once: with 2 lives
    // left during such a period the player sees the countdown and the play button, not the refill
    // and ad buttons. Any state may follow any other while the dialog is open, so each branch sets
    // the panel height, picture, countdown, count and all three buttons itself. A widget switched
    // in one branch only would keep its old look after the next event.
    if (EnergyCDManager::Instance().IsInNoConsumeStatus()) {
        SetPanelHeight(PanelHeightCountdown);
        if (image) image->SetSprite(m_NoConsumeSprite);
        SetActive(cdObj, true);
        if (description) description->SetText(Localized(TextNoConsume));
        SetActive(lifeText, false);
        SetActive(refillButton, false);
        SetActive(adButton, false);
        SetActive(playButton, true);
    } else if (lives < UserModel::MAX_LIVE_POINT()) {
        SetPanelHeight(PanelHeightCountdown);
        if (image) image->SetSprite(m_NormalSprite);
        // An active cdObj is also what lets OnUpdate write the countdown text.
        SetActive(cdObj, true);
        if (description) description->SetText(Localized(TextNotFull));
        SetActive(lifeText, true);
        if (count) count->SetText(std::to_string(lives));
        SetActive(refillButton, true);
        SetActive(adButton, true);
        SetActive(playButton, false);
        // The two ad hints are set in this branch alone, since the other two hide the ad button.
        SetActive(adHint15Min, false);
        SetActive(adHintAdd1Life, true);
    } else {
        SetPanelHeight(PanelHeightFull);
        if (image) image->SetSprite(m_NormalSprite);
        SetActive(cdObj, false);
        if (description) description->SetText(Localized(TextFull));
        SetActive(lifeText, true);
        if (count) count->SetText(std::to_string(lives));
        SetActive(refillButton, false);
        SetActive(adButton, false);
        SetActive(playButton, true);
    }
}

void GetLifeDialog::UpdateLiveValue(const EventArgs&) {
    UpdateContent();
}

void GetLifeDialog::UpdateLiveCDType(const EventArgs&) {
    UpdateContent();
}

void GetLifeDialog::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    BaseDialog::OnUpdate(elapseSeconds, realElapseSeconds);
    updateCDTime += elapseSeconds;
    // The text is rewritten once per RefreshPeriod instead of every frame. Dropping the overshoot
    // when the timer returns to 0 causes no drift, because the time shown is read from
    // EnergyCDManager and not counted here.
    if (updateCDTime < RefreshPeriod) return;
    Engine::GameObject* countdown = Find(cdObj);
    if (countdown && countdown->activeInHierarchy())
        if (Engine::Text* text = TextAt(cdText)) text->SetText(EnergyCDManager::Instance().CountDown());
    updateCDTime = 0.0f;
}

void GetLifeDialog::OnCloseClick() {
    // Kept: closing may hand the form back before the action runs.
    std::shared_ptr<Data> opened = data;
    Close(true);
    if (opened && opened->CloseAction) opened->CloseAction();
}

void GetLifeDialog::OnPlayClick() {
    // Held for the same reason as in OnCloseClick; the action runs after Close, so it must not
    // count on the dialog still being open.
    std::shared_ptr<Data> opened = data;
    Close(true);
    if (opened && opened->PlayAction) opened->PlayAction();
}

void GetLifeDialog::OnRefillClick() {
    auto user = ProxyManager::userProxy();
    if (!user) return;
    // Too few diamonds leads to the shop and starts no flight, so nothing is charged on this path.
    if (user->Model().DiamondCount < DiamondPrice) {
        if (IShopState* shop = IShopState::Current()) shop->OpenShop(2);
        return;
    }
    // One flight at a time: each landing calls Refill, so a second click during the flight would
    // otherwise charge DiamondPrice twice.
    if (ShowingAnimation) return;
    Engine::Ref<GetLifeDialog> self(this);
    // Payment and lives both wait for the landing. If the dialog is gone by then, Refill does not
    // run and neither the diamonds nor the lives change.
    showDiamondAnimation([self] {
        if (self) self->Refill();
    });
}

void GetLifeDialog::showDiamondAnimation(std::function<void()> completion) {
    ShowingAnimation = true;
    Engine::GameObject* from = nullptr;
    // The flight starts from the home page's diamond icon when that page is open and has one, else
    // from the icon in the dialog's own currency cell.
    if (UGuiForm* home = UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI))
        if (Engine::Transform* icon = home->transform()->Find(HomeDiamondIcon)) from = icon->gameObject();
    if (!from)
        if (Engine::GameObject* cell = Find(DiamondCurrentCell))
            if (Engine::Transform* icon = cell->transform()->Find("Diamond")) from = icon->gameObject();
    Engine::Ref<GetLifeDialog> self(this);
    // The flag is cleared before the completion runs, so a Refill that gives up on a low balance
    // still leaves the button usable. The completion is called even when the dialog is gone and
    // has to check that for itself.
    auto landed = [self, completion] {
        if (self) self->ShowingAnimation = false;
        if (completion) completion();
    };
    IRewardFlights* flights = IRewardFlights::Current();
    Engine::GameObject* to = Find(DiamondIcon);
    // A true result means the flight will call `landed` later. On false it is called below
    // instead, so ShowDiamond must not also call it then, or the completion would run twice.
    if (flights && from && to && flights->ShowDiamond(from, to, true, landed, true, -2.0f)) return;
    // No flight layer (or nothing to fly between): the diamonds land at once.
    landed();
}

void GetLifeDialog::Refill() {
    auto user = ProxyManager::userProxy();
    // The balance may have changed while the diamonds flew.
    if (!user || user->Model().DiamondCount < DiamondPrice) {
        Log::Warning("GetLifeDialog: not enough diamonds left for the refill when the flight landed");
        return;
    }
    user->AddDiamond(-DiamondPrice, true);
    GameEventTracker::TrackDiamondUse("free_lives_gain", DiamondPrice);
    // Lives are filled before the unlimited period starts. Once the change event at the cap has
    // ended the refill countdown, StartLifeNotConsumeCountDown has no remainder to store and
    // deletes an older one. In the other order that remainder would be saved and picked up again
    // after the period. If a period is already running, its time is extended.
    FillLives(*user);
    EnergyCDManager::Instance().StartLifeNotConsumeCountDown(NoConsumeSecondsAfterRefill);
}

void GetLifeDialog::OnAdClick() {
    IRewardedAds* ads = IRewardedAds::Current();
    if (!ads) {
        // Ads refused by consent (the ad manager never starts): the player hears there is no video.
        Log::Warning(Str("GetLifeDialog: no ad manager to show a rewarded ad for \"", AdPlacement, "\""));
        if (toast) toast(Localized(NoAdText));
        return;
    }
    Engine::Ref<GetLifeDialog> self(this);
    // Nothing is granted at the click; lives come only through the reward callback. Its arguments
    // are ignored, so what the player gets is decided in OnAdRewarded.
    ads->ShowRewardedAD(
        AdPlacement,
        [self](const std::string&, const Services::AdReward&) {
            if (self) self->OnAdRewarded();
        },
        true);
}

void GetLifeDialog::OnAdRewarded() {
    auto user = ProxyManager::userProxy();
    if (!user) return;
    FillLives(*user);
    // Gives a full interval only if the refill countdown is still running. After the change event
    // at the cap has ended it, or during an unlimited period, this call does nothing.
    EnergyCDManager::Instance().ResetNoFullCountDown();
    IShopState* shop = IShopState::Current();
    // Asked again rather than remembered from OnOpen, as the shop's answer may have changed while
    // the ad played.
    if (shop && shop->ShowAdRewardSliverTip())
        if (IRewardFlights* flights = IRewardFlights::Current())
            flights->ShowSliverCoinGain(Find(addSliverCoinAnim), 2);
}

void GetLifeDialog::OnClose(bool isShutdown, const std::any& userData) {
    // Undoes the lift made by Highlight. On shutdown the home page is not looked up at all.
    if (auto* bar = isShutdown ? nullptr : HomeBar()) bar->RemoveHighlightOfLiveAndDiamondBar();
    // OnOpen subscribes anew each time, so listeners left here would redraw a closed dialog and
    // pile up with every opening.
    RemoveAllEventListeners();
    BaseDialog::OnClose(isShutdown, userData);
}

}  // namespace DrelkGame

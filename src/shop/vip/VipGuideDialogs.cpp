/*
 * Runs the club's three guides, each a thin dialog that finds or loads its panel in Awake and
 * hands it the user data in OnOpen. The panel fills its texts from the tier's reward entry and
 * shrinks its bubble to nothing; AfterScaleAnimation then lets the bubble grow. The silver and
 * gold panels pay a one-tap gift, while the Diamond classes sell the crown tier through
 * IAPManager. Buttons reach their panel through a Ref that is tested before each use.
 */
#include "shop/vip/VipGuideDialogs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "framework/setting/SaveScope.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/IAPManager.h"
#include "shop/vip/GlobalVipDataManager.h"
#include "shop/vip/VipLinks.h"
#include "shop/vip/VipPanelHost.h"
#include "shop/vip/VipUi.h"
#include "story/StoryLineManager.h"
#include "tracking/GameEventTracker.h"
#include "ui/effects/TrailPlayUI.h"
#include "ui/input/PageView.h"

namespace DrelkGame {

namespace {
constexpr const char* kBenefitBtn = "RightArea/benefitBtn";
constexpr int kPreviewLuxury = 1;

// Gives 0 when there is no player, which ResetPageOnClose treats as an early chapter.
int ChapterPosition() {
    auto user = ProxyManager::userProxy();
    return user ? StoryLineManager::GetChapterIndex(user->Model().ChapterID) : 0;
}

std::shared_ptr<VipGuideData> GuideData(const std::any& userData) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. Only a
    // std::any holding exactly this shared_ptr type is accepted; a raw pointer or an empty any
    // gives null, so users of the result test it first.
    const auto* d = std::any_cast<std::shared_ptr<VipGuideData>>(&userData);
    return d ? *d : nullptr;
}

void ScaleBubble(Engine::Transform* root, const char* path) {
    if (Engine::GameObject* b = VipUi::Obj(root, path)) {
        // Starting again from zero lets the growth play in full whatever scale the bubble had.
        // Only x and y shrink; z stays 1.
        b->transform()->SetLocalScale({0, 0, 1});
        Engine::Tweens::Scale(b->transform(), 1.0f, 0.3f);
    }
}

void HideBubble(Engine::Transform* root, const char* path) {
    // Hides by scale and not by deactivating, because ScaleBubble changes nothing but the scale
    // and could not bring back an inactive object.
    if (Engine::GameObject* b = VipUi::Obj(root, path)) b->transform()->SetLocalScale({0, 0, 1});
}

// The gift is paid at the tap; the flight to the home page's club button only shows it.
void FlyGift(bool crystal, Engine::GameObject* from) {
    auto* main = UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI);
    Engine::Transform* to = main ? main->transform()->Find(kBenefitBtn) : nullptr;
    TrailPlayUI* trail = TrailPlayUI::Instance();
    // Without the main page, its button, the icon or the trail player there is simply no flight.
    if (!to || !from || !trail) return;
    if (crystal)
        trail->ShowCrystal(from, to->gameObject(), false, {}, true);
    else
        trail->ShowSliverCoin(from, to->gameObject(), false, {}, true);
}

void CloseWithOnClose(UIFormType form, const std::shared_ptr<VipGuideData>& data) {
    // The close is requested before the callback runs. Only the close buttons come through here:
    // collecting a gift or buying closes the form directly and does not run onClose.
    UIExtension::CloseUIForm(UIExtension::UI(), form);
    if (data && data->onClose) data->onClose();
}

// A template because each panel has its own OnClickCloseBtn and no shared base that declares it;
// the Ref keeps the concrete type.
template <class Panel>
void BindGuide(Panel* panel, Engine::Transform* root, const char* owner) {
    Engine::Ref<Panel> self(panel);
    VipUi::OnClick(
        root, "BtnClose",
        [self] {
            if (self) self->OnClickCloseBtn();
        },
        owner);
}
}  // namespace

// Silver guide.
void SliverVipGuidePanel::Awake() {
    BindGuide(this, transform(), "SliverVipGuidePanel");
    Engine::Ref<SliverVipGuidePanel> self(this);
    VipUi::OnClick(
        transform(), "Bubble/BtnCollect",
        [self] {
            if (self) self->ClickPlay();
        },
        "SliverVipGuidePanel");
}

void SliverVipGuidePanel::Open(const std::any& userData) {
    data = GuideData(userData);
    // The panel can be opened more than once, so each opening makes the gift collectable again.
    m_Collected = false;
    Engine::Transform* root = transform();
    const VipRewardEntry* sliver = GlobalVipDataManager::Instance().GetVipLevelData(VipLevel::Sliver);
    // Without a silver entry the texts and the bubble stay as they were, but the data is already
    // stored, so the close button still runs onClose.
    if (!sliver) return;
    VipUi::SetText(root, txtSliverLive, "+" + std::to_string(sliver->extraLives));
    VipUi::SetText(root, txtSliverMove, std::to_string(sliver->dailyFreeSlots));
    VipUi::FillRewardSlots(root, sliverRewardTrans, sliver->rewards);
    HideBubble(root, bubble);
    VipUi::SetText(root, std::string(sliverIcon) + "/Text",
                   std::to_string(GlobalVipDataManager::FIRST_FREE_SLIVER_COIN));
}

void SliverVipGuidePanel::DoBubbleScale() {
    ScaleBubble(transform(), bubble);
}

void SliverVipGuidePanel::ClickPlay() {
    if (m_Collected) return;
    // Set before anything is paid, so further taps during the closing animation add no second
    // gift.
    m_Collected = true;
    if (auto user = ProxyManager::userProxy())
        user->AddSliverCoin(GlobalVipDataManager::FIRST_FREE_SLIVER_COIN, true);
    // Started before the form is closed, while the gift icon is still there to fly from.
    FlyGift(false, VipUi::Obj(transform(), sliverIcon));
    UIExtension::CloseUIForm(UIExtension::UI(), UIFormType::SliverVipGuideDialog);
    GameEventTracker::TrackSilverGain("first", GlobalVipDataManager::FIRST_FREE_SLIVER_COIN);
}

void SliverVipGuidePanel::OnClickCloseBtn() {
    CloseWithOnClose(UIFormType::SliverVipGuideDialog, data);
}

// Gold benefits guide.
void GoldBenefitsGuidePanel::Awake() {
    BindGuide(this, transform(), "GoldBenefitsGuidePanel");
    Engine::Ref<GoldBenefitsGuidePanel> self(this);
    VipUi::OnClick(
        transform(), "Bubble/BtnCollect",
        [self] {
            if (self) self->ClickPlay();
        },
        "GoldBenefitsGuidePanel");
}

void GoldBenefitsGuidePanel::Open(const std::any& userData) {
    data = GuideData(userData);
    // Allows one collect per opening; the once-per-install rule is kept by
    // GoldBenefitsGuideDialog::OnOpen, not here.
    m_Collected = false;
    Engine::Transform* root = transform();
    const VipRewardEntry* gold = GlobalVipDataManager::Instance().GetVipLevelData(VipLevel::Gold);
    if (!gold) return;
    VipUi::SetText(root, txtCoinBonusRate, VipUi::Percent(gold->diamondBonusRate));
    VipUi::FillRewardSlots(root, goldRewardTrans, gold->rewards);
    HideBubble(root, bubble);
    // Despite its name, sliverIcon is the path of this panel's crystal gift, and its text shows
    // the crystal count.
    VipUi::SetText(root, std::string(sliverIcon) + "/Text",
                   std::to_string(GlobalVipDataManager::FIRST_FREE_CRYSTAL));
}

void GoldBenefitsGuidePanel::DoBubbleScale() {
    ScaleBubble(transform(), bubble);
}

void GoldBenefitsGuidePanel::ClickPlay() {
    // Same order as the silver guide: latch, pay, fly, close. The latch comes first so that a
    // double tap pays once.
    if (m_Collected) return;
    m_Collected = true;
    if (auto user = ProxyManager::userProxy())
        user->AddCrystal(GlobalVipDataManager::FIRST_FREE_CRYSTAL, true);
    FlyGift(true, VipUi::Obj(transform(), sliverIcon));
    UIExtension::CloseUIForm(UIExtension::UI(), UIFormType::GoldBenefitsGuideDialog);
    GameEventTracker::TrackCrystalGain("first", GlobalVipDataManager::FIRST_FREE_CRYSTAL);
}

void GoldBenefitsGuidePanel::OnClickCloseBtn() {
    CloseWithOnClose(UIFormType::GoldBenefitsGuideDialog, data);
}

// Crown guide.
void DiamondVipGuidePanel::Awake() {
    Engine::Transform* root = transform();
    BindGuide(this, root, "DiamondVipGuidePanel");
    Engine::Ref<DiamondVipGuidePanel> self(this);
    // The inner handler copies self and the method pointer because it is called long after Awake
    // has returned. The outer lambda may capture by reference, as it is only used within this
    // call.
    auto bind = [&](const char* path, void (DiamondVipGuidePanel::*method)()) {
        VipUi::OnClick(
            root, path,
            [self, method] {
                if (self) (self.get()->*method)();
            },
            "DiamondVipGuidePanel");
    };
    bind(btnBuy, &DiamondVipGuidePanel::OnBuyVipClick);
    bind("Bubble/BtnPreview", &DiamondVipGuidePanel::OnPreviewClick);
    bind("Bubble/AdQuestion", &DiamondVipGuidePanel::OnClickAdQuestion);
    bind(tipsMask, &DiamondVipGuidePanel::HideNoAdRewardTips);
    BindPageToggles();
    VipUi::OnClick(
        root, "Bubble/Links/Terms", [] { VipLinks::Open(VipLinks::Page::TermsOfUse); },
        "DiamondVipGuidePanel");
    VipUi::OnClick(
        root, "Bubble/Links/Subscription", [] { VipLinks::Open(VipLinks::Page::SubscriptionTerms); },
        "DiamondVipGuidePanel");
    VipUi::OnClick(
        root, "Bubble/Links/Privacy", [] { VipLinks::Open(VipLinks::Page::PrivacyPolicy); },
        "DiamondVipGuidePanel");
}

void DiamondVipGuidePanel::Open(const std::any& userData) {
    Engine::Transform* root = transform();
    // Read anew at each opening and not owned by the panel. Null means no crown row, which hides
    // the buy button, skips the prices and makes OnBuyVipClick return at once.
    vipShopData = GlobalVipDataManager::Instance().VIpShopData;
    data = GuideData(userData);
    VipUi::Show(root, tipsMask, false);
    VipUi::Show(root, noAdDetailTip, false);
    // Without the crown's shop row there is nothing to buy.
    VipUi::Show(root, btnBuy, vipShopData != nullptr);
    const VipRewardEntry* crown = GlobalVipDataManager::Instance().GetVipLevelData(VipLevel::CrownVIP);
    if (!crown) return;
    VipUi::SetText(root, txtVipDay, VipUi::LocalizedFormat("30390", "7"));
    VipUi::FillRewardSlots(root, goldRewardTrans, crown->rewards);
    if (vipShopData) {
        LocalPriceData price = IAPManager::Instance().GetLocalPriceInfo(
            vipShopData->PurchaseId(), vipShopData->Price(), vipShopData->OriginPrice());
        VipUi::SetText(root, txtPrice, price.price_string);
        // A price that was never lowered shows once.
        VipUi::SetText(
            root, txtOriginPrice,
            price.original_price_string == price.price_string ? std::string() : price.original_price_string);
    }
    VipUi::SetText(root, txtVipSubsDesc, VipUi::Localized("30383"));
    HideBubble(root, bubble);
    // random01 replaces the engine's random number when set. A roll of 0.3 gives the woman look,
    // while exactly 0.5 gives the man look.
    const float roll = random01 ? random01() : Engine::Random::Range(0.0f, 1.0f);
    m_Woman = roll < 0.5f;
    VipUi::Show(root, woman, m_Woman);
    VipUi::Show(root, man, !m_Woman);
    // imgBtnbg and btnBuy are the same path, so this changes the picture of the buy button itself.
    VipUi::SetSprite(root, imgBtnbg, m_Woman ? btnBgWoman : btnBgMan);
    // The outline follows the look too: colorZi for the woman, colorLan for the man. A text
    // without an Outline component is skipped.
    for (const char* path : {txtVipDay, txtPrice})
        if (Engine::GameObject* g = VipUi::Obj(root, path))
            if (auto* outline = g->GetComponent<Engine::Outline>())
                outline->SetEffectColor(m_Woman ? colorZi : colorLan);
    // One period is sold: the month option and the pager's own toggles stay hidden, and the
    // pages turn only through the option's toggles.
    VipUi::Show(root, monthTrans, false);
    VipUi::Show(root, pageToggleList, false);
    // Disabling the ScrollRect stops dragging by hand; PageView is a separate component on the
    // same object and is still driven through pageTo.
    if (Engine::GameObject* pages = VipUi::Obj(root, pageView))
        if (auto* scroll = pages->GetComponent<Engine::ScrollRect>()) scroll->SetEnabled(false);
    VipUi::SetText(root, txtMonthTips, VipUi::Localized("30454"));
    VipUi::SetText(root, txtWeekTips, VipUi::Localized("30454"));
}

// Looked up on each call and not cached. It is null when the page object or its PageView is
// missing, so each caller tests the result.
PageView* DiamondVipGuidePanel::Pager() const {
    Engine::GameObject* pages = VipUi::Obj(transform(), pageView);
    return pages ? pages->GetComponent<PageView>() : nullptr;
}

void DiamondVipGuidePanel::BindPageToggles() {
    Engine::Transform* root = transform();
    auto toggleAt = [root](const char* path) -> Engine::Toggle* {
        Engine::GameObject* g = VipUi::Obj(root, path);
        return g ? g->GetComponent<Engine::Toggle>() : nullptr;
    };
    Engine::Toggle* month = toggleAt(monthPageToggle);
    Engine::Toggle* week = toggleAt(weekPageToggle);
    // The two toggles work as a pair, so neither is bound when one is missing.
    if (!month || !week) return;
    Engine::Ref<DiamondVipGuidePanel> self(this);
    Engine::Ref<Engine::Toggle> monthRef(month), weekRef(week);
    // Month is page 0 and week is page 1. Each handler ignores the off event, which ends the
    // chain: month turns on, switches week off, and week's handler returns at once without turning
    // the page back.
    month->onValueChanged().Add([self, weekRef](bool on) {
        if (!on || !self) return;
        if (PageView* pager = self->Pager()) pager->pageTo(0, false);
        if (weekRef) weekRef->SetIsOn(false);
    });
    week->onValueChanged().Add([self, monthRef](bool on) {
        if (!on || !self) return;
        if (PageView* pager = self->Pager()) pager->pageTo(1, false);
        if (monthRef) monthRef->SetIsOn(false);
    });
}

void DiamondVipGuidePanel::ResetPageOnClose() {
    // GlobalVipDataManager::chapterPosition, when set, takes the place of the player's own chapter
    // position.
    const int position =
        GlobalVipDataManager::chapterPosition ? GlobalVipDataManager::chapterPosition() : ChapterPosition();
    // Position 5 still keeps the current page; 6 is the first that goes back to page 0.
    if (position <= 5) return;
    if (PageView* pager = Pager()) pager->pageTo(0, true);
}

void DiamondVipGuidePanel::DelayPageTo(int index) {
    // The Ref and the page are parameters, not captures, on purpose. A coroutine copies its
    // parameters into its frame, while captures live in the lambda object, which is gone at the
    // end of this statement and would dangle after the wait.
    StartCoroutine([](Engine::Ref<DiamondVipGuidePanel> self, int page) -> Engine::Coroutine {
        co_await Engine::WaitForSeconds(0.1f);
        // The panel may be destroyed during the wait, so the Ref is tested again before use.
        if (!self) co_return;
        if (PageView* pager = self->Pager()) pager->pageTo(page, true);
    }(Engine::Ref<DiamondVipGuidePanel>(this), index));
}

void DiamondVipGuidePanel::DoBubbleScale() {
    ScaleBubble(transform(), bubble);
}

void DiamondVipGuidePanel::OnClickCloseBtn() {
    // The crown guide's form type is named GoldVIPGuideDialog, unlike its class; the purchase
    // callback closes the same form.
    CloseWithOnClose(UIFormType::GoldVIPGuideDialog, data);
}

void DiamondVipGuidePanel::OnBuyVipClick() {
    if (!vipShopData) return;
    // The callback captures nothing and reaches the forms through UIExtension, so it does not
    // depend on this panel still existing when the store answers.
    IAPManager::Instance().BuyProductID(vipShopData->PurchaseId(),
                                        [](const std::string&) {
                                            // The grant has started the tier and recorded the row.
                                            Framework::UIComponent* ui = UIExtension::UI();
                                            UIExtension::CloseUIForm(ui, UIFormType::GoldVIPGuideDialog);
                                            // The remove-ads offer may or may not be open under
                                            // the guide, so it is closed only if present.
                                            if (UIExtension::HasUIForm(ui, UIFormType::RemoveADSOfferDialog))
                                                UIExtension::CloseUIForm(ui,
                                                                         UIFormType::RemoveADSOfferDialog);
                                        },
                                        8, {}, {}, true, {});
}

void DiamondVipGuidePanel::OnPreviewClick() {
    // The std::any holds an int, so the receiver has to read it as int; another type would not
    // match.
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TileThemePreviewDialog, std::any(kPreviewLuxury),
                            true, false);
}

void DiamondVipGuidePanel::OnClickAdQuestion() {
    // The mask is shown with the tip because tapping it is what hides both, through
    // HideNoAdRewardTips.
    VipUi::Show(transform(), tipsMask, true);
    VipUi::Show(transform(), noAdDetailTip, true);
}

void DiamondVipGuidePanel::HideNoAdRewardTips() {
    VipUi::Show(transform(), tipsMask, false);
    VipUi::Show(transform(), noAdDetailTip, false);
}

// The dialogs.
void SliverVipGuideDialog::Awake() {
    BaseDialog::Awake();
    // Stays null when no panel can be found or loaded; OnOpen then closes the dialog, and
    // AfterScaleAnimation does nothing.
    panel = FindOrLoadPanel<SliverVipGuidePanel>(gameObject(), "SliverVipGuidePanel");
}
void SliverVipGuideDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    if (!panel) return Close(true);
    panel->Open(userData);
}
void SliverVipGuideDialog::AfterScaleAnimation(const std::any&) {
    // Waits for the dialog's own scale animation, so the bubble that Open shrank to zero grows
    // after it and not during it.
    if (panel) panel->DoBubbleScale();
}

void GoldBenefitsGuideDialog::Awake() {
    BaseDialog::Awake();
    panel = FindOrLoadPanel<GoldBenefitsGuidePanel>(gameObject(), "GoldBenefitsGuidePanel");
    if (panel) Engine::Log::Info("Open = GoldBenefitsGuideDialog 1");
}
void GoldBenefitsGuideDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // Once per install.
    if (GlobalVipDataManager::Has_Pop_Ctystal_Gift()) return Close(true);
    // Recorded at opening, not at the tap on the gift: a player who closes the guide without
    // collecting has still used the one showing, and a later opening closes at once.
    GlobalVipDataManager::Set_Has_Pop_Ctystal_Gift(true);
    if (!panel) {
        Engine::Log::Info("Open = GoldBenefitsGuideDialog 3");
        return Close(true);
    }
    Engine::Log::Info("Open = GoldBenefitsGuideDialog 2");
    panel->Open(userData);
}
void GoldBenefitsGuideDialog::AfterScaleAnimation(const std::any&) {
    if (panel) panel->DoBubbleScale();
}

void DiamondVipGuideDialog::Awake() {
    BaseDialog::Awake();
    panel = FindOrLoadPanel<DiamondVipGuidePanel>(gameObject(), "DiaVipGuidePanel");
}
void DiamondVipGuideDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    if (!panel) return Close(true);
    panel->Open(userData);
}
void DiamondVipGuideDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // Done in OnClose and not in the close button's handler, so a close that follows a purchase
    // resets the page as well.
    if (panel) panel->ResetPageOnClose();
}
void DiamondVipGuideDialog::AfterScaleAnimation(const std::any&) {
    if (panel) panel->DoBubbleScale();
}

}  // namespace DrelkGame

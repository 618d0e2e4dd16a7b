/*
 * Runs the club screen: picks the page to open on, fills in benefits and prices, counts down the
 * running tiers and handles buying and claiming. Init fetches the tier entries and the shop row,
 * so it has to run before Open. Tier state belongs to GlobalVipDataManager; the Update...State
 * methods read it and switch buttons, clocks and red dots to match. Two naming traps: the
 * manager's "Diamond" members are the gold tier and its "New" ones the crown, while "Diamond" in
 * this panel means the crown page.
 */
#include "shop/vip/GlobalVipClubPanel.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "foundations/constant/Constant.h"
#include "foundations/text/LocalizedPattern.h"
#include "framework/setting/SaveScope.h"
#include "match/PuzzleMatchManager.h"
#include "player/item/ItemManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shop/IAPManager.h"
#include "shop/vip/GlobalVipDataManager.h"
#include "shop/vip/VipLinks.h"
#include "shop/vip/VipUi.h"
#include "tracking/GameEventTracker.h"
#include "ui/UIManager.h"
#include "ui/effects/TrailPlayUI.h"

namespace DrelkGame {

namespace {
constexpr const char* kOwner = "GlobalVipClubPanel";
constexpr int kPreviewLuxury = 1;

GlobalVipDataManager& Vip() {
    return GlobalVipDataManager::Instance();
}
// The balance is read afresh on each call. With no user it is 0, so the price checks fail and a
// press on the start button leads to the how-to dialog.
int Sliver() {
    auto user = ProxyManager::userProxy();
    return user ? user->Model().SliverCoinCount : 0;
}
int Crystal() {
    auto user = ProxyManager::userProxy();
    return user ? user->Model().CrystalCount : 0;
}
// Hours are not wrapped at 24, so 3661 gives "01:01:01" and 90000 gives "25:00:00". The casts
// match %lld, because the type behind int64_t differs between platforms.
std::string Clock(int64_t seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return buf;
}
// Flies an icon, or goes on at once when there is no flight layer.
void Fly(bool crystal, Engine::GameObject* from, Engine::GameObject* to, bool consume,
         std::function<void()> done) {
    TrailPlayUI* trail = TrailPlayUI::Instance();
    // Here done runs before Fly returns, while with a flight it is handed to the trail. Callers
    // must therefore set up all their state, such as m_Flying, before they call Fly.
    if (!trail || !from || !to) {
        done();
        return;
    }
    if (crystal)
        trail->ShowCrystal(from, to, consume, std::move(done), true);
    else
        trail->ShowSliverCoin(from, to, consume, std::move(done), true);
}
}  // namespace

// Works only from its arguments. An affordable silver tier wins in both cases. A first open at
// level 30 without the coins gives {1, true}: page 0 first, then a turn to the crown page. A later
// open at level 12 with page 2 shown last gives {2, false}; the same open from "gold_guide" gives
// {1, false}.
GlobalVipClubPanel::PageChoice GlobalVipClubPanel::ChoosePage(bool firstOpen, bool canActivateSliver,
                                                              int level, const std::string& source,
                                                              int shownLast) {
    const bool goldGuide = source == "gold_guide";
    if (firstOpen) {
        if (canActivateSliver || (level <= 29 && !goldGuide)) return {0, false};
        return {1, true};
    }
    if (canActivateSliver) return {0, false};
    if (level > 29 || goldGuide) return {1, false};
    return {shownLast, false};
}

// The empty text is a signal to SetRemain to hide the display. With 86400 seconds to a day, 86399
// still shows as "23:59:59" and 90000 becomes "1d 1h"; minutes are dropped from a day on.
std::string GlobalVipClubPanel::RemainTimeText(int64_t seconds) {
    if (seconds < 1) return {};
    if (seconds < GlobalVipDataManager::kDaySeconds) return Clock(seconds);
    return LocalizedPattern::Format(LocalizedPattern::kDaysHours, "{0}d {1}h",
                                    {std::to_string(seconds / GlobalVipDataManager::kDaySeconds),
                                     std::to_string(seconds % GlobalVipDataManager::kDaySeconds / 3600)});
}

std::string GlobalVipClubPanel::RewardTimeText(int64_t seconds) {
    // A negative time is shown as zero, since the divisions in Clock would otherwise print minus
    // signs.
    return Clock(seconds < 0 ? 0 : seconds);
}

Engine::Transform* GlobalVipClubPanel::Root() const {
    return const_cast<GlobalVipClubPanel*>(this)->transform();
}

void GlobalVipClubPanel::Awake() {
    Engine::Transform* root = Root();
    // The callbacks hold this reference and test it before use, because a click or an event can
    // arrive after the panel has been destroyed.
    Engine::Ref<GlobalVipClubPanel> self(this);
    auto bind = [&](const std::string& path, void (GlobalVipClubPanel::*method)()) {
        VipUi::OnClick(
            root, path,
            [self, method] {
                if (self) (self.get()->*method)();
            },
            kOwner);
    };
    bind("Top/BtnClose", &GlobalVipClubPanel::OnCloseClick);
    bind("Pages/Page1/BtnPreview", &GlobalVipClubPanel::OnPreviewClick);
    bind("Pages/Page1/Links/Terms", &GlobalVipClubPanel::OnTermOfUseClick);
    bind("Pages/Page1/Links/Subscription", &GlobalVipClubPanel::OnSubcriptionTermClick);
    bind("Pages/Page1/Links/Privacy", &GlobalVipClubPanel::OnPrivayPolicyClick);
    bind("Pages/Page1/AdQuestion", &GlobalVipClubPanel::OnClickAdQuestion);
    bind(tipsMask, &GlobalVipClubPanel::HideNoAdRewardTips);
    bind("Pages/Page0/CoinBar", &GlobalVipClubPanel::OnClickSliverCoinBar);
    bind("Pages/Page2/CrystalBar", &GlobalVipClubPanel::OnClicCrystalBar);
    bind(btnSliverBuy, &GlobalVipClubPanel::OnActivateSliverClick);
    bind(btnGoldActive, &GlobalVipClubPanel::OnActivateGoldClick);
    bind(BtnVipBuy, &GlobalVipClubPanel::OnBuyVipClick);
    for (int i = 0; i < kPageCount; ++i)
        VipUi::OnClick(
            root, kTab[i],
            [self, i] {
                if (self) self->SetPageTo(i);
            },
            kOwner);
    const std::pair<const char*, int> claims[] = {
        {btnSliverClaim, 1}, {btnGoldClaim, 2}, {btnDiamondClaim, 3}};
    // The numbers paired with the buttons are cast to VipLevel in OnClaimRewardClick, so they have
    // to stay equal to that enum's values: 1 silver, 2 gold, 3 crown.
    for (auto [path, level] : claims)
        VipUi::OnClick(
            root, path,
            [self, level] {
                if (self) self->OnClaimRewardClick(level);
            },
            kOwner);
    // OnDestroy removes these listeners by the same owner and the same "vipPanel" text, with an
    // empty callback in place of this one. The two id lists and the text must be changed together,
    // or a listener stays registered.
    EventManager& events = EventManager::Instance();
    for (int id : {Constant::Event::SliverVIPEnd, Constant::Event::GoldVIPEnd, Constant::Event::NewVIPEnd})
        events.AddEventListener(id, EventDelegate(this, "vipPanel", [self](const EventArgs& args) {
                                    if (self) self->OnTierEnded(args);
                                }));
}

void GlobalVipClubPanel::OnDestroy() {
    // Once the event manager is gone there is nothing to unregister from, and asking for its
    // instance is avoided.
    if (!EventManager::HasInstance()) return;
    for (int id : {Constant::Event::SliverVIPEnd, Constant::Event::GoldVIPEnd, Constant::Event::NewVIPEnd})
        EventManager::Instance().RemoveEventListener(
            id, EventDelegate(this, "vipPanel", [](const EventArgs&) {}));
}

// Whichever tier ended, all three pages are redrawn, so the event arguments are not needed. The
// manager refreshes its flags before it sends these events, so the updates here already see the
// tier as ended.
void GlobalVipClubPanel::OnTierEnded(const EventArgs&) {
    UpdateSliverState();
    UpdateGoldState();
    UpdateDiamondState();
    UpdateRedDot();
}

// Fills in what stays the same while the panel lives; balances, buttons and clocks are left to
// Open and the Update...State methods. A tier entry or shop row that is not found is skipped and
// its member stays null, which the click handlers test for.
void GlobalVipClubPanel::Init(const std::any&) {
    Engine::Transform* root = Root();
    GlobalVipDataManager& vip = Vip();
    vipShopRow = vip.VIpShopData;
    if ((sliverData = vip.GetVipLevelData(VipLevel::Sliver))) {
        VipUi::SetText(root, txtSliverLive, "+" + std::to_string(sliverData->extraLives));
        VipUi::SetText(root, txtSliverMove, std::to_string(sliverData->dailyFreeSlots));
        // The day count is a fixed text here and in the two blocks below. It is not taken from the
        // manager's period constants, so a changed period needs a change here as well.
        VipUi::SetText(root, txtSliverDay, VipUi::LocalizedFormat("30390", "3"));
        VipUi::FillRewardSlots(root, sliverRewardTrans, sliverData->rewards);
    }
    if ((goldData = vip.GetVipLevelData(VipLevel::Gold))) {
        VipUi::SetText(root, txtGoldDiamondBonus, VipUi::Percent(goldData->diamondBonusRate));
        VipUi::SetText(root, txtGoldDay, VipUi::LocalizedFormat("30390", "7"));
        VipUi::SetText(root, txtGoldCostCount, std::to_string(GlobalVipDataManager::ACTIVATE_GOLD_COST));
        VipUi::FillRewardSlots(root, goldRewardTrans, goldData->rewards);
    }
    if (vipShopRow) {
        // The store's local price is looked up by product id, with the row's own prices passed
        // along with it.
        LocalPriceData price = IAPManager::Instance().GetLocalPriceInfo(
            vipShopRow->PurchaseId(), vipShopRow->Price(), vipShopRow->OriginPrice());
        VipUi::SetText(root, txtNewVipPrice, price.price_string);
        // A price that was never lowered shows once.
        VipUi::SetText(
            root, txtNewVipOriginPrice,
            price.original_price_string == price.price_string ? std::string() : price.original_price_string);
    }
    if ((crownData = vip.GetVipLevelData(VipLevel::CrownVIP))) {
        VipUi::SetText(root, txtDiamondLive, "+" + std::to_string(crownData->extraLives));
        VipUi::SetText(root, txtNewVipDay, VipUi::LocalizedFormat("30390", "7"));
        VipUi::FillRewardSlots(root, diamondRewardTrans, crownData->rewards);
    }
}

void GlobalVipClubPanel::AdaptLayout() {
    // Both sides are cast first, because an integer division would give 0 on every portrait
    // screen.
    const float aspect =
        static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    // Width over height: 1080 by 1920 is 0.5625 and shrinks the content to 0.93, 1080 by 2400 is
    // 0.45 and keeps full size, and exactly 0.5, such as 1080 by 2160, takes 0.95.
    const float content = aspect > 0.5f ? 0.93f : aspect < 0.5f ? 1.0f : 0.95f;
    for (const char* path : {contentTrans, bottomRect})
        if (Engine::GameObject* o = VipUi::Obj(Root(), path))
            o->transform()->SetLocalScale({content, content, 1.0f});
}

// Runs at each showing. The order matters: tier flags are refreshed first, then the page is chosen
// and set, and the state updates come last because they read m_Page.
void GlobalVipClubPanel::Open(const std::any& userData) {
    Engine::Transform* root = Root();
    AdaptLayout();
    GlobalVipDataManager& vip = Vip();
    // The manager otherwise refreshes these flags about once a second, so they are brought up to
    // date before the page choice and the buttons depend on them.
    vip.UpdateSliverGoldTimeState();
    vip.EnterVipPage();
    // The pointer form of any_cast gives null on another type instead of throwing, so an empty or
    // unexpected userData leaves openData null and the source counts as "".
    const auto* data = std::any_cast<std::shared_ptr<VipClubOpenData>>(&userData);
    openData = data ? *data : nullptr;
    // The home page names its source as a bare text.
    if (const auto* source = std::any_cast<std::string>(&userData))
        openData = std::make_shared<VipClubOpenData>(VipClubOpenData{*source});
    VipUi::SetText(root, txtVipSubsDesc, VipUi::Localized("30383"));
    VipUi::SetText(root, txtVipJoinNum, VipUi::LocalizedFormat("30372", std::to_string(vip.GetJoinNum())));
    VipUi::SetText(root, txtSliverTips, VipUi::Localized("30468"));
    VipUi::Show(root, tipsMask, false);
    VipUi::Show(root, noAdDetailTip, false);
    // Without the crown's shop row there is nothing to buy: no button that does nothing.
    if (!vipShopRow) VipUi::Show(root, BtnVipBuy, false);

    const int level = GlobalVipDataManager::currentLevel ? GlobalVipDataManager::currentLevel()
                                                         : PuzzleMatchManager::CurrentLevel();
    const PageChoice choice =
        ChoosePage(firstOpen, vip.CanActiviteSliver(), level, openData ? openData->source : "", m_Page);
    // Cleared only after ChoosePage has read it. From now on m_Page holds the page shown last,
    // which the next Open passes in.
    firstOpen = false;
    if (choice.delayed) {
        SetPageTo(0);
        Engine::Ref<GlobalVipClubPanel> self(this);
        // The reference is passed as a parameter and not captured: parameters are copied into the
        // coroutine's frame, while the lambda object itself is gone before the wait ends. The test
        // after the wait covers a panel destroyed within those 0.3 seconds.
        StartCoroutine([](Engine::Ref<GlobalVipClubPanel> panel) -> Engine::Coroutine {
            co_await Engine::WaitForSeconds(0.3f);
            if (panel) panel->SetPageToGold();
        }(self));
    } else {
        SetPageTo(choice.page);
    }
    // In the delayed case m_Page is still 0 here. The later turn goes through SetPageTo, whose
    // HandlePageChanged shows the crown's countdown.
    UpdateSliverState();
    UpdateGoldState();
    UpdateDiamondState();
    UpdateRedDot();
}

// Each page turn goes through here, from tabs, Open and the delayed turn alike. An index outside 0
// to 2 is ignored and leaves the current page as it is, which also guards the array lookups below.
void GlobalVipClubPanel::SetPageTo(int index) {
    if (index < 0 || index >= kPageCount) return;
    Engine::Transform* root = Root();
    for (int i = 0; i < kPageCount; ++i) {
        VipUi::Show(root, kPage[i], i == index);
        VipUi::SetSprite(root, kTab[i], i == index ? "atlas/VipClub:tab_on" : "atlas/VipClub:tab_off");
    }
    // Ordered by page index, so the crown's picture is in the middle.
    static constexpr const char* kBackground[kPageCount] = {
        "atlas/VipClub:bg_sliver", "atlas/VipClub:bg_crown", "atlas/VipClub:bg_gold"};
    VipUi::SetSprite(root, "Background", kBackground[index]);
    m_Page = index;
    HandlePageChanged(index);
}

// Despite the name this turns to page 1, the crown page; the gold tier is page 2.
void GlobalVipClubPanel::SetPageToGold() {
    SetPageTo(1);
}

void GlobalVipClubPanel::HandlePageChanged(int index) {
    // A full second is put in the accumulator so that the next Update writes the countdowns at
    // once. Otherwise a clock that has just appeared could show an old text for up to a second.
    secondAccumulator = 1.0f;
    Engine::Transform* root = Root();
    GlobalVipDataManager& vip = Vip();
    VipUi::Show(root, sliverClock, index == 0 && vip.hasSliverVip);
    VipUi::Show(root, goldClock, index == 2 && vip.hasDiamondVip);
    VipUi::Show(root, txtVipCountDown, index == 1 && vip.hasNewVip);
    // Ordered by page index: hasNewVip is the crown on page 1 and hasDiamondVip the gold tier on
    // page 2. A tab's label shows only on the current page of a tier that is not running; when it
    // runs, the clock shown above takes over.
    const bool active[kPageCount] = {vip.hasSliverVip, vip.hasNewVip, vip.hasDiamondVip};
    for (int i = 0; i < kPageCount; ++i) VipUi::Show(root, kTabText[i], i == index && !active[i]);
}

// text is the label to write and display the object to hide when the time is up. They differ for
// silver and gold, whose label sits inside a clock object; the crown passes the same path twice.
void GlobalVipClubPanel::SetRemain(const char* text, const char* display, int64_t seconds) {
    const std::string value = RemainTimeText(seconds);
    if (value.empty()) {
        VipUi::Show(Root(), display, false);
        return;
    }
    VipUi::SetText(Root(), text, value);
}

void GlobalVipClubPanel::SetReward(const char* text, int64_t seconds, void (GlobalVipClubPanel::*refresh)()) {
    // A negative time is the mark from Update's helper that the reward can be claimed. The tier's
    // refresh then swaps the gray button for the claim button, so no text is written.
    if (seconds < 0) {
        (this->*refresh)();
        UpdateRedDot();
        return;
    }
    VipUi::SetText(Root(), text, RewardTimeText(seconds));
}

void GlobalVipClubPanel::Update() {
    // The check comes before the time is added, so the starting value of 1 refreshes on the first
    // frame. Subtracting 1 instead of setting 0 keeps the remainder: 1.02 leaves 0.02, and the
    // rhythm does not drift. Unscaled time keeps the clocks going when the game's time scale is
    // changed.
    if (secondAccumulator >= 1.0f) {
        secondAccumulator -= 1.0f;
        Engine::Transform* root = Root();
        GlobalVipDataManager& vip = Vip();
        // The claim waits for the day index to change; the next second refreshes the page.
        auto next = [](int64_t remain, bool canClaim) {
            // The remainder is the time until one whole day fewer is left. With 200000 seconds
            // remaining it is 27200, shown as "07:33:20". A reward that can be claimed gives -1
            // instead, which SetReward turns into a refresh.
            return canClaim ? -1 : remain % GlobalVipDataManager::kDaySeconds;
        };
        if (vip.hasSliverVip && VipUi::Shown(root, sliverClock)) {
            SetRemain(txtSliverCountDown, sliverClock, vip.sliverRemainTime);
            if (VipUi::Shown(root, txtSliverRewardCountDown))
                SetReward(txtSliverRewardCountDown,
                          next(vip.sliverRemainTime, vip.CanGetGoldDailyReward(VipLevel::Sliver)),
                          &GlobalVipClubPanel::UpdateSliverState);
        }
        if (vip.hasDiamondVip && VipUi::Shown(root, goldClock)) {
            SetRemain(txtGoldCountDown, goldClock, vip.diamondRemainTime);
            if (VipUi::Shown(root, txtGoldRewardCountDown))
                SetReward(txtGoldRewardCountDown,
                          next(vip.diamondRemainTime, vip.CanGetGoldDailyReward(VipLevel::Gold)),
                          &GlobalVipClubPanel::UpdateGoldState);
        }
        // The crown has no separate clock object, so its countdown text is both what is tested and
        // what is hidden.
        if (vip.hasNewVip && VipUi::Shown(root, txtVipCountDown)) {
            SetRemain(txtVipCountDown, txtVipCountDown, vip.newVipRemainTime);
            if (VipUi::Shown(root, txtVipRewardCountDown))
                SetReward(txtVipRewardCountDown,
                          next(vip.newVipRemainTime, vip.CanGetGoldDailyReward(VipLevel::CrownVIP)),
                          &GlobalVipClubPanel::UpdateDiamondState);
        }
    }
    secondAccumulator += Engine::Time::unscaledDeltaTime();
}

// Redraws the silver page from the manager's flag and the current balance. It changes no tier
// state, so it may be called as often as needed. Buy and claim buttons exclude each other: a
// running tier shows the claim button or its gray form, any other state shows the buy button.
void GlobalVipClubPanel::UpdateSliverState() {
    Engine::Transform* root = Root();
    GlobalVipDataManager& vip = Vip();
    VipUi::SetText(root, txtSliverCoinCount, std::to_string(Sliver()));
    if (vip.hasSliverVip) {
        VipUi::Show(root, btnSliverBuy, false);
        // The clock is limited to its own page, in line with HandlePageChanged, because this
        // method also runs while another page is open.
        VipUi::Show(root, sliverClock, m_Page == 0);
        VipUi::Show(root, kTabText[0], false);
        const bool can = vip.CanGetGoldDailyReward(VipLevel::Sliver);
        VipUi::Show(root, btnSliverClaim, can);
        VipUi::Show(root, btnSliverClaimGray, !can);
        VipUi::Show(root, sliverEffect, true);
    } else {
        VipUi::Show(root, btnSliverBuy, true);
        for (const char* path : {sliverClock, btnSliverClaim, btnSliverClaimGray, sliverEffect})
            VipUi::Show(root, path, false);
    }
    // Lit from 100 coins on, the same limit as the manager's CanActiviteSliver.
    VipUi::Show(root, sliverActiveReDot, Sliver() > 99);
}

// Works like UpdateSliverState for page 2. The flag and the remaining time of the gold tier carry
// the name "Diamond" in the manager. The red dot on the start button is lit from 20 crystals on.
void GlobalVipClubPanel::UpdateGoldState() {
    Engine::Transform* root = Root();
    GlobalVipDataManager& vip = Vip();
    VipUi::SetText(root, txtCrystalCount, std::to_string(Crystal()));
    if (vip.hasDiamondVip) {
        VipUi::Show(root, btnGoldActive, false);
        VipUi::Show(root, goldClock, m_Page == 2);
        VipUi::Show(root, kTabText[2], false);
        const bool can = vip.CanGetGoldDailyReward(VipLevel::Gold);
        VipUi::Show(root, btnGoldClaim, can);
        VipUi::Show(root, btnGoldClaimGray, !can);
    } else {
        VipUi::Show(root, btnGoldActive, true);
        for (const char* path : {goldClock, btnGoldClaim, btnGoldClaimGray}) VipUi::Show(root, path, false);
    }
    VipUi::Show(root, goldActiveRedDot, Crystal() > 19);
}

void GlobalVipClubPanel::UpdateDiamondState() {
    Engine::Transform* root = Root();
    GlobalVipDataManager& vip = Vip();
    if (!vip.hasNewVip) {
        VipUi::Show(root, btnDiamondClaim, false);
        VipUi::Show(root, btnDiamondClaimGray, false);
        // With no shop row the button stays hidden, matching what Open does, since OnBuyVipClick
        // would return without doing anything.
        VipUi::Show(root, BtnVipBuy, vipShopRow != nullptr);
        return;
    }
    VipUi::Show(root, txtVipClaimOldTips, false);
    VipUi::Show(root, BtnVipBuy, false);
    VipUi::Show(root, txtVipRewardCountDown, true);
    VipUi::Show(root, txtVipCountDown, m_Page == 1);
    // Reads back the countdown's visibility, so the line that sets it has to come first.
    VipUi::Show(root, kTabText[1], m_Page == 1 && !VipUi::Shown(root, txtVipCountDown));
    const bool can = vip.CanGetGoldDailyReward(VipLevel::CrownVIP);
    VipUi::Show(root, btnDiamondClaim, can);
    VipUi::Show(root, btnDiamondClaimGray, !can);
}

// The silver and gold tabs are also marked when the tier could be started with the coins or
// crystals at hand. The crown is bought with money, so a claimable reward is its one reason for a
// dot.
void GlobalVipClubPanel::UpdateRedDot() {
    Engine::Transform* root = Root();
    GlobalVipDataManager& vip = Vip();
    VipUi::Show(root, sliverRedDot, vip.CanGetGoldDailyReward(VipLevel::Sliver) || vip.CanActiviteSliver());
    VipUi::Show(root, goldRedDot, vip.CanGetGoldDailyReward(VipLevel::Gold) || vip.CanActiviteGold());
    VipUi::Show(root, diamondRedDot, vip.CanGetGoldDailyReward(VipLevel::CrownVIP));
}

void GlobalVipClubPanel::OnCloseClick() {
    UIExtension::CloseUIForm(UIExtension::UI(), UIFormType::GlobalVIPClubDialog);
}

void GlobalVipClubPanel::OnPreviewClick() {
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TileThemePreviewDialog, std::any(kPreviewLuxury),
                            true, false);
}

void GlobalVipClubPanel::OnTermOfUseClick() {
    VipLinks::Open(VipLinks::Page::TermsOfUse);
}
void GlobalVipClubPanel::OnSubcriptionTermClick() {
    VipLinks::Open(VipLinks::Page::SubscriptionTerms);
}
void GlobalVipClubPanel::OnPrivayPolicyClick() {
    VipLinks::Open(VipLinks::Page::PrivacyPolicy);
}

void GlobalVipClubPanel::OnClickAdQuestion() {
    VipUi::Show(Root(), tipsMask, true);
    VipUi::Show(Root(), noAdDetailTip, true);
}
void GlobalVipClubPanel::HideNoAdRewardTips() {
    VipUi::Show(Root(), tipsMask, false);
    VipUi::Show(Root(), noAdDetailTip, false);
}

void GlobalVipClubPanel::OnClickSliverCoinBar() {
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::HowToGetSliverCoinDialog, std::any(), true, false);
}
void GlobalVipClubPanel::OnClicCrystalBar() {
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::HowToGetCrystalDialog, std::any(), true, false);
}

void GlobalVipClubPanel::OnActivateSliverClick() {
    // One flag covers both the silver and the gold button. While an icon is flying, a second press
    // on either is ignored, so two payments cannot overlap.
    if (m_Flying) return;
    if (Sliver() < GlobalVipDataManager::ACTIVATE_SLIVER_COST) {
        OnClickSliverCoinBar();
        return;
    }
    // Set before Fly, because without a flight layer ActivateSliver runs inside that call and
    // clears the flag again. Nothing has been paid yet: the coins are taken when the flight ends,
    // and not at all if the panel is gone by then.
    m_Flying = true;
    Engine::Ref<GlobalVipClubPanel> self(this);
    Fly(false, VipUi::Obj(Root(), sliverCoinStart), VipUi::Obj(Root(), sliverCoinEnd), true, [self] {
        if (self) self->ActivateSliver();
    });
}

void GlobalVipClubPanel::ActivateSliver() {
    // Cleared ahead of the checks below, or an early return would leave both start buttons
    // blocked.
    m_Flying = false;
    auto user = ProxyManager::userProxy();
    // The balance is checked again because it may have changed during the flight.
    if (!user || Sliver() < GlobalVipDataManager::ACTIVATE_SLIVER_COST) return;
    {
        // The coins and the tier reach the disk together.
        Framework::SaveScope scope;
        user->AddSliverCoin(-GlobalVipDataManager::ACTIVATE_SLIVER_COST, true);
        Vip().StartSliverVip();
        scope.Commit();
    }
    GameEventTracker::TrackSilverUse("sliver_vip", GlobalVipDataManager::ACTIVATE_SLIVER_COST);
    // The dialog gets its own copy of the entry, so it does not depend on the panel's pointer.
    if (sliverData)
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::VipSubscribeSuccessDialog,
                                std::any(std::make_shared<VipRewardEntry>(*sliverData)), true, false);
    // StartSliverVip has already updated the manager's flag and remaining time, so these calls
    // show the running tier without waiting for its next tick. HandlePageChanged also makes the
    // countdown text appear on the next frame.
    UpdateSliverState();
    HandlePageChanged(m_Page);
    UpdateRedDot();
}

void GlobalVipClubPanel::OnActivateGoldClick() {
    if (m_Flying) return;
    // Too few crystals open the dialog that tells where to get them, and m_Flying stays clear.
    if (Crystal() < GlobalVipDataManager::ACTIVATE_GOLD_COST) {
        OnClicCrystalBar();
        return;
    }
    m_Flying = true;
    Engine::Ref<GlobalVipClubPanel> self(this);
    Fly(true, VipUi::Obj(Root(), crystalCostStart), VipUi::Obj(Root(), crystalCostEnd), true, [self] {
        if (self) self->ActivateGold();
    });
}

// Same steps as ActivateSliver, paid in crystals; StartDiamondVip is the start of the gold tier.
// The payment and the new end time sit in one save scope, so they have to stay between its opening
// and the commit.
void GlobalVipClubPanel::ActivateGold() {
    m_Flying = false;
    auto user = ProxyManager::userProxy();
    if (!user || Crystal() < GlobalVipDataManager::ACTIVATE_GOLD_COST) return;
    {
        Framework::SaveScope scope;
        user->AddCrystal(-GlobalVipDataManager::ACTIVATE_GOLD_COST, true);
        Vip().StartDiamondVip();
        scope.Commit();
    }
    GameEventTracker::TrackCrystalUse("gold_vip", GlobalVipDataManager::ACTIVATE_GOLD_COST);
    if (goldData)
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::VipSubscribeSuccessDialog,
                                std::any(std::make_shared<VipRewardEntry>(*goldData)), true, false);
    UpdateGoldState();
    HandlePageChanged(m_Page);
    UpdateRedDot();
}

// Takes no payment and starts no tier itself; it hands the product id to the store along with a
// callback that redraws the page if the panel still exists.
void GlobalVipClubPanel::OnBuyVipClick() {
    if (!vipShopRow) return;
    Engine::Ref<GlobalVipClubPanel> self(this);
    IAPManager::Instance().BuyProductID(vipShopRow->PurchaseId(),
                                        [self](const std::string& productId) {
                                            if (self) self->OnNewVipPurchased(productId);
                                        },
                                        8, {}, {}, true, {});
}

void GlobalVipClubPanel::OnNewVipPurchased(const std::string&) {
    // The grant has started the tier and recorded the row; the page only follows.
    UpdateDiamondState();
    HandlePageChanged(m_Page);
    UpdateRedDot();
    // Written directly because UpdateGoldState, which otherwise shows the crystal count, is not
    // called here.
    VipUi::SetText(Root(), txtCrystalCount, std::to_string(Crystal()));
}

void GlobalVipClubPanel::OnClaimRewardClick(int vipLevel) {
    const VipLevel level = static_cast<VipLevel>(vipLevel);
    const VipRewardEntry* entry = vipLevel == 1 ? sliverData : vipLevel == 3 ? crownData : goldData;
    GlobalVipDataManager& vip = Vip();
    // Checked again at the press, since the button may still be visible after the day's reward was
    // taken. Once the claim is recorded this test fails, so a second press pays nothing.
    if (!entry || !vip.CanGetGoldDailyReward(level)) return;
    {
        // Paid and recorded in one save at the press; the dialog only shows what was paid.
        Framework::SaveScope scope;
        ItemManager::Instance().GetRewards(&entry->rewards, "vip", true);
        vip.UpdateDailyRewardGotDay(level);
        scope.Commit();
    }
    UIManager::PopRewards(
        VipUi::Localized("30049"), entry->rewards, [] {}, "", 2 + 4 + 8, false, false);
    // The redraw comes after the claim is recorded, so the claim button gives way to the gray one
    // with the countdown.
    if (vipLevel == 1)
        UpdateSliverState();
    else if (vipLevel == 3)
        UpdateDiamondState();
    else
        UpdateGoldState();
    UpdateRedDot();
}

}  // namespace DrelkGame

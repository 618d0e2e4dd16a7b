/*
 * Opens the club's dialogs on their shipped templates and works them through their panels' own
 * click methods. The fixture brings up the club data, the shop list, the purchase manager and a
 * local store, in that order, and can do so again with other store settings. Most tests prepare
 * the user's coins, crystals or diamonds, open a form, tap, and compare the screen, the model and
 * the record on disk. Checks made right after a tap, before more time runs, show that payment and
 * saving happen in the tap itself and not when a dialog closes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "player/proxy/ConfigGroupKeys.h"
#include "services/core/ServiceSettings.h"
#include "services/store/InAppStore.h"
#include "services/store/LocalInAppStore.h"
#include "settings/SettingsComponents.h"
#include "shop/IAPManager.h"
#include "shop/IAPShopListDataManager.h"
#include "shop/ShopComponents.h"
#include "shop/vip/CurrencyHelpDialogs.h"
#include "shop/vip/GlobalVipClubPanel.h"
#include "shop/vip/GlobalVipDataManager.h"
#include "shop/vip/IAPTaskUnlockDialog.h"
#include "shop/vip/VipGuideDialogs.h"
#include "shop/vip/VipSubscribeSuccessDialog.h"
#include "shop/vip/VipUi.h"
#include "support/PlayerUiFixture.h"
#include "support/UtcZone.h"
#include "ui/UiComponents.h"
#include "ui/input/PageView.h"

using namespace DrelkGame;

namespace {

// Form ids in the shipped UIForm table. AfterStart ties them to template names, and a form without
// such an entry has to be added by the test that opens it.
constexpr int kClub = 10155, kSuccess = 10156, kSliverHelp = 10157, kGoldGuide = 10167, kCrystalHelp = 10168,
              kUnlock = 10048, kCrownGuide = 10158;

// The choice is a plain function of its inputs, so it is tested without opening a form. Silver
// that can start wins over everything else; then a high level or the gold guide leads to the crown
// page, delayed on a first visit; otherwise the page shown last stays.
TEST(VipClubPanelRules, ThePageTheClubOpensOn) {
    struct Case {
        const char* what;
        bool first, canSliver;
        int level;
        const char* source;
        int last;
        int page;
        bool delayed;
    } cases[] = {
        {"first, level 20", true, false, 20, "", 0, 0, false},
        {"first, level 40: the crown page a moment later", true, false, 40, "", 0, 1, true},
        {"first, level 20 from the gold guide", true, false, 20, "gold_guide", 0, 1, true},
        {"first, silver can start", true, true, 40, "gold_guide", 0, 0, false},
        {"later, silver can start", false, true, 40, "", 2, 0, false},
        {"later, level 40", false, false, 40, "", 2, 1, false},
        {"later, from the gold guide", false, false, 20, "gold_guide", 2, 1, false},
        {"later, level 20: the page shown last", false, false, 20, "", 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto choice = GlobalVipClubPanel::ChoosePage(c.first, c.canSliver, c.level, c.source, c.last);
        EXPECT_EQ(choice.page, c.page);
        EXPECT_EQ(choice.delayed, c.delayed);
    }
}

TEST(VipClubPanelRules, TimeTexts) {
    // From one day up the text shows days and hours and drops the rest: 104459 seconds are 1 day,
    // 5 hours and 59 seconds, shown as "1d 5h". Below a day it is a clock, and at 0 it is empty.
    EXPECT_EQ(GlobalVipClubPanel::RemainTimeText(86400 + 5 * 3600 + 59), "1d 5h");
    EXPECT_EQ(GlobalVipClubPanel::RemainTimeText(59), "00:00:59");
    EXPECT_EQ(GlobalVipClubPanel::RemainTimeText(86399), "23:59:59");
    EXPECT_EQ(GlobalVipClubPanel::RemainTimeText(0), "");
    EXPECT_EQ(GlobalVipClubPanel::RewardTimeText(3 * 3600 + 4 * 60 + 5), "03:04:05");
}

// The club's forms on their shipped templates, with the shop and its store running.
class VipDialogsTest : public PlayerUiTest {
  protected:
    // The component types are registered before the base fixture starts, so they are known by the
    // time a template is loaded.
    void SetUp() override {
        DrelkGame::RegisterSettingsComponents();  // shipped templates key their texts
        RegisterShopComponents();
        RegisterUiComponents();  // the crown guide's pager
        PlayerUiTest::SetUp();
        m_OldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
        // A fixed start in the middle of a UTC day: 1772452800 leaves 43200 when divided by 86400.
        // The few seconds that a test runs cannot cross midnight and open a new day's reward.
        clock->SetUtcMicros(int64_t{1772452800} * 1000000);
        GlobalVipDataManager::chapterPosition = [] { return 5; };
        GlobalVipDataManager::currentLevel = [] { return 20; };
        // A null section leaves the store with its default prices and timings.
        StartShop(nullptr);
    }
    // The singletons go first, while the store and the framework they use still exist. The hooks,
    // the default store and the store settings are static and would otherwise carry over into the
    // next test, and the data path is put back last.
    void TearDown() override {
        IAPManager::DestroyInstance();
        IAPShopListDataManager::DestroyInstance();
        GlobalVipDataManager::DestroyInstance();
        GlobalVipDataManager::chapterPosition = nullptr;
        GlobalVipDataManager::currentLevel = nullptr;
        DiamondVipGuidePanel::random01 = nullptr;
        Services::InAppStore::SetDefault(nullptr);
        Services::ServiceSettings::Reset();
        PlayerUiTest::TearDown();
        Engine::Application::SetDataPath(m_OldData);
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        // The base fixture has already set up a UIForm table, so it is destroyed before the
        // shipped one is loaded under the same type.
        Framework::Components::Get<Framework::DataTableComponent>()->Manager().DestroyDataTable<DRUIForm>();
        LoadShippedTable<DRUIForm>("UIForm");
        for (auto [id, name] : {std::pair{kClub, "GlobalVIPClubDialog"},
                                {kSuccess, "VipSubscribeSuccessDialog"},
                                {kSliverHelp, "HowToGetSliverCoinDialog"},
                                {kGoldGuide, "GoldBenefitsGuideDialog"},
                                {kCrystalHelp, "HowToGetCrystalDialog"},
                                {kUnlock, "IAPTaskUnlockDialogExp3"},
                                {kCrownGuide, "GoldVIPGuideDialog"}})
            provider->Add(id, "ui", name);
    }
    // The end of a preload: the club, the shop data, the purchase manager and its store.
    void StartShop(const nlohmann::json& store) {
        // The store is ready at once and a purchase takes 0.1 seconds, which keeps the tests
        // short. Values from the test are merged over these two, so a case names only what it
        // changes.
        nlohmann::json section = {{"initializeSeconds", 0.0}, {"purchaseSeconds", 0.1}};
        if (store.is_object()) section.update(store);
        Services::ServiceSettings::SetSection("store", section);
        // The old purchase manager goes before its store is replaced, and the settings are written
        // before the new store is made. The order matters when a test calls this again with other
        // prices.
        IAPManager::DestroyInstance();
        m_Store = std::make_shared<Services::LocalInAppStore>();
        Services::InAppStore::SetDefault(m_Store);
        GlobalVipDataManager::DestroyInstance();
        GlobalVipDataManager::Instance().Init();
        IAPShopListDataManager::DestroyInstance();
        IAPShopListDataManager::Instance().LoadShopInfo();
        IAPManager::Instance().Initialize();
        Seconds(0.2);
    }
    // Half a second lets the form load and run its opening. The result is null when the form did
    // not open or has closed itself by then.
    UGuiForm* Open(int id, std::any data = {}) {
        UIExtension::OpenUIForm(ui, id, std::move(data), false, false);
        Seconds(0.5);
        return Form(id);
    }
    static bool Shown(UGuiForm* form, const std::string& path) {
        // A missing form, a wrong path and a hidden object all give false. A check for false
        // therefore proves little unless the same path has been seen as shown elsewhere;
        // activeInHierarchy also counts a hidden parent as hidden.
        Engine::Transform* t = form ? form->transform()->Find(path) : nullptr;
        return t && t->gameObject()->activeInHierarchy();
    }
    static std::string Text(UGuiForm* form, const std::string& path) {
        Engine::Transform* t = form ? form->transform()->Find(path) : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Looked up again at each call and null while the club is closed, so a test does not hold on
    // to the panel of a form that is gone.
    GlobalVipClubPanel* Panel() {
        UGuiForm* club = Form(kClub);
        return club ? club->gameObject()->GetComponentInChildren<GlobalVipClubPanel>() : nullptr;
    }
    // The panel's constants are paths below its own object, while Shown and Text search from the
    // form's root.
    std::string ClubPath(const char* path) const { return std::string("Panel/") + path; }

    std::shared_ptr<Services::LocalInAppStore> m_Store;
    UtcZone m_Zone;
    std::string m_OldData;
};

TEST_F(VipDialogsTest, TheSilverTierStartsWithItsCoinsAndItsRewardIsPaidInOneSaveAtTheTap) {
    User().AddSliverCoin(150, false);
    UGuiForm* club = Open(kClub);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->CurrentPage(), 0);
    EXPECT_TRUE(Shown(club, ClubPath(GlobalVipClubPanel::btnSliverBuy)));
    EXPECT_TRUE(Shown(club, ClubPath(GlobalVipClubPanel::sliverActiveReDot)));
    EXPECT_EQ(Text(club, ClubPath(GlobalVipClubPanel::txtSliverLive)), "+2");

    // Brings the coins down to exactly 100, the price of silver, so the tap has to accept an exact
    // amount and leave 0.
    User().AddSliverCoin(-50, false);
    Panel()->OnActivateSliverClick();
    Seconds(1);
    EXPECT_EQ(Model().SliverCoinCount, 0);
    EXPECT_TRUE(GlobalVipDataManager::Instance().hasSliverVip);
    ASSERT_NE(Form(kSuccess), nullptr);
    EXPECT_FALSE(Shown(club, ClubPath(GlobalVipClubPanel::btnSliverBuy)));
    EXPECT_TRUE(Shown(club, ClubPath(GlobalVipClubPanel::sliverClock)));
    EXPECT_TRUE(Shown(club, ClubPath(GlobalVipClubPanel::btnSliverClaim)));

    const int coins = Model().CoinCount;
    Panel()->OnClaimRewardClick(1);
    // Checked with no time run after the tap: the 100 coins are in the model at once and do not
    // wait for an animation.
    EXPECT_EQ(Model().CoinCount, coins + 100);
    EXPECT_FALSE(Shown(club, ClubPath(GlobalVipClubPanel::btnSliverClaim)));
    EXPECT_TRUE(Shown(club, ClubPath(GlobalVipClubPanel::btnSliverClaimGray)));
    // What the tap paid and recorded is on disk before any dialog closes.
    EXPECT_EQ(SavedUserRecord()["CoinCount"].get<int>(), coins + 100);
    // Rebuilds the app and the club from disk. Both halves of the claim must be there, the coins
    // and the used day; with the coins alone the player could claim the same day twice.
    Restart();
    GlobalVipDataManager::DestroyInstance();
    GlobalVipDataManager::Instance().Init();
    EXPECT_TRUE(GlobalVipDataManager::Instance().hasSliverVip);
    EXPECT_FALSE(GlobalVipDataManager::Instance().CanGetGoldDailyReward(VipLevel::Sliver));
    EXPECT_EQ(Model().CoinCount, coins + 100);
}

TEST_F(VipDialogsTest, NineteenCrystalsOpenTheCrystalHelpAndSpendNothing) {
    // One short of gold's price of 20. The tap has to lead to the help dialog with the crystals
    // untouched, not to a partial payment.
    User().AddCrystal(19, false);
    Open(kClub);
    ASSERT_NE(Panel(), nullptr);
    Panel()->OnActivateGoldClick();
    Seconds(0.5);
    EXPECT_NE(Form(kCrystalHelp), nullptr);
    EXPECT_EQ(Model().CrystalCount, 19);
    EXPECT_FALSE(GlobalVipDataManager::Instance().hasDiamondVip);
    // The help dialog closes from its button.
    UGuiForm* help = Form(kCrystalHelp);
    help->gameObject()->GetComponent<HowToGetCrystalDialog>()->OnClickCloseBtn();
    Seconds(0.5);
    EXPECT_EQ(Form(kCrystalHelp), nullptr);
}

TEST_F(VipDialogsTest, BuyingTheCrownOnItsPageShowsTheClaimAndTheCountdowns) {
    UGuiForm* club = Open(kClub);
    ASSERT_NE(Panel(), nullptr);
    Panel()->SetPageTo(1);
    EXPECT_TRUE(Shown(club, ClubPath(GlobalVipClubPanel::BtnVipBuy)));
    EXPECT_EQ(Text(club, ClubPath(GlobalVipClubPanel::txtNewVipPrice)), "$29.99");
    Panel()->OnBuyVipClick();
    // The request waits 1.5 seconds before it reaches the store, which then takes 0.1, so the
    // grant falls inside this wait.
    Seconds(2.5);
    EXPECT_TRUE(GlobalVipDataManager::Instance().hasNewVip);
    EXPECT_EQ(IAPShopListDataManager::Instance().GetPurchaseCount(37), 1);
    EXPECT_FALSE(Shown(club, ClubPath(GlobalVipClubPanel::BtnVipBuy)));
    EXPECT_TRUE(Shown(club, ClubPath(GlobalVipClubPanel::btnDiamondClaim)));
    EXPECT_TRUE(Shown(club, ClubPath(GlobalVipClubPanel::txtVipCountDown)));
    Seconds(1.5);
    // A few seconds after the grant less than seven full days remain. With 604796 seconds left
    // that is 6 days and 86396 seconds, and the second part holds 23 whole hours.
    EXPECT_EQ(Text(club, ClubPath(GlobalVipClubPanel::txtVipCountDown)), "6d 23h");
}

TEST_F(VipDialogsTest, TheCrownPageHidesItsBuyButtonWithoutItsShopRow) {
    // Cleared before the club opens, so the panel meets the missing row while it builds its page.
    // It should hide the button and must not fail on the null row.
    GlobalVipDataManager::Instance().VIpShopData = nullptr;
    UGuiForm* club = Open(kClub);
    ASSERT_NE(Panel(), nullptr);
    Panel()->SetPageTo(1);
    EXPECT_FALSE(Shown(club, ClubPath(GlobalVipClubPanel::BtnVipBuy)));
}

TEST_F(VipDialogsTest, TheGoldGuideGivesItsCrystalOncePerInstall) {
    GoldBenefitsGuidePanel* panel = nullptr;
    if (UGuiForm* guide = Open(kGoldGuide))
        panel = guide->gameObject()->GetComponentInChildren<GoldBenefitsGuidePanel>();
    ASSERT_NE(panel, nullptr);
    // The gift is marked as shown by the opening, before the button is tapped. Closing the guide
    // without a tap therefore uses it up as well.
    EXPECT_TRUE(GlobalVipDataManager::Has_Pop_Ctystal_Gift());
    panel->ClickPlay();
    EXPECT_EQ(Model().CrystalCount, 1);
    EXPECT_EQ(SavedUserRecord()["CrystalCount"].get<int>(), 1);
    Seconds(0.5);
    EXPECT_EQ(Form(kGoldGuide), nullptr);
    // The second opening must leave no form behind and pay nothing, so the crystal cannot be
    // collected again by reopening the guide.
    Open(kGoldGuide);
    Seconds(0.5);
    EXPECT_EQ(Form(kGoldGuide), nullptr);
    EXPECT_EQ(Model().CrystalCount, 1);
}

TEST_F(VipDialogsTest, TheSilverGuidePaysItsCoinsAtTheTap) {
    provider->Add(10159, "ui", "SliverVipGuideDialog");
    UGuiForm* guide = Open(10159);
    ASSERT_NE(guide, nullptr);
    guide->gameObject()->GetComponentInChildren<SliverVipGuidePanel>()->ClickPlay();
    // Model and disk are both compared before any time runs, so the 40 coins cannot depend on the
    // dialog's closing.
    EXPECT_EQ(Model().SliverCoinCount, 40);
    EXPECT_EQ(SavedUserRecord()["SliverCoinCount"].get<int>(), 40);
    Seconds(0.5);
    EXPECT_EQ(Form(10159), nullptr);
}

TEST_F(VipDialogsTest, TheCrystalGiftShowsToAPayingPlayerOnce) {
    GlobalVipDataManager& vip = GlobalVipDataManager::Instance();
    vip.CheckShowCrystalGift(false);
    Seconds(0.5);
    EXPECT_EQ(Form(kGoldGuide), nullptr) << "never spent money";
    // A small recorded spend is enough to make this a paying player. The call before it, with
    // nothing spent, showed no guide.
    IAPManager::AddIAPPurchasedCost(1.99f);
    vip.CheckShowCrystalGift(true);
    Seconds(0.5);
    EXPECT_EQ(Form(kGoldGuide), nullptr) << "the home page is not open";
    vip.CheckShowCrystalGift(false);
    Seconds(0.5);
    ASSERT_NE(Form(kGoldGuide), nullptr);
    // Closed from outside without taking the crystal. The next check still shows nothing, so the
    // limit is on showing the gift and not on collecting it.
    UIExtension::CloseUIForm(ui, kGoldGuide);
    Seconds(0.5);
    vip.CheckShowCrystalGift(false);
    Seconds(0.5);
    EXPECT_EQ(Form(kGoldGuide), nullptr) << "once per install";
}

TEST_F(VipDialogsTest, TheCrownGuidePicksOneOfItsTwoLooksAtEachOpening) {
    for (auto [roll, woman] : {std::pair{0.2f, true}, {0.8f, false}}) {
        // Set before the form opens, because the look is drawn during the opening. The roll is
        // captured by value, so the hook does not refer to the loop's variable.
        DiamondVipGuidePanel::random01 = [roll] { return roll; };
        UGuiForm* guide = Open(kCrownGuide);
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(Shown(guide, "Panel/Woman"), woman);
        EXPECT_EQ(Shown(guide, "Panel/Man"), !woman);
        EXPECT_EQ(Text(guide, std::string("Panel/") + DiamondVipGuidePanel::txtPrice), "$29.99");
        UIExtension::CloseUIForm(ui, kCrownGuide);
        Seconds(0.5);
    }
}

TEST_F(VipDialogsTest, TheCrownGuidesPagesFollowItsTogglesAndResetOnClosePastTheFifthChapter) {
    UGuiForm* guide = Open(kCrownGuide);
    ASSERT_NE(guide, nullptr);
    auto* panel = guide->gameObject()->GetComponentInChildren<DiamondVipGuidePanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->Pager(), nullptr);
    const std::string root = "Panel/";
    EXPECT_FALSE(Shown(guide, root + DiamondVipGuidePanel::monthTrans));
    EXPECT_FALSE(Shown(guide, root + DiamondVipGuidePanel::pageToggleList));
    EXPECT_EQ(Text(guide, root + DiamondVipGuidePanel::txtWeekTips), VipUi::Localized("30454"));
    // Fetches the toggle by its path at each use. Find also has to reach inactive objects here,
    // since the list of toggles was just seen to be hidden.
    auto toggle = [&](const char* path) {
        return guide->transform()->Find(root + path)->gameObject()->GetComponent<Engine::Toggle>();
    };
    // The toggles and the pager must agree in both directions: week shows page 1 and switches
    // month off, month shows page 0 and switches week off.
    toggle(DiamondVipGuidePanel::weekPageToggle)->SetIsOn(true);
    EXPECT_EQ(panel->Pager()->GetPageIndex(), 1);
    EXPECT_FALSE(toggle(DiamondVipGuidePanel::monthPageToggle)->isOn());
    toggle(DiamondVipGuidePanel::monthPageToggle)->SetIsOn(true);
    EXPECT_EQ(panel->Pager()->GetPageIndex(), 0);
    EXPECT_FALSE(toggle(DiamondVipGuidePanel::weekPageToggle)->isOn());

    // The limit lies between the two positions. At 5 the closed guide stays on page 1, at 6 it
    // goes back to page 0.
    for (auto [position, page] : {std::pair{5, 1}, {6, 0}}) {
        SCOPED_TRACE(position);
        GlobalVipDataManager::chapterPosition = [position] { return position; };
        guide = Open(kCrownGuide);
        panel = guide->gameObject()->GetComponentInChildren<DiamondVipGuidePanel>();
        // Starts from page 0 whatever the opening or the round before left, so the delayed move to
        // page 1 is seen as a real change.
        panel->Pager()->pageTo(0, true);
        panel->DelayPageTo(1);
        // The move is due after 0.1 seconds. The first look comes at about 0.05 seconds and the
        // second at about 0.25, one on each side of it.
        Seconds(0.05f);
        EXPECT_EQ(panel->Pager()->GetPageIndex(), 0) << "not before 0.1 s";
        Seconds(0.2f);
        EXPECT_EQ(panel->Pager()->GetPageIndex(), 1);
        UIExtension::CloseUIForm(ui, kCrownGuide);
        Seconds(0.5);
        // The pager is read after the form has closed, so this relies on the closed form's objects
        // being kept and not destroyed.
        EXPECT_EQ(panel->Pager()->GetPageIndex(), page);
    }
}

TEST_F(VipDialogsTest, TheSuccessDialogShowsEachTiersPrivileges) {
    struct Case {
        VipLevel level;
        const char* shown;
        const char* text;
        const char* value;
    } cases[] = {
        {VipLevel::Sliver, "RewardView/SliverPriv", VipSubscribeSuccessPanel::txtMaxLive, "+2"},
        {VipLevel::Sliver, "RewardView/SliverPriv", VipSubscribeSuccessPanel::txtExtraSlot, "5"},
        {VipLevel::Gold, "RewardView/GoldPriv", VipSubscribeSuccessPanel::txtDiamondBonusRate, "+25%"},
        {VipLevel::CrownVIP, "RewardView/CrownPriv", VipSubscribeSuccessPanel::txtDiamondBonusRate, "+0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // A copy of the manager's entry in a shared pointer. The dialog gets it through std::any,
        // which gives a value back only for the exact type that was put in, so the pointer's type
        // matters.
        auto entry =
            std::make_shared<VipRewardEntry>(*GlobalVipDataManager::Instance().GetVipLevelData(c.level));
        UGuiForm* dialog = Open(kSuccess, std::any(entry));
        ASSERT_NE(dialog, nullptr);
        auto* panel = dialog->gameObject()->GetComponentInChildren<VipSubscribeSuccessPanel>();
        EXPECT_EQ(Text(dialog, std::string("Panel/") + c.text), c.value);
        // The dialog has two steps: the first tap brings up the tier's privileges and the second
        // closes it, which takes a moment longer.
        panel->TapToContinue();
        EXPECT_TRUE(Shown(dialog, std::string("Panel/") + c.shown));
        panel->TapToReturn();
        Seconds(1.5);
        EXPECT_EQ(Form(kSuccess), nullptr);
    }
}

TEST_F(VipDialogsTest, TheSilverHelpPricesEachStepInTheStoresFormat) {
    // The steps are worked out from this row's price. Its catalogue price is 0.99, the first of
    // the five steps.
    const DRShop* row = IAPShopListDataManager::Instance().GetShopRowById(5);  // 0.99
    ASSERT_NE(row, nullptr);
    struct Case {
        const char* what;
        nlohmann::json store;
        std::vector<std::string> texts;
    } cases[] = {
        {"the catalogue price",
         {{"prices", nlohmann::json::object()}},
         {"$0.99", "$1.99", "$3.99", "$9.99", "$99.99"}},
        {"a local price of 1.09",
         {{"prices", {{row->PurchaseId(), {{"amount", 1.09}, {"text", "$1.09"}, {"currency", "USD"}}}}}},
         {"$1.09", "$2.19", "$4.39", "$11.00", "$110.09"}},
        {"a comma currency",
         {{"currency", {{"code", "EUR"}, {"symbol", "€"}, {"symbolAfter", true}, {"decimalComma", true}}},
          {"prices", {{row->PurchaseId(), {{"amount", 1.09}, {"text", "1,09 €"}, {"currency", "EUR"}}}}}},
         {"1,09 €", "2,19 €", "4,39 €", "11,00 €", "110,09 €"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store reads its prices when it is made, so each case builds the shop again with its
        // own section.
        StartShop(c.store);
        const std::vector<std::string> steps = HowToGetSliverCoinDialog::PriceSteps(row);
        ASSERT_EQ(steps.size(), 5u);
        EXPECT_EQ(steps, c.texts);
        // A division by a missing or zero price would show up as "nan" inside a text, and this
        // names the step where it happened.
        for (const std::string& s : steps) EXPECT_EQ(s.find("nan"), std::string::npos) << s;
    }
    EXPECT_TRUE(HowToGetSliverCoinDialog::PriceSteps(nullptr).empty());
}

TEST_F(VipDialogsTest, ALockedLookUnlocksForItsPriceInOneSaveAndAShortPlayerGetsTheShop) {
    constexpr int kSkin = 7001;
    User().AddIAPLockID(kSkin);
    // The price comes from the config, so the test holds for whatever amount is set there.
    const int price = ConfigGroupKeys::GetLockTaskDiamondCount(kSkin);
    // Collects the values passed to CloseAction. A list shows the number of calls too, so one
    // close too many would fail the last check.
    std::vector<bool> heard;
    auto data = std::make_shared<IAPTaskUnlockDlgData>();
    data->SkinId = kSkin;
    data->CloseAction = [&](bool diamonds) { heard.push_back(diamonds); };

    // One short: the shop on top, nothing taken, the dialog kept.
    User().AddDiamond(price - 1, false);
    UGuiForm* form = Open(kUnlock, std::any(data));
    ASSERT_NE(form, nullptr);
    auto* dialog = form->gameObject()->GetComponent<IAPTaskUnlockDialog>();
    EXPECT_EQ(Text(form, IAPTaskUnlockDialog::DiamondText), std::to_string(price));
    dialog->ClickDiamondBtn();
    Seconds(0.5);
    EXPECT_EQ(OpenedIds(), (std::vector<int>{kShop}));
    EXPECT_EQ(Model().DiamondCount, price - 1);
    EXPECT_NE(Form(kUnlock), nullptr);

    // Close while the diamonds fly does nothing.
    dialog->ShowingAnimation = true;
    dialog->ClickClose();
    Seconds(0.5);
    EXPECT_NE(Form(kUnlock), nullptr);
    dialog->ShowingAnimation = false;

    // Exactly the price: 0 left, the lock lifted, both on disk before the flight lands.
    User().AddDiamond(1, false);
    dialog->ClickDiamondBtn();
    EXPECT_EQ(Model().DiamondCount, 0);
    // Read before any time runs. The payment and the lifted lock have to be in the same saved
    // record; with one of them alone the player would lose the diamonds or get the look for
    // nothing.
    const nlohmann::json saved = SavedUserRecord();
    EXPECT_EQ(saved["DiamondCount"].get<int>(), 0);
    EXPECT_EQ(saved["IAPLockTaskItemIDList"], nlohmann::json::array());
    Seconds(2);
    // A single true: the close that was ignored during the flight did not reach CloseAction, and
    // neither did the tap that led to the shop.
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_EQ(Form(kUnlock), nullptr);
}

}  // namespace

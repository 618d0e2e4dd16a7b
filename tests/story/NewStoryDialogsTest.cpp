// The new-story dialogs on their shipped templates: paying with diamonds (once, through the
// flight), by ad, or after a visit to the shop; closing never unlocks; the announcement leads to
// the task dialog.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/lives/IRewardFlights.h"
#include "player/lives/IRewardedAds.h"
#include "settings/SettingsComponents.h"
#include "shell/ui/UIExtension.h"
#include "story/StoryComponents.h"
#include "story/dialogs/BuyNewStoryDialog.h"
#include "story/dialogs/NewStoryUnlockDialog.h"
#include "story/dialogs/TaskDlgData.h"
#include "support/FakeRewardedAds.h"
#include "support/PlayerUiFixture.h"

using namespace DrelkGame;

namespace {

// Flights that land only when the test says so.
class HeldFlights : public IRewardFlights {
  public:
    // Completions wait here until LandAll, which lets a test look at the state while a diamond is
    // still on its way.
    std::vector<std::function<void()>> pending;
    bool ShowDiamond(Engine::GameObject*, Engine::GameObject*, bool, std::function<void()> completion, bool,
                     float) override {
        // Returning true tells the caller that a flight was started, so the completion is kept and
        // not run at once.
        pending.push_back(std::move(completion));
        return true;
    }
    bool ShowSliverCoinGain(Engine::GameObject*, int) override { return false; }
    void LandAll() {
        // pending is emptied before the completions run, so one that starts another flight adds it
        // to a fresh list and not to the vector being looped over.
        auto landing = std::exchange(pending, {});
        for (auto& f : landing) f();
    }
};

class NewStoryDialogsTest : public PlayerUiTest {
  protected:
    static constexpr int kBuy = 10053, kAnnounce = 10045, kTask = 10102;

    void SetUp() override {
        DrelkGame::RegisterSettingsComponents();  // shipped templates key their texts
        PlayerUiTest::SetUp();
        // The offer pictures are read from the shipped atlas.
        oldData = Engine::Application::dataPath();
        // The data path is global to the process, so the old one is kept in oldData and put back
        // in TearDown for the tests that follow.
        Engine::Application::SetDataPath(DRELK_DATA);
        RegisterStoryComponents();
        IRewardFlights::Install(&flights);
        // The fake shop records what it was asked and keeps the closing callback; a test calls
        // shopClosed itself to play the player's return.
        BuyNewStoryDialog::OpenShop = [this](int source, bool enqueue, std::function<void()> closed) {
            shopSource = source;
            shopEnqueue = enqueue;
            shopClosed = std::move(closed);
        };
    }
    void TearDown() override {
        // The hook and the installed pointers refer to this fixture or to a test's locals, so they
        // are cleared before those could be used by a later test.
        BuyNewStoryDialog::OpenShop = nullptr;
        IRewardFlights::Install(nullptr);
        IRewardedAds::Install(nullptr);
        PlayerUiTest::TearDown();
        Engine::Application::SetDataPath(oldData);
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        // The table in place is dropped before the shipped one is loaded, so the asset names
        // registered below come from the shipped rows.
        tables->Manager().DestroyDataTable<DRUIForm>();
        LoadShippedTable<DRUIForm>("UIForm");
        for (int id : {kBuy, kAnnounce}) {
            const DRUIForm* row = tables->GetDataTable<DRUIForm>()->GetDataRow(id);
            ASSERT_NE(row, nullptr);
            provider->Add(id, "ui", row->AssetName());
        }
        // The task dialog is only a destination in these tests, so it gets a "test" entry named
        // after its id in place of its shipped asset.
        provider->Add(kTask, "test", std::to_string(kTask));
    }

    // Opens the offer and gives it two frames before looking it up. The result is null when the
    // form is absent or of another class. Each call of UnlockSuccess adds to unlocked, so a double
    // unlock shows as 2.
    BuyNewStoryDialog* OpenBuy(int price, const std::string& title = "Chapter 8",
                               const std::string& content = "A secret") {
        NewStoryData data;
        data.Id = 42;
        data.DiamondCount = price;
        data.Title = title;
        data.Content = content;
        data.UnlockSuccess = [this] { ++unlocked; };
        UIExtension::OpenUIForm(ui, kBuy, data);
        Frames(2);
        return dynamic_cast<BuyNewStoryDialog*>(Form(kBuy));
    }
    // Adds the difference to what the player has: from 30, SetDiamonds(250) adds 220. A lower
    // target adds a negative amount.
    void SetDiamonds(int n) { User().AddDiamond(n - Model().DiamondCount, false); }
    // A path that isn't found counts as not shown, so a false result doesn't prove that the object
    // exists. activeSelf reads the object's own flag and leaves its parents out.
    static bool Shown(BuyNewStoryDialog* d, const std::string& path) {
        Engine::GameObject* go = d->Find(path);
        return go && go->activeSelf();
    }
    // Raises the click event directly, without a pointer. The path must exist and carry a Button,
    // since neither result is checked.
    static void Click(BuyNewStoryDialog* d, const std::string& path) {
        d->Find(path)->GetComponent<Engine::Button>()->onClick().Invoke();
    }

    std::string oldData;
    HeldFlights flights;
    int unlocked = 0, shopSource = 0;
    // Starts as true so that the later check for false proves the dialog passed that value.
    bool shopEnqueue = true;
    std::function<void()> shopClosed;
};

TEST_F(NewStoryDialogsTest, TheOfferShowsItsPriceTextsAndPicture) {
    struct Case {
        const char* title;
        const char* content;
        bool titleShown, contentShown;
    };
    // "-1.0" stands for no text, as in the tables. The third case shows that the two texts are
    // hidden independently: the title stays while the introduction and its space go.
    for (const Case& c : {Case{"Chapter 8", "A secret", true, true}, Case{"-1.0", "-1.0", false, false},
                          Case{"Chapter 8", "-1.0", true, false}}) {
        SCOPED_TRACE(std::string(c.title) + " / " + c.content);
        BuyNewStoryDialog* d = OpenBuy(120, c.title, c.content);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->TextAt(d->diamondtext)->text(), "120");
        EXPECT_EQ(Shown(d, d->title), c.titleShown);
        EXPECT_EQ(Shown(d, d->introduction), c.contentShown);
        EXPECT_EQ(Shown(d, d->contentSpace), c.contentShown);
        EXPECT_TRUE(Shown(d, d->DiamondButton));
        d->Close(true);
        Frames(2);
    }
}

TEST_F(NewStoryDialogsTest, ThePictureComesFromTheOfferOrStaysTheTemplates) {
    // An empty expected name means the template's own picture should remain, both for a name the
    // atlas lacks and for "-1.0".
    for (auto [bg, expected] :
         {std::pair{"cafe_date", "cafe_date"}, std::pair{"no_such_picture", ""}, std::pair{"-1.0", ""}}) {
        SCOPED_TRACE(bg);
        NewStoryData data;
        data.BgName = bg;
        UIExtension::OpenUIForm(ui, kBuy, data);
        Frames(2);
        auto* d = dynamic_cast<BuyNewStoryDialog*>(Form(kBuy));
        ASSERT_NE(d, nullptr);
        auto sprite = d->Find(d->bgImage)->GetComponent<Engine::Image>()->sprite();
        ASSERT_TRUE(sprite);
        if (*expected)
            EXPECT_EQ(sprite->name(), expected);
        else
            EXPECT_EQ(sprite->name(), "atlas/BuyNewStoryBg:bg_default") << "the template's picture stays";
        d->Close(true);
        Frames(2);
    }
}

TEST_F(NewStoryDialogsTest, DiamondsArePaidOnceWhenTheFlightLands) {
    // Price 0 is tried as well: a free offer still goes through the flight and unlocks once.
    for (int price : {100, 0}) {
        SCOPED_TRACE(price);
        // The fixture lives through both rounds, so the count of the first must be cleared before
        // the second.
        unlocked = 0;
        SetDiamonds(price);  // exactly the price
        BuyNewStoryDialog* d = OpenBuy(price);
        ASSERT_NE(d, nullptr);
        Click(d, d->DiamondButton);
        Click(d, d->DiamondButton);  // a second tap during the flight
        EXPECT_EQ(flights.pending.size(), 1u);
        EXPECT_EQ(Model().DiamondCount, price) << "nothing is taken before the diamond arrives";
        EXPECT_EQ(unlocked, 0);
        flights.LandAll();
        Frames(2);
        EXPECT_EQ(Model().DiamondCount, 0);
        EXPECT_EQ(unlocked, 1);
        EXPECT_EQ(Form(kBuy), nullptr) << "paying closes the dialog";
    }
}

TEST_F(NewStoryDialogsTest, TooFewDiamondsOpenTheShopAndPayWhenItClosesWithEnough) {
    SetDiamonds(30);
    BuyNewStoryDialog* d = OpenBuy(100);
    Click(d, d->DiamondButton);
    EXPECT_EQ(shopSource, BuyNewStoryDialog::ShopSource);
    EXPECT_FALSE(shopEnqueue);
    EXPECT_TRUE(flights.pending.empty());
    ASSERT_TRUE(shopClosed);
    // The dialog looks at the balance again when the shop closes. It is still 30 against a price
    // of 100, so no flight starts and nothing is charged.
    shopClosed();  // closed without buying
    EXPECT_TRUE(flights.pending.empty());
    EXPECT_EQ(Model().DiamondCount, 30);

    Click(d, d->DiamondButton);
    // With 250 the closing of the shop starts the payment by itself, without another tap; the
    // charge follows on landing, 250 - 100 = 150.
    SetDiamonds(250);  // bought in the shop
    shopClosed();
    flights.LandAll();
    Frames(2);
    EXPECT_EQ(Model().DiamondCount, 150);
    EXPECT_EQ(unlocked, 1);
}

TEST_F(NewStoryDialogsTest, AnAdUnlocksWithoutDiamondsAndClosingNeverUnlocks) {
    FakeRewardedAds ads;
    // The ads must be in place before the dialog opens, because its button and mask are checked
    // right after opening.
    IRewardedAds::Install(&ads);
    SetDiamonds(500);
    BuyNewStoryDialog* d = OpenBuy(100);
    EXPECT_FALSE(Shown(d, d->noAdMask));
    EXPECT_FALSE(Shown(d, d->noAdText));
    EXPECT_TRUE(d->Find(d->adButton)->GetComponent<Engine::Button>()->interactable());
    Click(d, d->adButton);
    ASSERT_EQ(ads.shown, std::vector<std::string>{BuyNewStoryDialog::AdPlacement});
    EXPECT_EQ(Form(kBuy), d) << "the dialog waits for the ad";
    ads.DeliverReward(BuyNewStoryDialog::AdPlacement);
    Frames(2);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(Model().DiamondCount, 500);
    EXPECT_EQ(Form(kBuy), nullptr);

    // A second offer is opened with the first one's results still in place: unlocked staying at 1
    // and the balance at 500 shows that closing added nothing.
    d = OpenBuy(100);
    Click(d, d->closeButton);
    Frames(2);
    EXPECT_EQ(Form(kBuy), nullptr);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(Model().DiamondCount, 500);
}

// No ads are installed in this test, which is what leaves the dialog without a ready one.
TEST_F(NewStoryDialogsTest, WithoutAReadyAdTheAdButtonIsCovered) {
    BuyNewStoryDialog* d = OpenBuy(100);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(Shown(d, d->noAdMask));
    EXPECT_TRUE(Shown(d, d->noAdText));
    EXPECT_FALSE(d->Find(d->adButton)->GetComponent<Engine::Button>()->interactable());
}

TEST_F(NewStoryDialogsTest, BothAnnouncementButtonsLeadToTheTaskDialog) {
    auto* dialog = static_cast<NewStoryUnlockDialog*>(nullptr);
    for (bool unlock : {true, false}) {
        SCOPED_TRACE(unlock ? "unlock" : "close");
        // The list of opened dialogs outlasts a round, so it is cleared for the size check to
        // count this round's alone.
        playerui::Opened().clear();
        UIExtension::OpenUIForm(ui, kAnnounce, std::any());
        Frames(2);
        dialog = dynamic_cast<NewStoryUnlockDialog*>(Form(kAnnounce));
        ASSERT_NE(dialog, nullptr);
        const std::string& path = unlock ? dialog->unlockButton : dialog->closeButton;
        dialog->transform()->Find(path)->gameObject()->GetComponent<Engine::Button>()->onClick().Invoke();
        Frames(3);
        EXPECT_EQ(Form(kAnnounce), nullptr);
        ASSERT_EQ(playerui::Opened().size(), 1u);
        EXPECT_EQ(playerui::Opened()[0].first, kTask);
        // The pointer form of any_cast gives null on a wrong type instead of throwing, so the
        // assertion below can report it.
        const auto* data = std::any_cast<TaskDlgData>(&playerui::Opened()[0].second);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->source, "subscribe_new_story");
        EXPECT_TRUE(data->AutoUnLockNewStory);
        // The task dialog is closed so that the second round starts without the first one's.
        Form(kTask)->Close(true);
        Frames(2);
    }
}

}  // namespace

// The chapter complete reward on its shipped template: the box lands before a tap counts, each
// step's progress is saved with its chapter, the collecting tap grants everything in one save, a
// kill after any step and a new opening pay each reward exactly once, few worn skins go straight to
// the story, at most eight skin cells show and fly, and the silver coins land with their own event.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/datatable/TextRowReader.h"
#include "home/ShippedDialogFixture.h"
#include "home/rewards/ChapterCompleteRewardDialog.h"
#include "home/rewards/ChapterCompleteRewardDialogExp.h"
#include "home/rewards/ChapterRewardProgress.h"
#include "makeover/MakeoverComponents.h"
#include "makeover/tasks/DressUpTypes.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "makeover/wardrobe/WardrobeNewPlayerManager.h"
#include "player/lives/EnergyCDManager.h"
#include "player/proxy/WardrobeProxy.h"
#include "player/tables/DRStoryLine.h"
#include "player/tables/DRStoryTaskDB.h"
#include "player/tables/DRTasks.h"
#include "player/tables/DRWardrobe.h"
#include "shell/proxy/ProxyManager.h"
#include "shop/GlobalVipDataManager.h"
#include "story/StoryLineManager.h"
#include "ui/UiComponents.h"
#include "ui/effects/TrailPlayUI.h"

using namespace DrelkGame;

namespace {

// Drives the two chapter reward forms by taps and simulated seconds, then reads the player model,
// the wardrobe records and the preferences to see what was paid. A test first sets the finished
// tasks and worn skins, then opens the form, waits for the box to land and taps. m_State shows how
// far the form has come: 0 is the closed box, 1 the opened one, 2 the skins and 3 the way into the
// story. Ownership is counted rather than tested as a yes or no, so a reward recorded twice shows
// up as 2.
int OwnedWardrobeItems(int32_t id) {
    int n = 0;
    for (const auto& item : ProxyManager::WardrobeProxy()->Model().unlockWardrobeList)
        if (item.Id == id && item.State == static_cast<int32_t>(UnlockPartState::Own)) ++n;
    return n;
}

// Fixture for form 10016. The wardrobe check and the chapter position are static hooks that tests
// set as they need, and the skin tables are either the shipped ones or rows written by the test.
class ChapterCompleteRewardDialogTest : public ShippedDialogTest {
  protected:
    static constexpr int kId = 10016;
    using Progress = ChapterRewardProgress;

    ChapterCompleteRewardDialogTest() : ShippedDialogTest(kId, "ChapterFinishRewardDialog") {}
    void SetUp() override {
        ShippedDialogTest::SetUp();
        Engine::ComponentRegistry::Register<ChapterCompleteRewardDialog>("ChapterCompleteRewardDialog");
        RegisterUiComponents();
        RegisterMakeoverComponents();
    }
    void TearDown() override {
        // Both hooks are static and outlive the fixture, so one left set would change which
        // rewards the next test sees.
        ChapterCompleteRewardDialog::SetWardrobeActiveCheck(nullptr);
        GlobalVipDataManager::chapterPosition = nullptr;
        ShippedDialogTest::TearDown();
    }
    void AfterStart() override {
        ShippedDialogTest::AfterStart();
        // The managers go before the tables are replaced, and the story line manager is built
        // again only after loading, so it starts from these rows.
        WardrobeManager::DestroyInstance();
        StoryLineManager::DestroyInstance();
        LoadShippedTable<DRStoryTaskDB>("StoryTaskDB");
        LoadShippedTable<DRStoryLine>("StoryLine");
        // This is read when the start hook runs, so a test that wants its own rows must set the
        // flag and texts first and then restart.
        if (customSkins) {
            LoadRows<DRTasks>(customTasks);
            LoadRows<DRWardrobe>(customWardrobe);
        } else {
            LoadShippedTable<DRTasks>("Tasks");
            LoadShippedTable<DRWardrobe>("Wardrobe");
        }
        StoryLineManager::Instance();  // chapter 1 for a new player
        EnergyCDManager::Instance().CheckCountDownData();
    }
    template <class Row>
    void LoadRows(const std::string& text) {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        // A table of this row type may already exist from an earlier start; dropping it leaves
        // only the rows parsed below.
        tables->DestroyDataTable<Row>();
        ASSERT_TRUE(static_cast<bool>(tables->CreateDataTable<Row>()->ParseData(text, "rows.txt")));
    }

    // Chapter 1 done, Mia wearing `worn` of its task looks (dress, hair, shoes, bag, earrings).
    void FinishChapterOne(int worn) {
        // A failed ASSERT leaves only this helper, not the calling test. The chapter must still be
        // 1, because the task ids and looks below belong to it.
        ASSERT_EQ(Model().ChapterID, 1);
        User().SwitchCharacter(1);
        Model().FinishTaskIDs = {101, 102, 103, 104, 105, 106, 107};
        using D = DressUpType;
        using M = MakeUpType;
        // Slots and paths are read side by side, so their order must match and worn must lie
        // between 0 and 5. With worn = 1 only the dress is put on, which is item 10102; with 5 the
        // earrings, item 10601, come last.
        const std::pair<ChangeSectionType, int> slots[] = {
            {ChangeSectionType::ChangeSectionTypeDressUp, static_cast<int>(D::DressUpTypeDress)},
            {ChangeSectionType::ChangeSectionTypeMakeUp, static_cast<int>(M::MakeUpTypeHair)},
            {ChangeSectionType::ChangeSectionTypeDressUp, static_cast<int>(D::DressUpTypeShoes)},
            {ChangeSectionType::ChangeSectionTypeDressUp, static_cast<int>(D::DressUpTypeBag)},
            {ChangeSectionType::ChangeSectionTypeMakeUp, static_cast<int>(M::MakeUpTypeEarrings)}};
        const char* paths[] = {"dress/dress2-02", "hair/hair2-01", "shoes/shoes2-03", "bag/bag1-02",
                               "earring/earring1-01"};
        for (int i = 0; i < worn; ++i) User().SetSkinPath(1, slots[i].first, slots[i].second, paths[i]);
        User().Save();
        // Written to the preferences at once, so that a kill right after this keeps the finished
        // tasks and the worn skins.
        ASSERT_TRUE(Engine::Preferences::Save());
    }
    ChapterCompleteRewardDialog* Dialog() const {
        return dynamic_cast<ChapterCompleteRewardDialog*>(Form(kId));
    }
    // The form must be open. A path that is not found counts as not shown, and so does an active
    // object under a hidden parent.
    bool Shown(const std::string& path) const {
        Engine::Transform* t = Dialog()->transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
    // Opens the form and waits until the box has landed and taps count.
    ChapterCompleteRewardDialog* OpenLanded() {
        ChapterCompleteRewardDialog::Open(Engine::Vector3::zero());
        // 0.6 s of flight, 0.83 s until the landed box takes taps, and 0.1 s to spare, 1.53 s in
        // all.
        Seconds(0.6 + 0.83 + 0.1);
        EXPECT_NE(Dialog(), nullptr);
        return Dialog();
    }
    // Taps and lets the step's animations run.
    void Tap(double after = 1.1) {
        // The default wait of 1.1 s outlasts the 1 s after the opening tap in which a further tap
        // is ignored. A form that has already closed fails here instead of being used as null.
        ASSERT_NE(Dialog(), nullptr);
        Dialog()->OnTapToContinue();
        Seconds(after);
    }
    static int Owned(int32_t id) { return OwnedWardrobeItems(id); }
    // Counts records in whatever state, unlike Owned, so a skin that is listed but not yet owned
    // gives 1 here and 0 there.
    int Listed(int32_t id) {
        const auto& list = ProxyManager::WardrobeProxy()->Model().unlockWardrobeList;
        return static_cast<int>(
            std::count_if(list.begin(), list.end(), [id](const auto& i) { return i.Id == id; }));
    }

    bool customSkins = false;
    std::string customTasks, customWardrobe;
};

TEST_F(ChapterCompleteRewardDialogTest, TapsWaitForTheLandedBoxAndForTheOpening) {
    FinishChapterOne(0);
    ChapterCompleteRewardDialog::Open(Engine::Vector3::zero());
    Seconds(0.3);
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->OnTapToContinue();  // still flying
    EXPECT_EQ(Dialog()->m_State, 0);
    // 0.3 + 0.3 + 0.8 makes 1.4 s since opening. The flight took 0.6 s of it, so the box landed
    // 0.8 s ago, just short of 0.83 s.
    Seconds(0.3 + 0.8);  // landed 0.8 s ago
    Dialog()->OnTapToContinue();
    EXPECT_EQ(Dialog()->m_State, 0);
    EXPECT_FALSE(Shown(Dialog()->TxtTapToOpen));
    Seconds(0.1);  // 0.83 s after the landing
    EXPECT_TRUE(Shown(Dialog()->TxtTapToOpen));
    EXPECT_TRUE(Shown(Dialog()->TitleImg));
    Dialog()->OnTapToContinue();
    EXPECT_EQ(Dialog()->m_State, 1);
    EXPECT_TRUE(Shown(Dialog()->DiamondImage) && Shown(Dialog()->EnergyImage));
    EXPECT_FALSE(Shown(Dialog()->SliverCoinImage)) << "no VIP features, no silver coins";
    EXPECT_FALSE(Shown(Dialog()->CoinImage));
    // The step is stored by the opening tap itself, before anything is collected, so a later
    // opening can tell that the box was already open.
    EXPECT_EQ(Progress::Read(1), Progress::kOpened);
    const int diamonds = Model().DiamondCount;
    // At 0.9 s the tap must be ignored; the 0.2 s further down brings it to 1.1 s, where the same
    // tap pays 300 diamonds.
    Seconds(0.9);
    Dialog()->OnTapToContinue();  // within 1 s of the opening tap
    EXPECT_EQ(Model().DiamondCount, diamonds);
    Seconds(0.2);
    Dialog()->OnTapToContinue();
    EXPECT_EQ(Model().DiamondCount, diamonds + 300);
}

// A kill after each step, then the form again (the task dialog opens it while the chapter's tasks
// are done): every reward is paid exactly once and the story goes on into chapter 2.
TEST_F(ChapterCompleteRewardDialogTest, AKillAfterAnyStepPaysEachRewardOnce) {
    // The cases are a kill before the first tap, after the opening, after the collecting, and
    // after the tap that leaves the skins.
    for (int killAfter = 0; killAfter <= 3; ++killAfter) {
        SCOPED_TRACE("killed after step " + std::to_string(killAfter));
        KillAndRestart();  // a fresh start for each case
        // The last pass left chapter 2 and its rewards both saved and in memory. The saves, the
        // models and the lives countdown are cleared first, and the story line manager is rebuilt
        // after them so that it starts the new player at chapter 1.
        Engine::Preferences::DeleteAll();
        Model() = UserModel();
        ProxyManager::WardrobeProxy()->Model() = WardrobeData();
        EnergyCDManager::Instance().ClearCountDownCD();
        StoryLineManager::DestroyInstance();
        StoryLineManager::Instance();
        // With this position set the reward also holds 10 silver coins; without it the coin image
        // stays hidden, as the test above shows.
        GlobalVipDataManager::chapterPosition = [] { return 4; };
        ChapterCompleteRewardDialog::SetWardrobeActiveCheck([] { return true; });
        FinishChapterOne(5);
        const int diamonds = Model().DiamondCount, silver = Model().SliverCoinCount;

        OpenLanded();
        int step = 0;
        while (step < killAfter && Dialog()) {
            // The third tap gets 3 s, since the skins and the way out take longer than the earlier
            // steps.
            Tap(step == 2 ? 3.0 : 1.1);
            ++step;
        }
        KillAndRestart();
        GlobalVipDataManager::chapterPosition = [] { return 4; };
        ChapterCompleteRewardDialog::SetWardrobeActiveCheck([] { return true; });
        // If the killed run already reached chapter 2, nothing is left to open. Otherwise up to
        // three taps finish the form; it may resume at a later step and close sooner, so the loop
        // also ends when the form is gone.
        if (Model().ChapterID == 1) {
            OpenLanded();
            for (int taps = 0; taps < 3 && Dialog(); ++taps) Tap(3.0);
        }
        EXPECT_EQ(Form(kId), nullptr);
        EXPECT_EQ(Model().ChapterID, 2);
        EXPECT_EQ(Model().status, UserModel::Status::Story);
        EXPECT_EQ(Model().DiamondCount, diamonds + 300);
        EXPECT_EQ(Model().SliverCoinCount, silver + 10);
        EXPECT_EQ(EnergyCDManager::Instance().CountDownType(), EnergyCDManager::CD_TYPE_NO_CONSUME);
        // The reward is 20 minutes, 1200 s, less the time simulated since it was granted. A second
        // grant that added its time would pass the upper bound.
        EXPECT_GT(EnergyCDManager::Instance().CountDownLeft(), 1100.0f);
        EXPECT_LE(EnergyCDManager::Instance().CountDownLeft(), 1200.0f);
        // These are the five looks put on by FinishChapterOne, in slot order from the dress to the
        // earrings.
        for (int32_t worn : {10102, 10201, 10403, 10502, 10601}) EXPECT_EQ(Owned(worn), 1) << worn;
        EXPECT_EQ(Listed(10101), 1) << "a further skin of a finished task is listed, once";
        EXPECT_EQ(Owned(10101), 0);
        // The chapter's step stays with chapter 1: chapter 2's reward starts from the box.
        EXPECT_EQ(Progress::Read(1), Progress::kLeft);
        EXPECT_EQ(Progress::Read(2), 0);
    }
}

// The skin panel needs both two worn skins and an open wardrobe. The first two cases miss the
// count; the third has five worn skins but a closed wardrobe.
TEST_F(ChapterCompleteRewardDialogTest, FewerThanTwoWornSkinsGoStraightToTheStory) {
    struct Case {
        const char* what;
        int worn;
        bool wardrobeActive;
    };
    for (const Case& c : {Case{"none worn", 0, true}, Case{"one worn", 1, true},
                          Case{"the wardrobe not open to the player", 5, false}}) {
        SCOPED_TRACE(c.what);
        KillAndRestart();
        Engine::Preferences::DeleteAll();
        Model() = UserModel();
        ProxyManager::WardrobeProxy()->Model() = WardrobeData();
        StoryLineManager::DestroyInstance();
        StoryLineManager::Instance();
        // Copied and captured by value, because the static check stays registered after this pass
        // and its case are gone.
        const bool active = c.wardrobeActive;
        ChapterCompleteRewardDialog::SetWardrobeActiveCheck([active] { return active; });
        FinishChapterOne(c.worn);
        OpenLanded();
        Tap();
        Dialog()->OnTapToContinue();  // collect: without a home page the diamonds land at once
        // The state goes from 1 straight to 3, so the skin step 2 never waits for a tap.
        EXPECT_EQ(Dialog()->m_State, 3) << "left for the story at the diamonds";
        EXPECT_FALSE(Shown(Dialog()->Panel2));
        EXPECT_EQ(Model().ChapterID, 2);
        // The worn skins found are still the player's.
        EXPECT_EQ(Owned(10102), c.worn >= 1 ? 1 : 0);
        // The earrings are the last slot, so only the case with five worn looks owns them; the
        // dress is the first and needs just one.
        EXPECT_EQ(Owned(10601), c.worn == 5 ? 1 : 0);
        Seconds(1.1);
        EXPECT_EQ(Form(kId), nullptr) << "closed 1 s after leaving";
    }
}

TEST_F(ChapterCompleteRewardDialogTest, AtMostEightSkinCellsShowAndFly) {
    // Ten looks of one finished task, all worn, and two more not worn.
    customSkins = true;
    std::string skins;
    for (int i = 1; i <= 12; ++i) {
        skins += (i > 1 ? "," : "") + std::to_string(9000 + i);
        // The row's t/look path is what SetSkinPath stores below, so it decides which skins count
        // as worn. The dress2 names merely repeat in a cycle of three: i = 1, 2, 3 gives 02, 03,
        // 01.
        customWardrobe += "|" + std::to_string(9000 + i) + "|2003|1|1|101|1|1|-1|0|Mia/dress2-0" +
                          std::to_string(1 + i % 3) + "|t/look" + std::to_string(i) + "|t/look" +
                          std::to_string(i) + "|1|0|0|0\n";
    }
    customTasks =
        "|101|" + skins +
        "|0|0|100|Looks|-1|s|0,0,0|list|0|a|as|-1|as2|as3|0|0|t|c|bg|f0|10|f1|11|f2|12|f3|13|i|false|"
        "0,0,0|0|0|0|0,0,0|d\n";
    KillAndRestart();
    ChapterCompleteRewardDialog::SetWardrobeActiveCheck([] { return true; });
    User().SwitchCharacter(1);
    Model().FinishTaskIDs = {101};
    const DressUpType slots[] = {DressUpType::DressUpTypeShirt, DressUpType::DressUpTypeTrousers,
                                 DressUpType::DressUpTypeShoes, DressUpType::DressUpTypeDress,
                                 DressUpType::DressUpTypeBag,   DressUpType::DressUpTypeBracelet,
                                 DressUpType::DressUpTypeCoat,  DressUpType::DressUpTypeGlass,
                                 DressUpType::DressUpTypeSocks, DressUpType::DressUpTypeTie};
    // i runs from 0 and the looks from 1, so t/look1 to t/look10 are worn, each in its own slot,
    // and t/look11 and t/look12 are not.
    for (int i = 0; i < 10; ++i)
        User().SetSkinPath(1, ChangeSectionType::ChangeSectionTypeDressUp, static_cast<int>(slots[i]),
                           "t/look" + std::to_string(i + 1));

    // A home page whose wardrobe button the skins fly to.
    UIExtension::OpenUIForm(ui, kHome, std::any(), false, false);
    Frames(2);
    ASSERT_NE(Form(kHome), nullptr);
    Engine::GameObject* bottom = Engine::GameObject::CreateUI("BottomMainArea", Form(kHome)->transform());
    Engine::GameObject* bar = Engine::GameObject::CreateUI("NewDressModeBar", bottom->transform());
    Engine::GameObject::CreateUI("wardrobeBtn", bar->transform());
    ASSERT_NE(TrailPlayUI::CreateLayer(), nullptr);

    OpenLanded();
    Tap();
    Tap(3.0);  // collect; the diamonds land (no top bar: at once)
    ASSERT_EQ(Dialog()->m_State, 2);
    EXPECT_TRUE(Shown(Dialog()->Panel2));
    EXPECT_EQ(Dialog()->skins.list.size(), 10u);
    // The limit of eight holds for the worn cells only. Ten looks are worn and eight get a cell;
    // the two not worn have a list of their own and both show.
    EXPECT_EQ(Dialog()->SkinCellList.Count(), 8) << "eight worn skins show";
    EXPECT_EQ(Dialog()->lockSkinCellList.Count(), 2) << "every further skin shows";
    EXPECT_EQ(Dialog()->ShowSkinAnimation([] {}), 8) << "and eight fly";
    // The direct call above was given an empty callback, so its end does not move the form on. The
    // pause lets that flight pass before the tap asks the form for its own.
    Seconds(2.0);
    Dialog()->OnTapToContinue();
    EXPECT_EQ(Dialog()->m_State, 2) << "waits for the last landing";
    Seconds(0.8 + 1.0 + 0.2);
    EXPECT_EQ(Model().ChapterID, 2);
}

TEST_F(ChapterCompleteRewardDialogTest, SilverCoinsLandWithTheirOwnEvent) {
    GlobalVipDataManager::chapterPosition = [] { return 4; };
    FinishChapterOne(0);
    UIExtension::OpenUIForm(ui, kHome, std::any(), false, false);
    Frames(2);
    // RightArea with benefitBtn gives the silver coins a place to fly to. That separates the grant
    // from the landing, which fall together when there is no home page.
    Engine::GameObject* right = Engine::GameObject::CreateUI("RightArea", Form(kHome)->transform());
    Engine::GameObject::CreateUI("benefitBtn", right->transform());
    ASSERT_NE(TrailPlayUI::CreateLayer(), nullptr);
    const int silver = Model().SliverCoinCount;
    OpenLanded();
    Tap();
    EXPECT_TRUE(Shown(Dialog()->SliverCoinImage));
    // Counted just before the collecting tap, so coin events raised earlier do not matter and the
    // last check shows that the silver landing added none.
    const int coinEvents = Raised(Constant::Event::UserDataCoinChangeNotify);
    Dialog()->OnTapToContinue();
    // The model already holds the coins while they are still flying, so a kill during the flight
    // cannot turn on the landing; only the event that moves the counter waits.
    EXPECT_EQ(Model().SliverCoinCount, silver + 10) << "granted at the tap";
    EXPECT_EQ(Raised(Constant::Event::UserDataSliverChangeNotify), 0) << "the counter moves at the landing";
    Seconds(3.0);
    EXPECT_EQ(Raised(Constant::Event::UserDataSliverChangeNotify), 1);
    EXPECT_EQ(Raised(Constant::Event::UserDataCoinChangeNotify), coinEvents);
}

TEST(ChapterRewardProgressTest, AStepCountsOnlyForItsChapter) {
    Engine::Preferences::DeleteAll();
    EXPECT_EQ(ChapterRewardProgress::Read(1), 0);
    // The bare number 2 without a chapter reads as 0. After the Write below the same 2 counts,
    // because chapter 1 is now stored with it, and it still reads as 0 for chapter 2.
    Engine::Preferences::SetInt(ChapterRewardProgress::kKey, 2);  // an older save: no chapter kept
    EXPECT_EQ(ChapterRewardProgress::Read(1), 0);
    ChapterRewardProgress::Write(ChapterRewardProgress::kGranted, 1);
    EXPECT_EQ(ChapterRewardProgress::Read(1), 2);
    EXPECT_EQ(ChapterRewardProgress::Read(2), 0) << "the next chapter is not paid by this one's step";
    Engine::Preferences::DeleteAll();
}

}  // namespace

namespace {

// Fixture for form 10143, with the shipped tables throughout and the same start order as above:
// managers dropped, tables loaded, story line manager built from them.
class ChapterCompleteRewardDialogExpTest : public ShippedDialogTest {
  protected:
    static constexpr int kId = 10143;
    ChapterCompleteRewardDialogExpTest() : ShippedDialogTest(kId, "ChapterFinishRewardDialogExp") {}
    void SetUp() override {
        ShippedDialogTest::SetUp();
        Engine::ComponentRegistry::Register<ChapterCompleteRewardDialogExp>("ChapterCompleteRewardDialogExp");
        RegisterUiComponents();
        RegisterMakeoverComponents();
    }
    void AfterStart() override {
        ShippedDialogTest::AfterStart();
        WardrobeManager::DestroyInstance();
        StoryLineManager::DestroyInstance();
        LoadShippedTable<DRStoryTaskDB>("StoryTaskDB");
        LoadShippedTable<DRStoryLine>("StoryLine");
        LoadShippedTable<DRTasks>("Tasks");
        LoadShippedTable<DRWardrobe>("Wardrobe");
        StoryLineManager::Instance();
    }
    ChapterCompleteRewardDialogExp* Dialog() const {
        return dynamic_cast<ChapterCompleteRewardDialogExp*>(Form(kId));
    }
};

// Two taps: the grid of every reward (coins and lives always, large cells for three records or
// fewer), then one grant and the way into chapter 2 when the coins land; further taps do nothing
// and a second opening for the same chapter pays nothing more.
TEST_F(ChapterCompleteRewardDialogExpTest, TwoTapsPayOnceAndLeaveWhenTheCoinsLand) {
    User().SwitchCharacter(1);
    Model().FinishTaskIDs = {101, 107};
    User().SetSkinPath(1, ChangeSectionType::ChangeSectionTypeDressUp,
                       static_cast<int>(DressUpType::DressUpTypeDress), "dress/dress2-02");
    // Read once before both openings, so that coins + 300 at the end of the second pass proves
    // that it paid nothing.
    const int coins = Model().CoinCount;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "first opening" : "opened again for the same chapter");
        // The first pass moves the player on to chapter 2. Putting the chapter back by hand, with
        // the saves left alone, makes the second opening one for a chapter already paid.
        Model().ChapterID = 1;
        ChapterCompleteRewardDialogExp::Open(Engine::Vector3::zero());
        Seconds(0.3);
        ASSERT_NE(Dialog(), nullptr);
        // The worn dress gets no record here, yet it is still granted further down. Two records
        // are within the limit of three, which is why the grid must use the large cell.
        ASSERT_EQ(Dialog()->skins.list.size(), 2u) << "no home page Wardrobe child: coins and lives only";
        EXPECT_EQ(Dialog()->skins.list[0].kind, ChapterRewardKind::Coin);
        EXPECT_EQ(Dialog()->skins.list[0].amountText, "+300");
        EXPECT_EQ(Dialog()->skins.list[1].kind, ChapterRewardKind::Energy);
        EXPECT_EQ(Dialog()->skins.list[1].amountText, "+20min");
        auto* grid =
            Dialog()->transform()->Find(Dialog()->SkinCellParent)->GetComponent<Engine::GridLayoutGroup>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->cellSize(), Dialog()->largeCell);
        EXPECT_NE(Dialog()->FindCell(ChapterRewardKind::Energy), nullptr);
        EXPECT_EQ(Dialog()->FindCell(ChapterRewardKind::Skin), nullptr);
        Dialog()->OnTapToContinue();  // before the landing: nothing
        EXPECT_EQ(Dialog()->m_State, 0);
        // 0.3 + 1.3 makes 1.6 s since opening, past the landing and the opening of the box.
        Seconds(1.3);
        Dialog()->OnTapToContinue();
        EXPECT_EQ(Dialog()->m_State, 1);
        Seconds(1.1);
        Dialog()->OnTapToContinue();  // no home page: the coins land at once and the form leaves
        // The form goes from 1 to 3 without a skin step. The tap that follows arrives while it is
        // leaving, and the coins are compared only after it, so a second payment would show.
        EXPECT_EQ(Dialog()->m_State, 3);
        Dialog()->OnTapToContinue();
        EXPECT_EQ(Model().CoinCount, coins + 300);
        EXPECT_EQ(OwnedWardrobeItems(10102), 1) << "the worn skin is the player's";
        // The form goes about 1 s after it starts to leave, so the next opening begins with no
        // form left over.
        Seconds(1.1);
        EXPECT_EQ(Form(kId), nullptr);
        EXPECT_EQ(Model().ChapterID, 2);
    }
}

}  // namespace

// The wardrobe dialog on its shipped template: the grid's order and alignment, the swipes that move
// the bottom panel, the first clothing tab, 808 hiding the panel, and trying items on.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/ui/GridLayoutGroup.h"
#include "makeover/decoration/CharmDialogs.h"
#include "makeover/skin/RoleSkinManager.h"
#include "makeover/wardrobe/DressItem.h"
#include "makeover/wardrobe/WardrobeComponents.h"
#include "makeover/wardrobe/WardrobeDialog.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "makeover/wardrobe/WardrobeTabItem.h"
#include "player/proxy/WardrobeProxy.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRCharmReward.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRWardrobe.h"
#include "player/tables/DRWardrobeBackground.h"
#include "settings/SettingsComponents.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "support/PlayerUiFixture.h"
#include "ui/input/ScrollViewNevigation.h"

using namespace DrelkGame;

namespace {

// Id, part, star, price type, show, default, excluded parts.
std::string Item(int id, int part, int star, int priceType, int def, const std::string& excl = "0") {
    // Item(11, 101, 3, 2, 0, "102,103") gives
    // "|11|2003|1|1|101|5|3|2|100|Mia/x|p|101/i11|1|0|0|102,103". The path made of part and id,
    // here 101/i11, is what the try-on tests look for in the figure's slots.
    return "|" + std::to_string(id) + "|2003|1|1|" + std::to_string(part) + "|5|" + std::to_string(star) +
           "|" + std::to_string(priceType) + "|100|Mia/x|p|" + std::to_string(part) + "/i" +
           std::to_string(id) + "|1|" + std::to_string(def) + "|0|" + excl + "\n";
}

// The shop's currency counters stand in by name: the counters are the shop's to test.
class CounterStandIn : public Engine::MonoBehaviour {
  public:
    std::string AddBtnObj;
    bool WantsUpdates() const override { return false; }
    // The field is offered under the name the real counters' template data uses, so loading the
    // template can fill it.
    void Reflect(Engine::FieldVisitor& v) override { v.Field("AddBtnObj", AddBtnObj); }
};

// Opens the real dialog from the shipped template over a small wardrobe of eight items. A test
// first fills unlockWardrobeList through List, then calls Open, then drives the dialog's own
// methods and reads back the grid, the selected tab or the panel's height. WardrobeManager, the
// data path and the component registry are shared by the whole process, so SetUp changes them and
// TearDown puts them back.
class WardrobeDialogTest : public PlayerUiTest {
  protected:
    void SetUp() override {
        DrelkGame::RegisterSettingsComponents();  // shipped templates key their texts
        // The manager is a singleton; dropping it here and in TearDown keeps the selected tab and
        // character of one test out of the next.
        WardrobeManager::DestroyInstance();
        PlayerUiTest::SetUp();
        m_OldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
        RegisterWardrobeComponents();
        // The names must be registered before a form is opened, because the template's components
        // are created by name.
        for (const char* name : {"CoinCurrentCell", "DiamondCurrentCell", "MoneyCurrentCell"})
            Engine::ComponentRegistry::Register<CounterStandIn>(name);
    }
    void TearDown() override {
        PlayerUiTest::TearDown();
        for (const char* name : {"CoinCurrentCell", "DiamondCurrentCell", "MoneyCurrentCell"})
            Engine::ComponentRegistry::Unregister(name);
        Engine::Application::SetDataPath(m_OldData);
        WardrobeManager::DestroyInstance();
    }
    void AfterStart() override {
        PlayerUiTest::AfterStart();
        auto& tables = *Framework::Components::Get<Framework::DataTableComponent>();
        // The table already exists at this point, so it is destroyed before the shipped one is
        // loaded.
        tables.Manager().DestroyDataTable<DRUIForm>();
        LoadShippedTable<DRUIForm>("UIForm");
        // Part 101 is the dress and shuts out 102 and 103, which each shut out 101 in turn. Items
        // 10, 20 and 30 are the defaults of their parts.
        Table<DRWardrobe>("Wardrobe", Item(10, 101, 1, -1, 1, "102,103") + Item(11, 101, 3, 2, 0, "102,103") +
                                          Item(12, 101, 2, 2, 0, "102,103") +
                                          Item(13, 101, 2, 2, 0, "102,103") +
                                          Item(14, 101, 2, 2, 0, "102,103") + Item(20, 102, 1, -1, 1, "101") +
                                          Item(21, 102, 2, 2, 0, "101") + Item(30, 103, 1, -1, 1, "101"));
        Table<DRCharacters>("Characters",
                            "|2003|6001|1|h|hl|Characters/A|up|empty|bg|1|0|1|0|i|A|1,1,1|0,0,0|0,0,"
                            "0|1,1,1|0,0,0|0,0,0|1|1|0,0,0|0,0,0|0,0,0|-1.0\n");
        LoadShippedTable<DRWardrobeBackground>("WardrobeBackground");
        provider->Add(WardrobeDialog::FormId, "ui", "WardrobeDialog");
    }
    template <class Row>
    void Table(const std::string& name, const std::string& rows) {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        // Replaces the table instead of adding to it, so no earlier row can mix with the ones
        // given. A parse error ends this helper alone; the caller runs on, with the test marked as
        // failed.
        tables->DestroyDataTable<Row>();
        ASSERT_TRUE(static_cast<bool>(tables->CreateDataTable<Row>()->ParseData(rows, name + ".txt")));
    }
    WardrobeManager& Manager() { return WardrobeManager::Instance(); }
    WardrobeData& Data() { return ProxyManager::WardrobeProxy()->Model(); }
    void List(int id, int64_t time, bool owned) {
        // The part is worked out from the tens of the id: 14 gives 101, 21 gives 102, and anything
        // else, such as 30, gives 103. This fits the fixture's own ids, not shipped ones. An entry
        // that is not owned gets state 0 but is still listed.
        Data().unlockWardrobeList.push_back({id, owned ? 1 : 0, 2003,
                                             id / 10 == 1   ? 101
                                             : id / 10 == 2 ? 102
                                                            : 103,
                                             5, time});
    }
    WardrobeDialog* Open() {
        // The unlocked character and the shown character are set before the form opens, since the
        // dialog builds its first view from them. The frames that follow give it time to open.
        Data().unlockCharactersList = {2003};
        Manager().ShowCharcterId = 2003;
        UIExtension::OpenUIForm(ui, WardrobeDialog::FormId, std::any(2003), false, false);
        Frames(3);
        auto* d = dynamic_cast<WardrobeDialog*>(Form(WardrobeDialog::FormId));
        // When the form did not open, the collected log lines are reported as failures so that the
        // cause can be read. The caller still has to check for null.
        if (!d)
            for (const std::string& line : allLogs) ADD_FAILURE() << line;
        return d;
    }
    // The ids the grid shows, in order.
    static std::vector<int> Shown(WardrobeDialog* d) {
        std::vector<int> ids;
        // Hidden cells may remain in tempList, so the active ones alone count as shown.
        for (auto& cell : d->tempList)
            if (cell && cell->gameObject()->activeSelf()) ids.push_back(cell->itemId);
        return ids;
    }
    Engine::GameObject* Bottom(WardrobeDialog* d) { return d->Find(d->Bottom); }
    float BottomY(WardrobeDialog* d) { return Bottom(d)->transform()->position().y; }
    float TargetY(WardrobeDialog* d, bool shown) {
        // target1 marks the panel's raised place and target2 its lowered one. Both are read from
        // the template, so a changed layout needs no new numbers here.
        return d->Find(shown ? d->target1 : d->target2)->transform()->position().y;
    }

    std::string m_OldData;
};

TEST_F(WardrobeDialogTest, TheGridPutsThreeStarsFirstThenTheLatestTwoStars) {
    // Item 11 has three stars and leads although it is older than the two-star items. Of those 12
    // is the newest; 13 and 14 share the time 200, and the higher id goes first. Item 10 with one
    // star comes last, even though it is the one owned.
    List(10, 100, true);
    List(11, 50, false);
    List(12, 300, false);
    List(13, 200, false);
    List(14, 200, false);
    WardrobeDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Manager().ShowTabId, 101) << "the first clothing part with items";
    EXPECT_EQ(Shown(d), (std::vector<int>{11, 12, 14, 13, 10}));
    auto* grid = d->Find(d->Content)->GetComponent<Engine::GridLayoutGroup>();
    EXPECT_EQ(grid->childAlignment(), Engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(d->Find(d->LockDressItem)->transform()->GetSiblingIndex(),
              d->Find(d->Content)->transform()->childCount() - 1)
        << "the locked cell stays last";

    // The owned-only switch leaves one cell: aligned middle-left.
    d->ShowCurTypeOwned(true);
    EXPECT_EQ(Shown(d), (std::vector<int>{10}));
    EXPECT_EQ(grid->childAlignment(), Engine::TextAnchor::MiddleLeft);
}

TEST_F(WardrobeDialogTest, TheClothingTabOpensOnTheFirstPartWithItems) {
    // Part 101 has no entry here, so 102 comes first. Its item is not owned, which shows that a
    // listed item is enough for a part to be chosen.
    List(21, 1, false);
    List(30, 1, true);
    WardrobeDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Manager().ShowTabId, 102);
    Data().unlockWardrobeList.clear();
    d->OpenClothTab(false);
    EXPECT_EQ(Manager().ShowTabId, 101) << "none: the dress tab";
    d->OpenRoomTab(false);
    EXPECT_EQ(Manager().ShowTabId, 301);
    // The unlock list is empty by now, so these four cells come from the background table.
    EXPECT_EQ(Shown(d).size(), 4u) << "the shipped backgrounds of a woman";
}

TEST_F(WardrobeDialogTest, APartTabOnTheShownPanelKeepsItsPart) {
    List(11, 1, false);
    List(21, 1, false);
    WardrobeDialog* d = Open();
    ASSERT_NE(d, nullptr);
    // The panel is raised and at rest before the tab is tapped, because the case under test is a
    // tap while the panel is already up.
    d->OpenClothTab(true);
    Seconds(0.5);
    ASSERT_EQ(Manager().ShowTabId, 101);
    auto* tab = d->Find("Bottom/PartTabs/Tab102")->GetComponent<WardrobeTabItem>();
    ASSERT_NE(tab, nullptr);
    tab->OnClickWardrobeTab();
    Seconds(0.5);
    EXPECT_EQ(Manager().ShowTabId, 102) << "not the clothing tab's first part again";
    EXPECT_EQ(Shown(d), (std::vector<int>{21}));
}

TEST_F(WardrobeDialogTest, SwipesMoveTheBottomPanelAnd808HidesIt) {
    List(11, 1, false);
    WardrobeDialog* d = Open();
    ASSERT_NE(d, nullptr);
    // The panel starts lowered, so the first swipe, just too short, must leave it there and the
    // second must raise it.
    d->ShowBottom(false, nullptr);
    Seconds(0.5);
    ASSERT_NEAR(BottomY(d), TargetY(d, false), 0.01);
    struct Case {
        Engine::Vector2 swipe;
        bool shown;
    };
    // 1999 and 2000 squared: 44.71 and 44.73 straight up; then a diagonal that is more sideways.
    for (Case c : {Case{{0, 44.71f}, false}, Case{{0, 44.73f}, true}, Case{{-60, -50}, true},
                   Case{{30, -50}, false}, Case{{0, 80}, true}}) {
        // Every swipe acts on the state the one before left, so the order of the cases matters.
        // {-60, -50} points down but more sideways and leaves the panel up; {30, -50} is mostly
        // downward and lowers it.
        d->DoMatch(c.swipe);
        // The panel slides, so its height is compared after the movement has had time to end.
        Seconds(0.5);
        EXPECT_EQ(d->BottomShown(), c.shown) << c.swipe.x << "," << c.swipe.y;
        EXPECT_NEAR(BottomY(d), TargetY(d, c.shown), 0.01) << c.swipe.x << "," << c.swipe.y;
    }
    // The last swipe left the panel up, so the event has something to hide.
    EventManager::Instance().NotifyEvent(Constant::Event::UpdateShopInfo, {});
    Seconds(0.5);
    EXPECT_FALSE(d->BottomShown()) << "a shop purchase hides the panel";
    EXPECT_TRUE(d->Find(d->clothBtn)->activeSelf()) << "the top tabs come back";
}

}  // namespace

namespace {

// Adds a figure to the dialog so that taps on cells can be followed into its slot paths and into
// characterSkinDict, the saved choice per character and part. A tap on an owned item changes both;
// a tap on one not owned changes the figure alone.
class WardrobeTryOnTest : public WardrobeDialogTest {
  protected:
    MixAndMatchSkinBaseManager* Mia(WardrobeDialog*) {
        // The figure has no skeleton, so these tests check slot paths and not drawing. It becomes
        // curCharacter, the one the dialog dresses, and therefore has to be set before the first
        // tap.
        auto* mia = Engine::GameObject::Create("Mia")->AddComponent<RoleSkinManager>();
        mia->characterID = 2003;
        Manager().curCharacter = Engine::Ref<MixAndMatchSkinBaseManager>(mia);
        return mia;
    }
    DressItem* CellOf(WardrobeDialog* d, int id) {
        // Returns null when the item has no visible cell. Look the cell up again for each tap
        // instead of keeping the pointer, since a tap may refresh the grid.
        for (auto& cell : d->tempList)
            if (cell && cell->itemId == id && cell->gameObject()->activeSelf()) return cell.get();
        return nullptr;
    }
    bool Buy(DressItem* c) { return c->transform()->Find(c->BuyButton)->gameObject()->activeSelf(); }
};

TEST_F(WardrobeTryOnTest, ADressEmptiesTopAndBottomAndASecondTapPutsTheDefaultBack) {
    for (int id : {10, 20, 30}) List(id, 1, true);
    List(11, 2, true);
    // A top and a bottom are recorded as worn beforehand; without them the empty slots after the
    // dress would prove nothing.
    Manager().RecordCharacterSkin(2003, 102, 20);
    Manager().RecordCharacterSkin(2003, 103, 30);
    WardrobeDialog* d = Open();
    ASSERT_NE(d, nullptr);
    MixAndMatchSkinBaseManager* mia = Mia(d);
    // Puts the recorded choices on the figure, which the cloth path below confirms.
    mia->ConfirmWardrobeSkin(2003);
    EXPECT_EQ(mia->clothSkin, "102/i20");
    d->OnUpdateWardrobeData();
    ASSERT_NE(CellOf(d, 11), nullptr);
    d->ClickItem(CellOf(d, 11));
    EXPECT_EQ(mia->dressSkin, "101/i11");
    EXPECT_EQ(mia->clothSkin, "");
    EXPECT_EQ(mia->pantsSkin, "");
    auto worn = Data().characterSkinDict["2003"];
    EXPECT_EQ(worn["101"], 11);
    // An emptied part is stored as 0, so the record says that nothing is worn there and not that
    // the old top still is.
    EXPECT_EQ(worn["102"], 0);
    EXPECT_EQ(worn["103"], 0);

    // Tapped again: off, and the part's default goes on.
    d->ClickItem(CellOf(d, 11));
    // Item 10 is the row marked as default for part 101. The figure and the record both move to
    // it, so taking a dress off does not leave the part bare.
    EXPECT_EQ(mia->dressSkin, "101/i10");
    EXPECT_EQ(Data().characterSkinDict["2003"]["101"], 10);
}

TEST_F(WardrobeTryOnTest, AnItemNotOwnedIsOnlyTriedAndHidingThePanelDropsIt) {
    List(10, 1, true);
    List(12, 2, false);
    // The worn dress is recorded first, because hiding the panel has to bring back exactly this
    // one.
    Manager().RecordCharacterSkin(2003, 101, 10);
    WardrobeDialog* d = Open();
    ASSERT_NE(d, nullptr);
    MixAndMatchSkinBaseManager* mia = Mia(d);
    mia->ConfirmWardrobeSkin(2003);
    d->OnUpdateWardrobeData();
    d->ClickItem(CellOf(d, 12));
    EXPECT_EQ(mia->dressSkin, "101/i12") << "on for the preview";
    EXPECT_TRUE(Buy(CellOf(d, 12)));
    EXPECT_EQ(Data().characterSkinDict["2003"]["101"], 10) << "not saved as worn";
    // Lowering the panel ends the preview: the figure returns from 12 to the recorded 10.
    d->ShowBottom(false, nullptr);
    Seconds(0.5);
    EXPECT_EQ(mia->dressSkin, "101/i10") << "the worn dress is back";
}

TEST_F(WardrobeTryOnTest, AChapterRewardWithASkinsRowIsWornAndRecorded) {
    // Shipped rows: the task's dress shares its id with its Skins row, whose MultiSkins is "0".
    auto& tables = *Framework::Components::Get<Framework::DataTableComponent>();
    // The fixture's own wardrobe rows are dropped, as this test needs the shipped item and its
    // skin under one id.
    tables.DestroyDataTable<DRWardrobe>();
    LoadShippedTable<DRWardrobe>("Wardrobe");
    LoadShippedTable<DRSkins>("Skins");
    const DRSkins* skin = tables.GetDataTable<DRSkins>()->GetDataRow(10101);
    ASSERT_NE(skin, nullptr);
    ASSERT_FALSE(skin->IsMultiSkin());
    // Written by hand because List would put 10101 into part 103: its tens give 1010, which
    // matches neither of the first two parts.
    Data().unlockWardrobeList.push_back({10101, 1, 2003, 101, 15, 1});
    WardrobeDialog* d = Open();
    ASSERT_NE(d, nullptr);
    MixAndMatchSkinBaseManager* mia = Mia(d);
    d->OnUpdateWardrobeData();
    ASSERT_NE(CellOf(d, 10101), nullptr);
    d->ClickItem(CellOf(d, 10101));
    // The expected path is read from the Skins row, so the test holds when the shipped path
    // changes.
    EXPECT_EQ(mia->dressSkin, skin->SkinPath());
    EXPECT_EQ(Data().characterSkinDict["2003"]["101"], 10101);

    d->ClickItem(CellOf(d, 10101));
    // The default that replaces it depends on shipped data, so the test asks just that the reward
    // is off.
    EXPECT_NE(mia->dressSkin, skin->SkinPath()) << "a second tap takes it off";
}

}  // namespace

namespace {

// Reuses the wardrobe fixture for the charm dialog with the shipped reward table, so the amounts
// and thresholds below must agree with that table.
class CharmDialogTest : public WardrobeDialogTest {
  protected:
    void AfterStart() override {
        WardrobeDialogTest::AfterStart();
        // Registered before the dialog is opened, so that its template can create the scroll
        // component by name.
        Engine::ComponentRegistry::Register<ScrollViewNevigation>("ScrollViewNevigation");
        LoadShippedTable<DRCharmReward>("CharmReward");
        provider->Add(CharacterCharmDialog::FormId, "ui", "CharacterCharmDialog");
        provider->Add(CharacterCharmDialog::RewardDialog, "ui", "CharmRewardDialog");
    }
    CharacterCharmDialog* OpenCharm(int key) {
        Data().unlockCharactersList = {2003};
        // The character key travels inside the dialog's own data type, wrapped in std::any, so the
        // form must be given exactly this type.
        UIExtension::OpenUIForm(ui, CharacterCharmDialog::FormId, std::any(CharacterCharmDialogData{key, 1}),
                                false, false);
        Frames(3);
        auto* d = dynamic_cast<CharacterCharmDialog*>(Form(CharacterCharmDialog::FormId));
        if (!d)
            for (const std::string& line : allLogs) ADD_FAILURE() << line;
        return d;
    }
    static CharmRewardCell* Tier(CharacterCharmDialog* d, int level) {
        for (auto& cell : d->cells)
            if (cell && cell->rewardData && cell->rewardData->Level() == level) return cell.get();
        return nullptr;
    }
};

TEST_F(CharmDialogTest, OnlyAReachedTierClaimsAndOnlyOnce) {
    Manager().InitCharmData();
    // No item is owned, so these 40 are the whole total; meeting a threshold exactly has to count
    // as reaching it.
    Manager().AddTempCharm(2003, 40);  // exactly the shipped second tier of Mia
    CharacterCharmDialog* d = OpenCharm(2003);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->charmData.level, 1);
    ASSERT_NE(Tier(d, 1), nullptr);
    ASSERT_NE(Tier(d, 2), nullptr);
    EXPECT_TRUE(Tier(d, 1)->Claimable());
    EXPECT_FALSE(Tier(d, 2)->Claimable());
    EXPECT_FALSE(Tier(d, 0)->Claimable()) << "the start gives nothing";

    const int coins = Model().CoinCount, diamonds = Model().DiamondCount;
    // claimReward is called directly, so the refusal must come from the claim itself and not from
    // a disabled button.
    Tier(d, 2)->claimReward();
    EXPECT_EQ(Model().CoinCount, coins) << "not reached";
    Tier(d, 1)->claimReward();
    // The second call must pay nothing: the sum grows by 100 coins and 5 diamonds once, not twice.
    Tier(d, 1)->claimReward();
    EXPECT_EQ(Model().CoinCount, coins + 100);
    EXPECT_EQ(Model().DiamondCount, diamonds + 5);
    EXPECT_TRUE(Manager().CheckCharmRewardIsHaveGot(2003, 1));
    EXPECT_FALSE(Tier(d, 1)->Claimable());
    EXPECT_EQ(SavedUserRecord()["CoinCount"], coins + 100) << "stored at the tap";
    int gains = 0;
    for (const auto& [name, p] : analytics->events)
        if (name == "coin_gain") gains += p["source_type"] == "character_charm_reward";
    EXPECT_EQ(gains, 1);
}

}  // namespace

// The tile set and background records: first start, saved lists, selection, the lucky-spin set,
// the red dot and unreadable saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/time/TimeUtility.h"
#include "framework/setting/SettingStore.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "support/PlayerTestFixture.h"
#include "themes/TileThemeManager.h"
#include "themes/TileThemeServices.h"

using DrelkGame::TileThemeManager;
using DrelkGame::TileThemeServices;
using DrelkGame::TileThemeType;
using Event = DrelkGame::Constant::Event;

namespace {

// Compared as text, so field order and spacing count too. Records are saved in id order while the
// list in memory is sorted by pos, which is why id 3 with pos 100 stands third here but last in
// ThemeOrder.
const char* const kFirstThemes =
    R"({"Items":[{"id":1,"tileThemeType":1,"collectNum":0,"pos":1},{"id":2,"tileThemeType":2,"collectNum":0,"pos":2},)"
    R"({"id":3,"tileThemeType":4,"collectNum":0,"pos":100},{"id":4,"tileThemeType":3,"collectNum":0,"pos":3}]})";
// The two gift backgrounds, ids 6 and 7, have pos 2 and 3, so in memory they move up behind id 1
// although they are saved last.
const char* const kFirstBgs =
    R"({"Items":[{"id":1,"tileThemeType":1,"unlockRoldId":1003,"pos":1,"giftId":0,"leftGiftId":0,"rightGiftId":0},)"
    R"({"id":2,"tileThemeType":5,"unlockRoldId":1001,"pos":4,"giftId":0,"leftGiftId":0,"rightGiftId":0},)"
    R"({"id":3,"tileThemeType":5,"unlockRoldId":1004,"pos":5,"giftId":0,"leftGiftId":0,"rightGiftId":0},)"
    R"({"id":4,"tileThemeType":5,"unlockRoldId":1005,"pos":6,"giftId":0,"leftGiftId":0,"rightGiftId":0},)"
    R"({"id":5,"tileThemeType":5,"unlockRoldId":1006,"pos":7,"giftId":0,"leftGiftId":0,"rightGiftId":0},)"
    R"({"id":6,"tileThemeType":6,"unlockRoldId":0,"pos":2,"giftId":1,"leftGiftId":33,"rightGiftId":34},)"
    R"({"id":7,"tileThemeType":6,"unlockRoldId":0,"pos":3,"giftId":2,"leftGiftId":35,"rightGiftId":36}]})";

}  // namespace

class TileThemeManagerTest : public PlayerTest {
  protected:
    // Listeners and services are put in place before a test calls Init, because the first Init
    // already raises both events and asks for the character grant. The old instance is dropped so
    // that M() starts from nothing loaded.
    void AfterStart() override {
        TileThemeManager::DestroyInstance();
        for (int id : {Event::UpdateTileTheme, Event::UpdateTileThemeBg})
            DrelkGame::EventManager::Instance().AddEventListener(
                id, DrelkGame::EventDelegate(
                        this, "themes" + std::to_string(id), [this, id](const DrelkGame::EventArgs&) {
                            // Counting and reading the database happen inside the listener, so
                            // savedAtEvent shows what was stored at the moment of the event and
                            // not what was stored later.
                            ++raised[id];
                            // The event comes after the save.
                            savedAtEvent[id] =
                                OnDisk(id == Event::UpdateTileTheme ? "Tile_Theme_KEY" : "Tile_Theme_bG_KEY");
                        }));
        TileThemeServices::Get().Clear();
        // Records the showUI argument of each call, which lets a test check both how often the
        // grant ran and that it ran without its dialog.
        TileThemeServices::Get().unlockCharacter = [this](bool showUI) {
            unlockCalls.push_back(showUI);
            return 0;
        };
    }
    // The service hook captures this fixture, so it is cleared before the fixture goes away.
    void TearDown() override {
        TileThemeServices::Get().Clear();
        TileThemeManager::DestroyInstance();
        PlayerTest::TearDown();
    }
    TileThemeManager& M() { return TileThemeManager::Instance(); }
    // The value as the save database holds it now, read without closing anything.
    std::string OnDisk(const std::string& key) {
        // A second store opened on the same database does not depend on what the running store
        // holds in memory. A missing key comes back as an empty string and so fails a comparison
        // with the expected JSON.
        Framework::SettingStore reread;
        EXPECT_TRUE(reread.Open(Engine::Preferences::Database()));
        return reread.GetString(key, "");
    }
    // Gives the ids in the order the manager holds them, so one vector comparison checks both the
    // sorting and the completeness of the list.
    std::vector<int> ThemeOrder() {
        std::vector<int> ids;
        for (auto& r : M().TileThemeDatas) ids.push_back(r.id);
        return ids;
    }
    std::vector<int> BgOrder() {
        std::vector<int> ids;
        for (auto& r : M().TileThemeBgDatas) ids.push_back(r.id);
        return ids;
    }
    // Starts the manager again on what is saved, as the next run does.
    void Reinit() {
        // The event counts restart with the new instance, but unlockCalls and savedAtEvent are
        // kept: a grant repeated by the second Init would show up as a second entry.
        TileThemeManager::DestroyInstance();
        raised.clear();
        M().Init();
    }

    std::vector<bool> unlockCalls;
    std::map<int, std::string> savedAtEvent;
};

TEST_F(TileThemeManagerTest, FirstStartSavesTheDefaultsGrantsOnceAndLightsTheRedDot) {
    M().Init();
    EXPECT_EQ(OnDisk("Tile_Theme_KEY"), kFirstThemes);
    EXPECT_EQ(OnDisk("Tile_Theme_bG_KEY"), kFirstBgs);
    EXPECT_EQ(M().SelectId, 1);
    EXPECT_EQ(M().SelectBgId, 1);
    // Sorted by pos 1, 2, 3, 100, which puts id 4 before id 3.
    EXPECT_EQ(ThemeOrder(), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(BgOrder(), (std::vector<int>{1, 6, 7, 2, 3, 4, 5}));
    EXPECT_TRUE(M().TileThemeFirstOpen());
    EXPECT_EQ(unlockCalls, (std::vector<bool>{false}));
    EXPECT_TRUE(M().TileThemeRedState());
    EXPECT_EQ(M().TileThemeRedDotTime(), std::to_string(DrelkGame::TimeUtility::GetUnixNow(true)));
    EXPECT_EQ(Raised(Event::UpdateTileTheme), 1);
    EXPECT_EQ(Raised(Event::UpdateTileThemeBg), 1);
    // The text was captured by the listener, so this fails if the event is raised before the
    // defaults are written.
    EXPECT_EQ(savedAtEvent[Event::UpdateTileTheme], kFirstThemes);

    Reinit();
    EXPECT_EQ(unlockCalls.size(), 1u);  // the grant runs at the first start only
}

TEST_F(TileThemeManagerTest, SavedListsAreCompletedFromTheDefaults) {
    // In the first case id 4 is missing: its default is appended to the saved text, then sorting
    // by pos 3 moves it before id 3 in memory. Record 2 has state 1, the selected state, so
    // SelectId becomes 2 rather than the default 1.
    struct Case {
        const char* saved;
        std::vector<int> order;
        int selectId;
        const char* written;  // at load: the loaded order, then the appended defaults
    } cases[] = {
        {R"({"Items":[{"id":1,"tileThemeType":0,"collectNum":0,"pos":1},{"id":2,"tileThemeType":1,"collectNum":6,"pos":2},)"
         R"({"id":3,"tileThemeType":4,"collectNum":0,"pos":100}]})",
         {1, 2, 4, 3},
         2,
         R"({"Items":[{"id":1,"tileThemeType":0,"collectNum":0,"pos":1},{"id":2,"tileThemeType":1,"collectNum":6,"pos":2},)"
         R"({"id":3,"tileThemeType":4,"collectNum":0,"pos":100},{"id":4,"tileThemeType":3,"collectNum":0,"pos":3}]})"},
        // No current set: SelectId stays 1.
        {R"({"Items":[{"id":3,"tileThemeType":4,"collectNum":0,"pos":100},{"id":1,"tileThemeType":0,"collectNum":0,"pos":1},)"
         R"({"id":2,"tileThemeType":2,"collectNum":0,"pos":2},{"id":4,"tileThemeType":0,"collectNum":0,"pos":3}]})",
         {1, 2, 4, 3},
         1,
         nullptr},
        // Zero records: rebuilt from the defaults.
        {R"({"Items":[]})", {1, 2, 4, 3}, 1, kFirstThemes},
    };
    for (const Case& c : cases) {
        Settings().SetString("Tile_Theme_KEY", c.saved);
        Reinit();
        EXPECT_EQ(ThemeOrder(), c.order) << c.saved;
        EXPECT_EQ(M().SelectId, c.selectId) << c.saved;
        // A null in written means that the saved text must stay untouched. The second case is
        // complete but out of order: it is sorted in memory to 1, 2, 4, 3 and the database keeps
        // 3, 1, 2, 4.
        EXPECT_EQ(OnDisk("Tile_Theme_KEY"), c.written ? c.written : c.saved) << c.saved;
    }
}

TEST_F(TileThemeManagerTest, SelectionRefusesUnknownAndUnownedRecordsWithoutSaving) {
    M().Init();
    raised.clear();
    // Snapshots of both lists, since a refused selection must leave the stored text exactly as it
    // was, with no event raised.
    const std::string themes = OnDisk("Tile_Theme_KEY"), bgs = OnDisk("Tile_Theme_bG_KEY");
    for (int id : {0, 2, 3, 99}) EXPECT_FALSE(M().SelectItem(id)) << id;    // unknown, Collect, ComeingSoon
    for (int id : {0, 2, 6, 99}) EXPECT_FALSE(M().SelectItemBg(id)) << id;  // unknown, Lock, Gift
    EXPECT_EQ(Raised(Event::UpdateTileTheme) + Raised(Event::UpdateTileThemeBg), 0);
    EXPECT_EQ(OnDisk("Tile_Theme_KEY"), themes);
    EXPECT_EQ(OnDisk("Tile_Theme_bG_KEY"), bgs);
    EXPECT_EQ(M().SelectId, 1);
    EXPECT_EQ(M().SelectBgId, 1);

    // The luxury set is selectable; the set it replaces becomes usable; reselecting still saves.
    EXPECT_TRUE(M().SelectItem(4));
    // The set is already current here, yet the call answers true and raises its event again, which
    // makes the two events counted below.
    EXPECT_TRUE(M().SelectItem(4));
    EXPECT_EQ(M().SelectId, 4);
    EXPECT_EQ(M().FindTheme(4)->tileThemeType, TileThemeType::Seletct);
    // Only one record may stay in the selected state, because loading derives SelectId from it.
    // The replaced set therefore drops to Use in the same step.
    EXPECT_EQ(M().FindTheme(1)->tileThemeType, TileThemeType::Use);
    EXPECT_EQ(Raised(Event::UpdateTileTheme), 2);

    // A pack background is unlocked by its purchase and then is an owned background.
    EXPECT_TRUE(M().UnlockItemBg(6));
    // Unlocking also selects the background. Both changes go out with a single save and a single
    // event.
    EXPECT_EQ(M().SelectBgId, 6);
    EXPECT_EQ(Raised(Event::UpdateTileThemeBg), 1);
    // Read from the text captured at the event, so the new state was in the database before
    // listeners heard of it.
    EXPECT_NE(savedAtEvent[Event::UpdateTileThemeBg].find(R"("id":6,"tileThemeType":1)"), std::string::npos);
    EXPECT_TRUE(M().SelectItemBg(1));
    // The background falls back to Use and not to Gift, so the purchase survives choosing another
    // one.
    EXPECT_EQ(M().FindBg(6)->tileThemeType, TileThemeType::Use);
    EXPECT_FALSE(M().UnlockItemBg(42));
    // One event from unlocking 6 and one from selecting 1. The unknown id 42 adds none.
    EXPECT_EQ(Raised(Event::UpdateTileThemeBg), 2);
}

TEST_F(TileThemeManagerTest, TheLuckySpinSetFillsInStepsOfThreeAndStopsAtTheFullSet) {
    M().Init();
    // GetRewarId follows the number of tiles collected so far: 0 here, 3 after the first collect
    // and 24 after the eighth.
    EXPECT_EQ(M().GetRewarId(), 0);
    EXPECT_EQ(M().TileStr(), "0/24");
    raised.clear();
    for (int k = 1; k <= 8; ++k) {
        M().CollectTile(3);
        EXPECT_EQ(M().GetRewarId(), 3 * k);
        EXPECT_EQ(M().TileStr(), std::to_string(3 * k) + "/24");
        EXPECT_EQ(M().FullTile(), k == 8);
        // Up to 21 tiles the set stays in Collect, and a selection would be refused. The eighth
        // step brings 24 and turns it to Use: it becomes available but does not replace the
        // current set by itself.
        EXPECT_EQ(M().FindTheme(2)->tileThemeType, k == 8 ? TileThemeType::Use : TileThemeType::Collect);
        EXPECT_EQ(Raised(Event::UpdateTileTheme), k);
    }
    M().CollectTile(3);  // one collect too many keeps the set full
    EXPECT_TRUE(M().FullTile());
    // Without the cap the ninth collect would read 27/24.
    EXPECT_EQ(M().TileStr(), "24/24");
    EXPECT_TRUE(M().SelectItem(2));
}

TEST_F(TileThemeManagerTest, TheRedDotTurnsOnOncePerLocalDay) {
    M().Init();
    M().SetTileThemeRedState(false);  // the player opened the dialog
    clock->Advance(60);
    Reinit();
    // A restart a minute later falls on the same local day, so the dot that was switched off stays
    // off.
    EXPECT_FALSE(M().TileThemeRedState());
    // One hour past the next local midnight: today's midnight plus 86400 seconds, plus 3600. What
    // counts is the change of date, not a full 24 hours since the last time.
    const int64_t tomorrow =
        DrelkGame::TimeUtility::ToUnixSeconds(DrelkGame::TimeUtility::GetTodayMidnight()) + 86400 + 3600;
    clock->SetUtcMicros(tomorrow * 1000000);
    Reinit();
    EXPECT_TRUE(M().TileThemeRedState());
    // Turning the dot on also moves its stored time to now, which is what keeps it from coming
    // back later that day.
    EXPECT_EQ(M().TileThemeRedDotTime(), std::to_string(tomorrow));
    // Unreadable stored time counts as never.
    M().SetTileThemeRedState(false);
    M().SetTileThemeRedDotTime("soon");
    Reinit();
    // The day has not changed since the last start and the dot was switched off by hand, so only
    // the unreadable time can have lit it again.
    EXPECT_TRUE(M().TileThemeRedState());
}

TEST_F(TileThemeManagerTest, AnUnreadableSaveIsKeptAsideAndTheGameGoesOn) {
    Settings().SetString("Tile_Theme_KEY", "{not json");
    // Valid JSON, but with text where the state needs a number. One such field makes the whole
    // list unreadable, not just its record.
    Settings().SetString("Tile_Theme_bG_KEY", R"({"Items":[{"id":1,"tileThemeType":"x"}]})");
    M().Init();
    EXPECT_EQ(OnDisk("Tile_Theme_KEY.unreadable"), "{not json");
    EXPECT_EQ(OnDisk("Tile_Theme_bG_KEY.unreadable"), R"({"Items":[{"id":1,"tileThemeType":"x"}]})");
    // The original text is kept under the .unreadable key, while the list's own key gets the
    // defaults, so the next start reads a good list.
    EXPECT_EQ(OnDisk("Tile_Theme_KEY"), kFirstThemes);
    EXPECT_EQ(OnDisk("Tile_Theme_bG_KEY"), kFirstBgs);
    EXPECT_TRUE(M().TileThemeRedState());  // Init went on to the red dot
    // Each of the two lists reports its own failure, hence at least two lines.
    EXPECT_GE(CountLogs("does not read"), 2);

    // A state outside the enumeration takes its default's.
    Settings().SetString(
        "Tile_Theme_bG_KEY",
        R"({"Items":[{"id":1,"tileThemeType":1},{"id":2,"tileThemeType":9,"unlockRoldId":1001,"pos":4}]})");
    Reinit();
    // 9 is a number and so the list still reads. Only this record's state is replaced, by the Lock
    // that id 2 has in the defaults.
    EXPECT_EQ(M().FindBg(2)->tileThemeType, TileThemeType::Lock);
    // Two saved records plus the five defaults that were missing.
    EXPECT_EQ(M().TileThemeBgDatas.size(), 7u);
}

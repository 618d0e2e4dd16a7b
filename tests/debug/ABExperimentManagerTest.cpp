// Experiment groups from the table's rows and the testers' overrides, and the accessors.
#include <string>
#include <vector>

#include "engine/io/Preferences.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/tables/DRABExp.h"
#include "player/tables/GameTables.h"
#include "support/PlayerTestFixture.h"
#include "support/TextFile.h"
#include "tracking/ABExperimentManager.h"

using DrelkGame::ABExperimentGroup;
using DrelkGame::ABExperimentManager;
using DrelkGame::ABExpRow;

namespace {

// Fills the first two condition columns and leaves the rest of the row at its defaults. The second
// column's default, "-1.0", does not stop a row from matching on its first: "level=0" alone is
// enough for group 2 of "cond".
ABExpRow Row(const std::string& div, int group, int offLineAndroid, int realExp, const char* value1,
             const char* value2 = "-1.0") {
    ABExpRow row;
    row.div = div;
    row.expGroup = group;
    row.offLineAndroid = offLineAndroid;
    row.realExp = realExp;
    row.divValue[0] = value1;
    row.divValue[1] = value2;
    return row;
}

}  // namespace

class ABExperimentTest : public PlayerTest {
  protected:
    // The manager is a singleton and would carry its rows and entries into the next test, so it
    // goes before the base fixture is torn down.
    void TearDown() override {
        ABExperimentManager::DestroyInstance();
        PlayerTest::TearDown();
    }
    // Fetched anew at each use, because a reference kept across DestroyInstance would dangle.
    ABExperimentManager& Manager() { return ABExperimentManager::Instance(); }
};

TEST_F(ABExperimentTest, GetGroupDecidesByOverridePlatformSwitchAndConditions) {
    // In "fixed", the 2 in the first row's platform column wins although the conditions alone
    // would give 4. In "off", realExp 0 gives group 0 although the row for 3 matches. In "minus",
    // the row with nothing but "-1.0" stands last and would win if it matched; the expected 6
    // shows that it does not.
    const std::vector<ABExpRow> rows = {
        // decided by the conditions: the player's level=0 matches the second row
        Row("cond", 0, -1, 1, "level=1"),
        Row("cond", 2, -1, 1, "level=0"),
        // fixed on this platform whatever the rows say
        Row("fixed", 0, 2, 1, "level=0"),
        Row("fixed", 4, -1, 1, "level=0"),
        // no running experiment
        Row("off", 0, -1, 0, "level=0"),
        Row("off", 3, -1, 0, "level=0"),
        // two matching rows: the later wins
        Row("twice", 0, -1, 1, "a=5", "b=1"),
        Row("twice", 1, -1, 1, "a=0", "b=0"),
        Row("twice", 5, -1, 1, "a=0", "b=0"),
        // a "-1" column is a key of its own, whose value is "-1=0"
        Row("minus", 0, -1, 1, "-1"),
        Row("minus", 6, -1, 1, "-1=0"),
        Row("minus", 1, -1, 1, "-1.0"),
        // nothing matches
        Row("none", 1, -1, 1, "level=3"),
        Row("none", 2, -1, 1, "level=4"),
    };
    // The marker for no override has to lie outside the usable groups, since 0 is a real override:
    // "fixed" with 0 stored answers 0, not 2. An override needs no row either, as "cond" with 9
    // shows. Entered is true where the conditions were tried, even if none matched ("none"), and
    // false for a platform value, a stopped experiment, an unknown one or an override.
    const struct {
        const char* div;
        int overrideGroup;  // -100: none stored
        int group;
        bool entered;
    } cases[] = {
        {"cond", -100, 2, true},     {"fixed", -100, 2, false}, {"off", -100, 0, false},
        {"twice", -100, 5, true},    {"minus", -100, 6, true},  {"none", -100, 0, true},
        {"unknown", -100, 0, false}, {"off", 3, 3, false},      {"fixed", 0, 0, false},
        {"cond", 9, 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.div + std::string(" override ") + std::to_string(c.overrideGroup));
        // Each case gets a new manager and empty preferences, or the last case's entries and
        // override would decide this one.
        ABExperimentManager::DestroyInstance();
        Manager().UseRows(rows);
        Engine::Preferences::DeleteAll();
        if (c.overrideGroup != -100)
            Engine::Preferences::SetInt(ABExperimentManager::ForceEnterKey(c.div), c.overrideGroup);
        EXPECT_EQ(Manager().GetGroup(c.div), c.group);
        for (auto& [div, entry] : Manager().ABExpDic())
            if (div == c.div) EXPECT_EQ(entry.Entered, c.entered);
    }
    EXPECT_GE(CountLogs("实验未配置"), 1);
}

TEST_F(ABExperimentTest, TheShippedTableKeepsPlayAsItWasAndListsEachCase) {
    DrelkGame::RegisterGameTables();
    // No UseRows call here: the groups come from the table component, so the file is parsed before
    // the first accessor asks.
    auto* rows =
        Framework::Components::Get<Framework::DataTableComponent>()->CreateDataTable<DrelkGame::DRABExp>();
    ASSERT_TRUE(static_cast<bool>(
        rows->ParseData(TestSupport::ReadText(std::string(DRELK_DATA) + "/tables/ABExp.txt"), "ABExp.txt")));
    ABExperimentManager& m = Manager();
    EXPECT_EQ(m.GetNetUrlForTestGroup(), ABExperimentGroup::Ref);
    EXPECT_EQ(m.GetLevelModeForTestGroup(), ABExperimentGroup::Ref);
    EXPECT_EQ(m.GetStoryLineHomeBgGroup(), ABExperimentGroup::Ref);
    EXPECT_EQ(m.GetAdCrashOptimizationGroup(), ABExperimentGroup::Ref);
    // No "not configured" line means that Ref came from rows in the table for all four, not from
    // the answer for an unknown experiment.
    EXPECT_EQ(CountLogs("实验未配置"), 0);
    // The rows keep the table's order within each experiment; the three-group one by "level=".
    for (auto& [div, entry] : m.ABExpDic())
        if (div == "div_story_line_1108") ASSERT_EQ(entry.Rows.size(), 3u);
    // A tester's override moves the next answer.
    Engine::Preferences::SetInt(ABExperimentManager::ForceEnterKey("div_story_line_1108"), 2);
    // The same manager has already answered Ref for this experiment, so the override must be read
    // at each call and not just when the entry is built.
    EXPECT_EQ(m.GetStoryLineHomeBgGroup(), ABExperimentGroup::Exp_2);
}

TEST_F(ABExperimentTest, PreferenceAccessorsOnAFreshInstallAndAfterWrites) {
    ABExperimentManager& m = Manager();
    EXPECT_FALSE(m.IsDirSystemShowStepByStep());
    // The default of -7 would come back if the key were missing, so 0 proves that the first call
    // stored a value.
    EXPECT_EQ(Engine::Preferences::GetInt("DirSystemShowStepByStep", -7), 0) << "stored on first use";
    EXPECT_EQ(m.GetPageSwitchGroup(), -1);
    EXPECT_FALSE(Engine::Preferences::HasKey("div_pageswitch_1103")) << "stores nothing";
    Engine::Preferences::SetInt("DirSystemShowStepByStep", 1);
    EXPECT_TRUE(m.IsDirSystemShowStepByStep());
    // Once the key exists its number is returned as it stands; -1 is the answer while it is
    // absent.
    Engine::Preferences::SetInt("div_pageswitch_1103", 4);
    EXPECT_EQ(m.GetPageSwitchGroup(), 4);
    // The shipped answers.
    EXPECT_FLOAT_EQ(m.GetPaymentFactor(), 1.0f);
    EXPECT_EQ(m.GetAttGuideGroup(), ABExperimentGroup::None);
    EXPECT_EQ(m.GetEnergyRecoverGroup(), ABExperimentGroup::None);
    EXPECT_EQ(m.GetLevelGoalAdGroup(), ABExperimentGroup::Exp_1);
    EXPECT_EQ(m.GetLevelDialogStyleGroup(), ABExperimentGroup::Ref);
    EXPECT_TRUE(m.IsWardrobeEnabled() && m.IsRetryAdWhenNoCache() && m.IsStoryDirFreeScroll());
}

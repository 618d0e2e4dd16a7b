/*
 * Drives the failure store, level session tracker, exception logger, frame recorder and scene load
 * timer, then checks what reaches the collector's file, the settings or preferences, and the log.
 * Restart() clears the trackers' state in memory but leaves the save as it is, so what a test
 * finds afterwards came from storage. Events() returns just what was sent since the latest start,
 * so counts begin again at zero after each Restart().
 */
#include <string>
#include <thread>

#include "TrackingFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "tracking/reports/ExceptionLogger.h"
#include "tracking/reports/FPSRecordManager.h"

using namespace DrelkGame;

namespace {

class ReportsTest : public TrackingTest {
  protected:
    // Looked up on each call, because Restart() resets the runtime and builds the framework again;
    // a reference kept from before would belong to the old run.
    Framework::SettingComponent& Settings() {
        return *Framework::Components::Get<Framework::SettingComponent>();
    }
    std::string Stored() { return Settings().GetString(FailedReportStore::kKey, "<none>"); }
};

// A purchase record left by a killed run is reported once as a failed reward at the next start,
// and the store is empty after it.
TEST_F(ReportsTest, ARecordLeftByAKilledRunIsReportedOnceAtTheNextStart) {
    FailedReportStore::AddRecord("purchase_coins.small_1767225600", "coins.small");
    Restart();
    FailedReportStore::Load();
    std::vector<TrackedEvent> rewards = Events("store_reward");
    ASSERT_EQ(rewards.size(), 1u);
    // SameForms() accepts extra properties, so the missing order_id needs the check of its own
    // that follows.
    EXPECT_TRUE(
        SameForms({{"reward_status", "fail"}, {"fail_purchase_id", "coins.small"}}, rewards[0].properties));
    EXPECT_FALSE(rewards[0].properties.contains("order_id"));
    EXPECT_EQ(Stored(), "{}");
    // The second start proves the removal was stored: a record still in the settings would be
    // reported again here.
    Restart();
    FailedReportStore::Load();
    EXPECT_TRUE(Events("store_reward").empty());
}

// An add early in a run keeps what the killed run left: the earlier record is reported, the new
// one is not (its own check reports it).
TEST_F(ReportsTest, AnAddBeforeLoadKeepsTheEarlierRunsRecords) {
    FailedReportStore::AddRecord("purchase_vip.week_1", "vip.week");
    Restart();
    FailedReportStore::AddRecord("login_load", "");
    // A name that is already present keeps its first value, which is why the stored text below has
    // "" for login_load.
    FailedReportStore::AddRecord("login_load", "second value is ignored");
    // The earlier run's record is visible before Load() has been called, so the adds above merged
    // with the stored records and did not replace them.
    EXPECT_TRUE(FailedReportStore::HasRecord("purchase_vip.week_1"));
    FailedReportStore::Load();
    ASSERT_EQ(Events("store_reward").size(), 1u);
    EXPECT_EQ(Events("store_reward")[0].properties["fail_purchase_id"], "vip.week");
    // Load() took out only the purchase record. The login_load added in this run stays until
    // RemoveRecord() is called for it.
    EXPECT_EQ(Stored(), "{\"login_load\":\"\"}");
    EXPECT_TRUE(FailedReportStore::HasRecord("login_load"));
    FailedReportStore::RemoveRecord("login_load");
    EXPECT_EQ(Stored(), "{}");
}

struct RecordCase {
    const char* name;
    bool reported;
};

TEST_F(ReportsTest, LoadReportsKnownKindsByTheirNames) {
    Restart();
    FailedReportStore::Load();
    EXPECT_EQ(Stored(), "<none>") << "nothing stored: nothing written";
    // The start of the name decides the kind, and case matters: "repurchased_x" gives a
    // store_reward event while "Purchase_y" gives none.
    const RecordCase cases[] = {
        {"login_load", false}, {"repurchased_x", true}, {"Purchase_y", false}, {"other", false}};
    // The name doubles as the value, so fail_purchase_id below shows which record the event came
    // from.
    for (const RecordCase& c : cases) FailedReportStore::AddRecord(c.name, c.name);
    Restart();
    FailedReportStore::Load();
    std::vector<TrackedEvent> rewards = Events("store_reward");
    ASSERT_EQ(rewards.size(), 1u) << "login_load is reported by a hook that sends nothing";
    EXPECT_EQ(rewards[0].properties["fail_purchase_id"], "repurchased_x");
    // Records that produced no event are dropped as well, so an unknown kind does not pile up from
    // run to run.
    EXPECT_EQ(Stored(), "{}");

    // Text that does not parse as an object costs one log line and sends nothing; the start goes
    // on.
    Settings().SetString(FailedReportStore::kKey, "[not an object");
    Restart();
    FailedReportStore::Load();
    EXPECT_EQ(logs.Count("FailedReportStore: the stored records do not read"), 1);
    EXPECT_TRUE(Events("store_reward").empty());
}

TEST_F(ReportsTest, TheLevelRecordCarriesTheLevelItsFailsAndItsDiamonds) {
    // Set before the results are recorded, since the fail count comes from this hook: 3 for level
    // 12 and 0 for any other level.
    TrackerGameState::Get().levelFailTimes = [](int32_t level) { return level == 12 ? 3 : 0; };
    EXPECT_FALSE(Engine::Preferences::HasKey(LevelSessionTracker::kFirstOpenKey));
    LevelSessionTracker::StartLevel(12);
    // Callers add to the static sum directly while a level runs: 90 + 10 gives the 100 reported
    // for level 12.
    LevelSessionTracker::diamondCost += 90;
    LevelSessionTracker::diamondCost += 10;
    // A result of 0 is reported as "fail"; kWin below gives "success".
    LevelSessionTracker::RecordLevelResult(0);
    EXPECT_EQ(Engine::Preferences::GetInt(LevelSessionTracker::kFirstOpenKey, -1), 0);
    // Nothing is spent on level 13, so its record must show 0: the 100 from level 12 may not carry
    // over.
    LevelSessionTracker::StartLevel(13);
    LevelSessionTracker::RecordLevelResult(LevelSessionTracker::kWin);
    std::vector<TrackedEvent> records = Events("level_record");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(SameForms(
        {{"current_level", 12}, {"status", "fail"}, {"fail_times_int", 3}, {"diamond_cost_int", 100}},
        records[0].properties));
    EXPECT_TRUE(SameForms(
        {{"current_level", 13}, {"status", "success"}, {"fail_times_int", 0}, {"diamond_cost_int", 0}},
        records[1].properties));
}

// Five reports in a row for one stack trace; "[EGL]" counts but is not sent; other types send
// nothing and a different trace starts a new run.
TEST_F(ReportsTest, TheExceptionLoggerSendsAtMostFiveInARow) {
    Engine::GameObject* host = Engine::GameObject::Create("Reports");
    auto* logger = host->AddComponent<ExceptionLogger>();
    // The messages differ while the trace stays the same, so the limit follows the trace. Of the
    // six calls the last one is dropped.
    for (int i = 0; i < 6; ++i)
        logger->OnLog("error " + std::to_string(i), "trace A", ExceptionLogger::Error);
    EXPECT_EQ(Events("unity_error").size(), 5u);
    // The warning sends nothing, yet its trace ends the run of "trace A"; that is why "again" is
    // sent although the limit had been reached.
    logger->OnLog("a warning", "trace B", ExceptionLogger::Warning);
    logger->OnLog("again", "trace A", ExceptionLogger::Error);
    logger->OnLog("[EGL] context lost", "trace A", ExceptionLogger::Error);
    logger->OnLog("thrown", "trace C", ExceptionLogger::Exception);
    logger->OnLog("assert", "trace D", ExceptionLogger::Assert);
    // Five from the loop plus "again" make six; the "[EGL]" line and the assert add none.
    EXPECT_EQ(Events("unity_error").size(), 6u);
    // The count holds repeats after the first: "trace C" and "trace D" each differ from the trace
    // before them, so it is back at 0.
    EXPECT_EQ(logger->sameLogCount, 0);
    std::vector<TrackedEvent> thrown = Events("unity_exception");
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(thrown[0].properties, (nlohmann::json{{"condition", "thrown"}, {"stack_trace", "trace C"}}));

    // The engine's own error lines, from the main thread, with a stack trace and no folder names.
    Engine::Log::Error("the save at " + dir.string() + " failed");
    // Joined at once, so the worker's line is certainly logged before the frame runs. It is not
    // reported: the total goes from 6 to 7 for the main thread's line alone.
    std::thread([] { Engine::Log::Error("from a worker"); }).join();
    Frames(1);
    std::vector<TrackedEvent> errors = Events("unity_error");
    ASSERT_EQ(errors.size(), 7u);
    const std::string trace = errors.back().properties["stack_trace"];
    EXPECT_FALSE(trace.empty());
    EXPECT_EQ(trace.find('/'), std::string::npos);
    EXPECT_EQ(errors.back().properties["condition"], "the save at <save> failed");
}

TEST_F(ReportsTest, TheFrameRecorderCountsHitchesAgainstTheThreeFramesBefore) {
    struct Case {
        float before, frame;
        int jank, bigJank;
    };
    // A hitch must be long both against the frames before it and in itself. 0.11 after 0.05 is 2.2
    // times as long and counts as a jank, while 0.07 after 0.03 is 2.3 times as long but too short
    // to count. Exactly double, 0.1 after 0.05, is not enough. A big jank is not counted as a jank
    // too, and frames of zero length before it give nothing to compare with.
    const Case cases[] = {{0.05f, 0.11f, 1, 0},
                          {0.05f, 0.2f, 0, 1},
                          {0.03f, 0.07f, 0, 0},
                          {0.05f, 0.1f, 0, 0},
                          {0.0f, 0.2f, 0, 0}};
    for (const Case& c : cases) {
        FPSRecordManager* fps = FPSRecordManager::CreateInstance();
        fps->StartRecord(FpsRecordType::Story);
        // When the third frame arrives only two are queued before it, so even 0.2 after 0.05 is
        // not judged.
        for (float d : {c.before, c.before, c.frame}) fps->OnUpdate(d);
        EXPECT_EQ(fps->jank + fps->bigJank, 0) << "fewer than three frames before it: not judged";
        // Emptied so that the three frames fed next are the whole basis for judging c.frame.
        fps->frameTimeQueue.clear();
        for (int i = 0; i < 3; ++i) fps->OnUpdate(c.before);
        // Starting again sets the recorded time back but keeps the queue: recordTime ends as
        // c.frame alone, yet that frame is still judged against the three before it.
        fps->StartRecord(FpsRecordType::Story);
        fps->OnUpdate(c.frame);
        EXPECT_EQ(fps->jank, c.jank) << c.before << " then " << c.frame;
        EXPECT_EQ(fps->bigJank, c.bigJank) << c.before << " then " << c.frame;
        EXPECT_FLOAT_EQ(fps->recordTime, c.frame);
        fps->EndRecord(FpsRecordType::Match, {7});
        fps->EndRecord(FpsRecordType::Story, {1002});
        // The instance is shared, so it is destroyed after each case to keep counts and queued
        // frames out of the next one.
        FPSRecordManager::DestoryInstance();
        Frames(1);
    }
    EXPECT_TRUE(Events().empty());
}

// Every scene load after the logger's own is reported with the milliseconds it took, measured
// from the scene switch; offline, "has_network" is F.
TEST_F(ReportsTest, SceneLoadsReportTheirMeasuredTime) {
    Engine::GameObject* host = Engine::GameObject::Create("GameStartTimerLogger");
    host->AddComponent<GameStartTimerLogger>();
    Engine::GameObject::Create("Second")->AddComponent<GameStartTimerLogger>();
    Frames(1);
    Engine::SceneManager::sceneLoaded().Invoke(nullptr, Engine::LoadSceneMode::Single);  // its own scene
    GameStartTimerLogger::StartLoadScene();
    Frames(9);  // 200 ms of the manual clock
    Engine::SceneManager::sceneLoaded().Invoke(nullptr, Engine::LoadSceneMode::Single);
    // Changed between the two loads, so the first event carries "T" and the second "F".
    Services::ServiceSettings::Set("device", "reachability", "none");
    GameStartTimerLogger::StartLoadScene();
    Engine::SceneManager::sceneLoaded().Invoke(nullptr, Engine::LoadSceneMode::Single);
    std::vector<TrackedEvent> loads = Events(GameStartTimerLogger::APP_START_TIME_SCENE_LOAD);
    ASSERT_EQ(loads.size(), 2u) << "one logger, its own scene's load consumed";
    // The time is sent as text, hence the conversion before comparing.
    const float first = std::stof(loads[0].properties["scene_load"].get<std::string>());
    EXPECT_NEAR(first, 200.0f, 1.0f);
    EXPECT_EQ(loads[0].properties["has_network"], "T");
    EXPECT_EQ(loads[1].properties["has_network"], "F");

    EXPECT_FALSE(Engine::Preferences::HasKey(GameStartTimerLogger::kFirstRecordKey));
    Frames(100);  // past the cold-start report's two seconds
    EXPECT_EQ(Engine::Preferences::GetInt(GameStartTimerLogger::kFirstRecordKey, -1), 0);
    EXPECT_EQ(logs.Count("冷启动统计(APP_START_TIMER)"), 1);

    // A logger made after its own scene's load: the run's first switch is reported.
    Engine::Object::DestroyImmediate(host);
    // The marks are static and outlive the destroyed logger; clearing them, as the fixture does
    // when a process ends, makes the next switch count as the run's first.
    GameStartTimerLogger::ResetMarks();
    Engine::GameObject::Create("Later")->AddComponent<GameStartTimerLogger>();
    GameStartTimerLogger::StartLoadScene();
    Engine::SceneManager::sceneLoaded().Invoke(nullptr, Engine::LoadSceneMode::Single);
    // No Restart() came in between, so the two earlier events are still counted: 2 + 1 = 3.
    EXPECT_EQ(Events(GameStartTimerLogger::APP_START_TIME_SCENE_LOAD).size(), 3u);
}

}  // namespace

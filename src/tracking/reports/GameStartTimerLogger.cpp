/*
 * Measures start-up and scene loads as differences between named marks on the engine's real-time
 * clock. Awake and the frame, focus and scene callbacks set the marks, and the Report methods read
 * them through GetDuration. The marks are static, so StartLoadScene works without a logger
 * instance, and it has to run before the load it is meant to time.
 */
#include "tracking/reports/GameStartTimerLogger.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "services/ServiceLocator.h"
#include "services/device/DeviceInfo.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

namespace {

constexpr const char* kEngineName = "Engine";

// The shortest text that reads back as the same float ("1000", "12.5").
std::string FloatText(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : "0";
}

}  // namespace

void GameStartTimerLogger::Awake() {
    // A second logger destroys its own game object and never becomes owner, so its OnDestroy
    // leaves the first one's instance pointer and subscription alone.
    if (instance && instance != this) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    m_Owner = true;
    // Zero is the start of the real-time clock. An app_start mark that is already set is kept.
    s_Marks.try_emplace(kAppStart, 0.0);
    Mark(kLoggerCreated);
    Engine::Object::DontDestroyOnLoad(gameObject());
    // The mark has to come before OnSceneLoaded, which measures up to it.
    m_Subscription = Engine::SceneManager::sceneLoaded().Add([this](Engine::Scene*, Engine::LoadSceneMode) {
        Mark(kSceneLoaded);
        OnSceneLoaded();
    });
}

void GameStartTimerLogger::OnDestroy() {
    if (!m_Owner) return;
    Engine::SceneManager::sceneLoaded().Remove(m_Subscription);
    if (instance == this) instance = nullptr;
}

void GameStartTimerLogger::Update() {
    if (!coldReportStarted) {
        Mark(kFirstFrame);
        // The report runs two seconds later but measures up to the first_frame mark set here, so
        // the delay does not enter the durations between marks. The flag keeps later frames from
        // moving that mark or scheduling another report.
        Invoke([this] { ReportColdStart(); }, 2.0f);
        coldReportStarted = true;
    }
    if (focusGained) {
        // The hot start runs from the focus callback to the first Update after it. Clearing the
        // flag gives one report for each focus gain seen by a frame.
        Mark(kHotReport);
        ReportHotStart();
        focusGained = false;
    }
}

void GameStartTimerLogger::OnApplicationFocus(bool focused) {
    if (!focused) return;
    Mark(kFocusGained);
    focusGained = true;
}

void GameStartTimerLogger::OnSceneLoaded() {
    if (sceneLoadsToSkip == 1) {
        // The skip is used up by the first load, whether that load is then reported or not.
        sceneLoadsToSkip = 0;
        // Only the load of the logger's own scene is consumed: one that a scene switch began is
        // the first of the run (launch to home or story), and it is reported.
        if (!s_Marks.count(kSceneSwitch)) return;
    }
    ReportSceneLoad();
}

void GameStartTimerLogger::StartLoadScene() {
    Mark(kSceneSwitch);
    // Without the previous load's mark, GetDuration gives 0 until the new scene has loaded.
    s_Marks.erase(kSceneLoaded);
}

void GameStartTimerLogger::Mark(const std::string& marker) {
    s_Marks[marker] = Engine::Time::realtimeSinceStartupAsDouble();
}

float GameStartTimerLogger::GetDuration(const std::string& startMarker, const std::string& endMarker) {
    auto start = s_Marks.find(startMarker), end = s_Marks.find(endMarker);
    // An end mark older than its start also gives 0, so a leftover mark cannot produce a negative
    // time.
    if (start == s_Marks.end() || end == s_Marks.end() || end->second < start->second) return 0;
    // Marks at 12.5 and 13.25 seconds give 750. The subtraction is done in double, since a float
    // would lose milliseconds once the clock has run for long.
    return static_cast<float>((end->second - start->second) * 1000.0);
}

void GameStartTimerLogger::ReportColdStart() {
    const std::string engine = kEngineName;
    Engine::Log::Info(engine + "冷启动统计(APP_START_TIMER):\n" + "初始activity的耗时：" +
                      FloatText(GetDuration(kAppStart, kLoggerCreated)) + " \n" + engine +
                      " Activity耗时： " + FloatText(GetDuration(kAppStart, kLoggerCreated)) + " \n" +
                      "bbase 启动耗时：" + FloatText(0) + " \n" + engine +
                      " 第一帧耗时: " + FloatText(GetDuration(kLoggerCreated, kFirstFrame)) + " \n" +
                      "总耗时：" + FloatText(GetDuration(kAppStart, kFirstFrame)) + " \n" + engine +
                      "内部统计的总耗时：" + FloatText(Engine::Time::realtimeSinceStartup()));
    Engine::Preferences::SetInt(kFirstRecordKey, 0);
}

void GameStartTimerLogger::ReportHotStart() {
    Engine::Log::Info(std::string(kEngineName) + "热启动统计(APP_START_TIMER):\n" + "安卓层耗时：" +
                      FloatText(GetDuration(kFocusGained, kHotReport)) + " \n" + "总耗时：" +
                      FloatText(GetDuration(kFocusGained, kHotReport)));
}

void GameStartTimerLogger::ReportSceneLoad() {
    const std::string duration = FloatText(GetDuration(kSceneSwitch, kSceneLoaded));
    Engine::Log::Info("场景加载耗时(APP_START_TIMER):\n总耗时：" + duration);
    GameEventTracker::RecordInternal(
        APP_START_TIME_SCENE_LOAD,
        TrackStringMap{{"scene_load", duration},
                       {"has_network", Services::ServiceLocator::Device().HasInternet() ? "T" : "F"}},
        "");
}

}  // namespace DrelkGame

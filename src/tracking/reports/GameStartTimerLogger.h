#pragma once
// Start-up timing in the device log (cold start, hot start) and a "Game_Start_Timer_Scene_load"
// event for every scene load that a scene switch began, with the milliseconds from the scene switch to its
// loaded event on the engine's real-time clock. One logger lives across scene loads.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class GameStartTimerLogger : public Engine::MonoBehaviour {
  public:
    static constexpr const char* APP_START_TIME_SCENE_LOAD = "Game_Start_Timer_Scene_load";  // design name
    static constexpr const char* kFirstRecordKey = "first_record_time";
    // Marks of the real-time clock that the durations are measured between.
    static constexpr const char* kAppStart = "app_start";
    static constexpr const char* kLoggerCreated = "logger_created";
    static constexpr const char* kFirstFrame = "first_frame";
    static constexpr const char* kFocusGained = "focus_gained";
    static constexpr const char* kHotReport = "hot_report";
    static constexpr const char* kSceneSwitch = "scene_switch";
    static constexpr const char* kSceneLoaded = "scene_loaded";

    static inline GameStartTimerLogger* instance = nullptr;  // design name

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    void OnSceneLoaded();
    void StopLoadScene() { OnSceneLoaded(); }
    // The scene switch begins: the mark its load is measured from. Called by the scene change.
    static void StartLoadScene();
    // Milliseconds between two marks; 0 when either is missing.
    static float GetDuration(const std::string& startMarker, const std::string& endMarker);
    static void Mark(const std::string& marker);

    void ReportColdStart();
    void ReportHotStart();
    void ReportSceneLoad();

    // design names
    bool coldReportStarted = false;
    bool focusGained = false;
    int32_t sceneLoadsToSkip = 1;

    // A new process (tests).
    static void ResetMarks() { s_Marks.clear(); }

  private:
    static inline std::map<std::string, double> s_Marks;
    uint64_t m_Subscription = 0;
    bool m_Owner = false;
};

}  // namespace DrelkGame

#pragma once
// Keeps three records in the engine's preferences (first entry, last stop, total online game
// seconds) and, at start and on every return from the background, announces how long the app was
// away as "NormalEvent::OfflineTimesNoticeEvent" on the string event bus. It sits on a scene
// object; nothing creates it in code.
#include <optional>
#include <string>

#include "boot/offline/Manager.h"
#include "boot/offline/OfflineTimeEventArgs.h"
#include "boot/offline/OfflineTrackerState.h"
#include "engine/core/Object.h"
#include "engine/coroutine/Coroutine.h"
#include "foundations/time/DateTime.h"

namespace DrelkGame {

class GameOfflineManager : public Manager {
  public:
    // design names
    static constexpr const char* FIRST_ENTER_TIME = "FIRST_ENTER_TIME";
    static constexpr const char* LAST_STOP_TIME = "LAST_STOP_TIME";
    static constexpr const char* TOTAL_ONLINE_TIMES = "TOTAL_ONLINE_TIMES";

    // The first tracker created while none lives.
    static GameOfflineManager* instance() { return s_Instance.get(); }  // design name

    // The saved date-time text: local date and time to the second, "MM/dd/yyyy HH:mm:ss".
    static std::string FormatDateTime(const DateTime& local);
    // Nullopt for text that is not exactly that form with a valid date and time.
    static std::optional<DateTime> ParseDateTime(const std::string& text);

    OfflineTrackerState lastState = OfflineTrackerState::Close;  // design name
    // From the first entry to the latest completed check; zero until then.
    TickSpan allTimeSinceFirstTime{0};  // design name

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    int TotalOnlineSeconds() const;
    void SetTotalOnlineSeconds(int seconds);
    void RecordStop();
    void AccumulateOnlineTime();
    void StartCheck();
    Engine::Coroutine CheckOfflineTime();
    void FinishCheck();

    static inline Engine::Ref<GameOfflineManager> s_Instance;
    int lastOnlineMark = 0;  // design name
};

}  // namespace DrelkGame

#pragma once
// Reports the game's error log lines as "unity_error" events, at most five in a row with one stack
// trace. Listens to the engine log on the main thread from its creation to its destruction.
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class ExceptionLogger : public Engine::MonoBehaviour {
  public:
    // The engine's log types as the handler sees them.
    enum LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

    ExceptionLogger();
    ~ExceptionLogger() override;
    void OnDestroy() override;
    // Handles the lines logged since the last frame (the engine log holds its lock while it hands
    // a line over, so the handler runs after it).
    void Update() override;

    void OnLog(const std::string& condition, const std::string& stackTrace, LogType type);

    // design names
    std::optional<std::string> lastLogStackTrace;
    int32_t sameLogCount = 0;

    // Where an error line was written from: the calling frames as offsets into their modules, with
    // no folder names, so reports hold no path of the machine.
    static std::string CurrentStackTrace(int skipFrames);

  private:
    void Unsubscribe();
    struct Line {
        std::string condition, stackTrace;
        LogType type;
    };
    std::vector<Line> m_Received;
    int m_Sink = -1;
    std::thread::id m_MainThread;
    bool m_InHandler = false;
};

}  // namespace DrelkGame

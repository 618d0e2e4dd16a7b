#pragma once
// Where things live: the shipped data folder (read-only), the persistent folder (saves, logs,
// downloads) and a temporary folder. Set once at start-up from --data and --save.
#include <string>

namespace Engine {

class Application {
  public:
    static const std::string& dataPath() { return s_DataPath; }
    static const std::string& persistentDataPath() { return s_PersistentPath; }
    static const std::string& temporaryCachePath() { return s_TempPath; }
    static void SetDataPath(std::string path) { s_DataPath = std::move(path); }
    // Creates the folder when missing; the temporary folder becomes <persistent>/tmp.
    static bool SetPersistentDataPath(std::string path);
    // The user's data folder ($XDG_DATA_HOME/drelk or ~/.local/share/drelk).
    static std::string DefaultPersistentPath();
    // Looks for data/ beside the executable, then ./data.
    static std::string DefaultDataPath(const std::string& executablePath);
    static const std::string& version() { return s_Version; }
    static void SetVersion(std::string v) { s_Version = std::move(v); }
    static bool isHeadless() { return s_Headless; }
    static void SetHeadless(bool h) { s_Headless = h; }
    static int targetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_TargetFrameRate = fps; }
    static bool runInBackground() { return s_RunInBackground; }
    static void SetRunInBackground(bool on) { s_RunInBackground = on; }
    static bool isFocused() { return s_Focused; }
    static bool isPaused() { return s_Paused; }

    // Reports the app moving to the background or back, and quitting; every live component hears it.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void Quit();
    static bool quitRequested() { return s_QuitRequested; }
    static void ResetQuit() { s_QuitRequested = false; }

  private:
    static inline std::string s_DataPath = "data";
    static inline std::string s_PersistentPath;
    static inline std::string s_TempPath;
    static inline std::string s_Version = "0.1.0";
    static inline bool s_Headless = false, s_RunInBackground = false, s_Focused = true, s_Paused = false;
    static inline bool s_QuitRequested = false;
    static inline int s_TargetFrameRate = 45;
};

}  // namespace Engine

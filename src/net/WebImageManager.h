#pragma once
// The cache of pictures fetched from the web, in its small local form until the server connection
// brings the downloads: it keeps the per-frame action limit, makes its cache folder and restores
// and stores its address list in the preferences ("WebImageManagerUrls"). No picture is ever
// pending, so the late-frame step has nothing to advance.
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"

namespace DrelkGame {

class WebImageManager {
  public:
    static constexpr const char* kUrlsKey = "WebImageManagerUrls";

    static void Init(int actionLimit) {
        s_ActionLimit = actionLimit > 0 ? actionLimit : 1;
        std::error_code ec;
        std::filesystem::create_directories(CacheFolder(), ec);
        if (ec)
            Engine::Log::Warning(
                Engine::Str("WebImageManager: no cache folder ", CacheFolder(), ": ", ec.message()));
        s_Urls = Engine::Preferences::GetString(kUrlsKey, "");
        s_Initialized = true;
    }
    // Advances at most the action limit of pending picture loads; none are pending here.
    static void LateUpdate() {}
    static void SaveCachedImages() {
        if (!s_Initialized) return;
        Engine::Preferences::SetString(kUrlsKey, s_Urls);
        ++s_SaveCount;
    }

    static int ActionLimit() { return s_ActionLimit; }
    static bool IsInitialized() { return s_Initialized; }
    static int SaveCount() { return s_SaveCount; }
    static std::string CacheFolder() { return Engine::Application::persistentDataPath() + "/WebImageCache"; }
    // A new run (tests).
    static void ResetState() {
        s_ActionLimit = 0;
        s_Initialized = false;
        s_SaveCount = 0;
        s_Urls.clear();
    }

  private:
    static inline int s_ActionLimit = 0;
    static inline bool s_Initialized = false;
    static inline int s_SaveCount = 0;
    static inline std::string s_Urls;
};

}  // namespace DrelkGame

#pragma once
// The tracking-consent prompt's day bookkeeping: its counters are kept per day in the engine's
// preferences. Init, once per game entry, starts a new day when the stored day (unix seconds as
// text under ATTShowTime) is not today, then counts the entry.
#include <charconv>
#include <string>
#include <system_error>

#include "engine/io/Preferences.h"
#include "foundations/singleton/Singleton.h"
#include "foundations/time/TimeUtility.h"

namespace DrelkGame {

class ATTManager : public Singleton<ATTManager> {
  public:
    static constexpr const char* ATTShowTime = "ATTShowTime";
    static constexpr const char* kEnterGameCount = "ATTEnterGameCount";
    static constexpr const char* kShowCount = "ATTShowCount";
    static constexpr const char* kLevelCount = "ATTLevelCount";
    static constexpr const char* kStoryCount = "ATTStoryCount";

    void Init() {
        int64_t now = TimeUtility::GetNowUnixSeconds();
        std::string text = Engine::Preferences::GetString(ATTShowTime, "");
        int64_t stored = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), stored);
        bool readable = !text.empty() && ec == std::errc() && end == text.data() + text.size();
        if (!readable || !TimeUtility::IsSameDay(TimeUtility::FromUnixSeconds(stored),
                                                 TimeUtility::FromUnixSeconds(now))) {
            for (const char* key : {kEnterGameCount, kShowCount, kLevelCount, kStoryCount})
                Engine::Preferences::SetInt(key, 0);
            Engine::Preferences::SetString(ATTShowTime, std::to_string(now));
        }
        Engine::Preferences::SetInt(kEnterGameCount, Engine::Preferences::GetInt(kEnterGameCount, 0) + 1);
    }
};

}  // namespace DrelkGame

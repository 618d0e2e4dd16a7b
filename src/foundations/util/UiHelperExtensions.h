#pragma once
// Small UI setters, the app version as a number, finding an active child by path, unix-time and
// float helpers, and a few rarely used extras. Main thread only.
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "foundations/time/DateTime.h"

namespace Engine {
class Graphic;
class Text;
}  // namespace Engine

namespace DrelkGame {

class UiHelperExtensions {
  public:
    // Set by the preload once all its loads have succeeded; never cleared during a run.
    static bool PreloadFinished() { return s_PreloadFinished; }
    static void SetPreloadFinished(bool finished) { s_PreloadFinished = finished; }
    static bool IsPreloadFinished() { return s_PreloadFinished; }

    static void SetAlpha(Engine::Graphic* graphic, float alpha);
    static void SetGraphicAlpha(Engine::Graphic* graphic, float alpha) { SetAlpha(graphic, alpha); }
    static void SetAnchoredX(Engine::RectTransform* rect, float x);
    static void SetSizeX(Engine::RectTransform* rect, float x);
    // Degrees about z in local space; the x and y angles stay.
    static void SetRotationZ(Engine::Transform* node, float z);

    // The app version with its dots removed, as a number ("1.10.0" gives 1100); 0 when that is not
    // a 32-bit integer.
    static int32_t GetAppVersionNumber();

    // Follows "a/b/c" from `parent`: each name picks the first direct child of that name whose own
    // active flag is set; nullptr as soon as a name finds none.
    static Engine::Transform* FindActiveChild(Engine::Transform* parent, const std::string& path);

    // Unix seconds and local date-times, converted as TimeUtility does: by the zone's rules at the
    // instant, so a summer time is compared with today's date under the same rules.
    static bool IsUnixTimeToday(int64_t seconds);
    static DateTime LocalTimeFromUnixSeconds(int64_t seconds);
    // Whole seconds, truncated toward zero.
    static int64_t UnixSecondsFromLocalTime(const DateTime& dateTime);

    // The device's system language by its English name ("English", "ChineseSimplified").
    static std::string GetSystemLanguage();

    // a > b by more than float rounding: the gap is at least max(1e-6 x the larger magnitude,
    // 8 x the smallest positive float).
    static bool IsDefinitelyGreater(float a, float b);
    // a x trunc(b x 1000) / 1000 in integer arithmetic; saturates instead of wrapping.
    static int64_t MultiplyByFloat(int64_t a, float b);

    // Sets the text, cut to what the component shows in its rectangle with "…" in place of the
    // last three visible characters. A text that cannot be measured (no font) is set whole.
    static void TruncateTextToFit(Engine::Text* textComponent, const std::string& text);
    // Rebuilds at once each rectangle, from this one up through UI parents, whose size fitter
    // fits its height to the preferred size.
    static void RebuildLayoutUpwards(Engine::RectTransform* rect);

    // Development aid: appends "path:{path},valueDic:{json}" and blank lines to Doc/record.txt two
    // folders above the data folder. A missing Doc folder is logged, not created.
    static void AppendDebugRecord(const std::string& path,
                                  const std::map<std::string, std::string>& valueDic);
    static void AppendDebugRecord(const std::string& path,
                                  const std::map<std::string, nlohmann::json>& valueDic);

    static void DoNothing() {}

  private:
    static inline bool s_PreloadFinished = false;
};

}  // namespace DrelkGame

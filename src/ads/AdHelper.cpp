/*
 * Keeps two crash-surviving records of an ad in the setting store, one for the show and one for
 * the close. An ad's start writes a record with show set, a platform change rewrites it while
 * open, and the end overwrites it with an empty one. At the next start the RecoardIfHasPersistence
 * methods report a record still open and close it. They have to run before a new ad is recorded,
 * because each key holds a single record.
 */
#include "ads/AdHelper.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "foundations/io/CommandMessageLog.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

namespace {

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

// Replaces the first occurrence of each three-character mark. "{1}" is searched after a is already
// in place, so a must not contain that mark; callers pass the fixed texts of TypeText.
std::string Format(const char* pattern, const std::string& a, const std::string& b) {
    std::string out = pattern;
    auto put = [&out](const char* mark, const std::string& v) {
        if (auto at = out.find(mark); at != std::string::npos) out.replace(at, 3, v);
    };
    put("{0}", a);
    put("{1}", b);
    return out;
}

}  // namespace

AdHelper::AdPersistenceInfo AdHelper::Read(const char* key) {
    AdPersistenceInfo info;
    auto* settings = Settings();
    if (!settings || !settings->HasSetting(key)) return info;
    // With exceptions off, broken JSON yields a discarded value, which fails the object check
    // below and returns the default, closed record.
    nlohmann::json j = nlohmann::json::parse(settings->GetString(key, "{}"), nullptr, false);
    if (!j.is_object()) {
        Engine::Log::Warning(
            Engine::Str("AdHelper: the stored ", key, " does not read; it counts as closed"));
        return info;
    }
    // Both readers check presence and type first, so a missing or mistyped field falls back to
    // empty text or 0 instead of throwing; a number such as 1.5 also reads as 0.
    auto text = [&j](const char* f) {
        return j.contains(f) && j[f].is_string() ? j[f].get<std::string>() : std::string();
    };
    auto number = [&j](const char* f) {
        return j.contains(f) && j[f].is_number_integer() ? j[f].get<int32_t>() : 0;
    };
    info.show = j.contains("show") && j["show"].is_boolean() && j["show"].get<bool>();
    info.type = number("type");
    info.platform = text("platform");
    info.ad_space = text("ad_space");
    info.ad_tag = text("ad_tag");
    info.tu = number("tu");
    return info;
}

void AdHelper::Write(const char* key, const AdPersistenceInfo& info) {
    auto* settings = Settings();
    if (!settings) return;
    nlohmann::json j = {{"show", info.show},         {"type", info.type},     {"platform", info.platform},
                        {"ad_space", info.ad_space}, {"ad_tag", info.ad_tag}, {"tu", info.tu}};
    settings->SetString(key, j.dump());
    // Saved at once, since the record is meant for a run that may end without warning while the ad
    // is up.
    settings->Save();
}

void AdHelper::PersistenceAdInfo(int32_t type, const std::string& platform, const std::string& ad_space,
                                 const std::string& ad_tag, int32_t tu) {
    // The values follow the field order of AdPersistenceInfo, with show first. A record already
    // under this key is replaced.
    Write(kAdPersistenceInfo, {true, type, platform, ad_space, ad_tag, tu});
}

void AdHelper::PersistenceAdInfoClose(int32_t type, const std::string& platform, const std::string& ad_space,
                                      const std::string& ad_tag, int32_t tu) {
    Write(kAdPersistenceCloseInfo, {true, type, platform, ad_space, ad_tag, tu});
}

void AdHelper::OnShowReplacePlatform(const std::string& platform) {
    AdPersistenceInfo info = Read(kAdPersistenceInfo);
    // A closed record is left alone; writing one here would store a platform with no ad behind it.
    if (!info.show) return;
    CommandMessageLog::AppendCommand(
        Format("【AD】OnShow - Type:{0}  Platform:{1}", TypeText(info.type), platform));
    info.platform = platform;
    Write(kAdPersistenceInfo, info);
}

void AdHelper::OnShowReplacePlatformClose(const std::string& platform) {
    AdPersistenceInfo info = Read(kAdPersistenceCloseInfo);
    if (!info.show) return;
    info.platform = platform;
    Write(kAdPersistenceCloseInfo, info);
}

void AdHelper::ClearPersistenceAdInfo(bool success) {
    // Read before the record is emptied, because the log line needs its type and platform. The
    // show flag is not checked, so an already closed record is logged too, with type 0 shown as
    // "Inter".
    const AdPersistenceInfo info = Read(kAdPersistenceInfo);
    CommandMessageLog::AppendCommand(Format(
        success ? "【AD】ShowSuccess- Type:{0}  Platform:{1}" : "【AD】ShowFail - Type:{0}  Platform:{1}",
        TypeText(info.type), info.platform));
    Write(kAdPersistenceInfo, {});
}

void AdHelper::ClearPersistenceAdInfoClose() {
    Write(kAdPersistenceCloseInfo, {});
}

void AdHelper::RecoardIfHasPersistence() {
    const AdPersistenceInfo info = Read(kAdPersistenceInfo);
    if (info.show) {
        Engine::Log::Info(Engine::Str("AdHelper: the last run ended while a ", TypeText(info.type),
                                      " ad of \"", info.ad_tag, "\" was up; reported"));
        GameEventTracker::TrackAdPersistence(info.type, info.platform, info.ad_space, info.ad_tag, info.tu);
        // Emptied after the report, so the following start does not report the same ad again.
        Write(kAdPersistenceInfo, {});
    } else if (auto* settings = Settings()) {
        settings->Save();
    }
}

void AdHelper::RecoardIfHasPersistenceClose() {
    const AdPersistenceInfo info = Read(kAdPersistenceCloseInfo);
    // Judged on its own key: an ad whose show record was cleared by a reward can still be open
    // here if it did not close.
    if (!info.show) return;
    Engine::Log::Info(Engine::Str("AdHelper: the last run's ", TypeText(info.type), " ad of \"", info.ad_tag,
                                  "\" never closed; reported"));
    GameEventTracker::TrackAdPersistenceClose(info.type, info.platform, info.ad_space, info.ad_tag, info.tu);
    ClearPersistenceAdInfoClose();
}

}  // namespace DrelkGame

#pragma once
// Reports an ad that an earlier run showed but could not report (the app was killed while the ad
// was up). The ad code keeps a record of the ad on screen in the setting store; at the next start
// the launch page asks for the open record to be reported and cleared.
//
// Record (setting store objects "AdPersistenceInfo" and "kAdPersistenceCloseInfo"):
//   {"isShow": bool, "adType": text, "platform": text, "adSpace": text, "adTag": text, "revenue": number}
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

class AdHelper {
  public:
    static constexpr const char* kAdPersistenceInfo = "AdPersistenceInfo";
    static constexpr const char* kAdPersistenceCloseInfo = "kAdPersistenceCloseInfo";

    // design names
    static void RecoardIfHasPersistence() { ReportStored(kAdPersistenceInfo, "ad_show", true); }
    static void RecoardIfHasPersistenceClose() { ReportStored(kAdPersistenceCloseInfo, "ad_close", false); }

  private:
    static void ReportStored(const char* key, const char* eventName, bool saveStore) {
        auto* settings = Framework::Components::Get<Framework::SettingComponent>();
        if (!settings || !settings->HasSetting(key)) return;
        nlohmann::json record = nlohmann::json::parse(settings->GetString(key, "{}"), nullptr, false);
        if (!record.is_object()) {
            Engine::Log::Warning(Engine::Str("AdHelper: the stored ", key, " does not read; it is cleared"));
        } else if (record.value("isShow", false)) {
            auto text = [&](const char* field) {
                return record.contains(field) && record[field].is_string() ? record[field].get<std::string>()
                                                                           : std::string();
            };
            const int32_t type = std::atoi(text("adType").c_str());
            if (std::string(eventName) == "ad_show")
                GameEventTracker::TrackAdPersistence(type, text("platform"), text("adSpace"), text("adTag"),
                                                     0);
            else
                GameEventTracker::TrackAdPersistenceClose(type, text("platform"), text("adSpace"),
                                                          text("adTag"), 0);
        } else {
            return;
        }
        settings->SetString(key, nlohmann::json{{"isShow", false}}.dump());
        if (saveStore) settings->Save();
    }
};

}  // namespace DrelkGame

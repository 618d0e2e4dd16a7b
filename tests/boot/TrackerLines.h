#pragma once
// The tracker's events as the collector wrote them, and a check of their properties' forms, for
// the call-site tests.
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/ServiceLocator.h"
#include "services/analytics/LocalAnalyticsCollector.h"
#include "services/core/ServiceSettings.h"
#include "tracking/GameEventTracker.h"

namespace trackerlines {

// A collector of this run that the tracker sends to, as the preload starts it.
inline void StartCollector() {
    Services::ServiceSettings::Set("device", "regionCode", "US");
    Services::ServiceLocator::InstallAnalytics(nullptr);
    Services::ServiceLocator::Analytics().Start("call-sites", "https://collector.invalid");
    DrelkGame::GameEventTracker::IsInitialized = true;
}

// Every event line written so far: its name and properties.
inline std::vector<std::pair<std::string, nlohmann::json>> Lines() {
    auto& collector = dynamic_cast<Services::LocalAnalyticsCollector&>(Services::ServiceLocator::Analytics());
    collector.Flush();
    std::vector<std::pair<std::string, nlohmann::json>> out;
    std::ifstream in(collector.FilePath());
    for (std::string line; std::getline(in, line);) {
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("type", "") == "event" && !j.contains("auto"))
            out.emplace_back(j["event"], j["properties"]);
    }
    return out;
}

// Each expected property is there with its value and its form (a whole or a floating number, text).
inline bool SameForms(const nlohmann::json& expected, const nlohmann::json& actual) {
    for (auto& [key, value] : expected.items()) {
        if (!actual.contains(key)) return false;
        const nlohmann::json& got = actual[key];
        bool type = value.is_number_float() ? got.is_number_float()
                    : value.is_number()     ? got.is_number_integer()
                                            : value.type() == got.type();
        if (!type || got != value) return false;
    }
    return true;
}

}  // namespace trackerlines

#pragma once
// The remote interstitial values ("KInterAdConfig"): an "IOS" and an "Android" block, each field -1
// unless the value gives it; -1 keeps the current value. Only the Android block is used. The remote
// configuration parses it and keeps the parsed model here, where a proxy made later in the run
// finds it.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace DrelkGame {

struct AdInterConfigDataModel {
    int32_t level = -1;
    int32_t ads = -1;
    int32_t cd = -1;
    int32_t afterRewardAdCD = -1;
    int32_t appStartCD = -1;
    int32_t intervalCountShowADSale = -1;
    int32_t iapCD = -1;
};

struct AdInterConfigModel {
    // design names
    std::optional<AdInterConfigDataModel> IOS;
    std::optional<AdInterConfigDataModel> Android;

    // Reads the remote text. Not JSON or not an object: a log line and none. A block that is not
    // an object is missing; a field that is not a 32-bit integer stays -1 (each logged).
    static std::optional<AdInterConfigModel> Parse(const std::string& text) {
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (!j.is_object()) {
            Engine::Log::Warning("AdInterConfigModel: the remote value is not a JSON object; ignored");
            return std::nullopt;
        }
        AdInterConfigModel m;
        m.IOS = Block(j, "IOS");
        m.Android = Block(j, "Android");
        return m;
    }

    // Set by the remote configuration after each parse; read by the interstitial state at start.
    static std::optional<AdInterConfigModel>& Latest() {
        static std::optional<AdInterConfigModel> latest;
        return latest;
    }

  private:
    static std::optional<AdInterConfigDataModel> Block(const nlohmann::json& j, const char* name) {
        auto it = j.find(name);
        if (it == j.end()) return std::nullopt;
        if (!it->is_object()) {
            Engine::Log::Warning(
                Engine::Str("AdInterConfigModel: the block ", name, " is not an object; ignored"));
            return std::nullopt;
        }
        AdInterConfigDataModel d;
        auto field = [&](const char* f, int32_t& out) {
            auto v = it->find(f);
            if (v == it->end()) return;
            if (v->is_number_integer() && v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX) {
                out = v->get<int32_t>();
                return;
            }
            Engine::Log::Warning(
                Engine::Str("AdInterConfigModel: ", name, ".", f, " is not a whole number; kept as it is"));
        };
        field("level", d.level);
        field("ads", d.ads);
        field("cd", d.cd);
        field("afterRewardAdCD", d.afterRewardAdCD);
        field("appStartCD", d.appStartCD);
        field("intervalCountShowADSale", d.intervalCountShowADSale);
        field("iapCD", d.iapCD);
        return d;
    }
};

}  // namespace DrelkGame

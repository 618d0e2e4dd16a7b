#include "ads/BannerAdConfigModel.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace DrelkGame {

namespace {

std::optional<BannerAdConfigDataModel> Block(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end()) return std::nullopt;
    if (!it->is_object()) {
        Engine::Log::Warning(
            Engine::Str("BannerAdConfigModel: the block ", name, " is not an object; ignored"));
        return std::nullopt;
    }
    BannerAdConfigDataModel d;
    auto field = [&](const char* f, int32_t& out) {
        auto v = it->find(f);
        if (v == it->end()) return;
        if (v->is_number_integer() && v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX) {
            out = v->get<int32_t>();
            return;
        }
        Engine::Log::Warning(
            Engine::Str("BannerAdConfigModel: ", name, ".", f, " is not a whole number; kept as it is"));
    };
    field("level", d.level);
    field("ads", d.ads);
    return d;
}

}  // namespace

std::optional<BannerAdConfigModel> BannerAdConfigModel::Parse(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Engine::Log::Warning("BannerAdConfigModel: the remote value is not a JSON object; ignored");
        return std::nullopt;
    }
    BannerAdConfigModel m;
    m.IOS = Block(j, "IOS");
    m.Android = Block(j, "Android");
    return m;
}

}  // namespace DrelkGame

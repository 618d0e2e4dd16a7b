#pragma once
// The reply of the level configuration request. Nothing makes the request: the game plays the
// shipped levels only.
#include <string>

#include <nlohmann/json.hpp>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct RequestLevelConfigResult {
    int config_version = 0;  // design name
    std::string md5;
    std::string link;
    bool is_new_version = false;  // design name
    int exp = 0;
    int alg_exp = 0;  // design name
};

inline void to_json(nlohmann::json& j, const RequestLevelConfigResult& r) {
    j = nlohmann::json{{"config_version", r.config_version}, {"md5", r.md5}, {"link", r.link},
                       {"is_new_version", r.is_new_version}, {"exp", r.exp}, {"alg_exp", r.alg_exp}};
}
inline void from_json(const nlohmann::json& j, RequestLevelConfigResult& r) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "config_version", r.config_version);
    ModelJson::Read(j, "md5", r.md5);
    ModelJson::Read(j, "link", r.link);
    ModelJson::Read(j, "is_new_version", r.is_new_version);
    ModelJson::Read(j, "exp", r.exp);
    ModelJson::Read(j, "alg_exp", r.alg_exp);
}

}  // namespace DrelkGame

#pragma once
// The local record of the level configuration ("/grade_config.json" in the persistent folder):
// its version is part of the step-count keys of the tile game, and the debug dialog reads and sets
// its experiment value.
#include <string>

#include <nlohmann/json.hpp>

#include "match/levels/RequestLevelConfigResult.h"
#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

class LevelConfigData {
  public:
    int config_version = 1;  // design name
    std::string md5;
    std::string link = "/game/cash/zorbel/coin/inapp/grade_config";
    int period_level_id = 0;      // design name
    bool is_new_version = false;  // design name
    int exp = 0;
    int alg_exp = 0;  // design name

    LevelConfigData() = default;
    explicit LevelConfigData(const RequestLevelConfigResult& result)
        : config_version(result.config_version),
          md5(result.md5),
          link(result.link),
          is_new_version(result.is_new_version),
          exp(result.exp),
          alg_exp(result.alg_exp) {}
};

inline void to_json(nlohmann::json& j, const LevelConfigData& d) {
    j = nlohmann::ordered_json{{"config_version", d.config_version},
                               {"md5", d.md5},
                               {"link", d.link},
                               {"period_level_id", d.period_level_id},
                               {"is_new_version", d.is_new_version},
                               {"exp", d.exp},
                               {"alg_exp", d.alg_exp}};
}
inline void from_json(const nlohmann::json& j, LevelConfigData& d) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "config_version", d.config_version);
    ModelJson::Read(j, "md5", d.md5);
    ModelJson::Read(j, "link", d.link);
    ModelJson::Read(j, "period_level_id", d.period_level_id);
    ModelJson::Read(j, "is_new_version", d.is_new_version);
    ModelJson::Read(j, "exp", d.exp);
    ModelJson::Read(j, "alg_exp", d.alg_exp);
}

}  // namespace DrelkGame

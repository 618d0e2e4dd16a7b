#pragma once
// One price band of the server's locked-task configuration: `num` diamonds while the unlock count
// lies in [min, max].
#include <cstdint>
#include <nlohmann/json.hpp>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct ConfigItem {
    int32_t min = 0;
    int32_t max = 0;
    int32_t num = 0;
    bool operator==(const ConfigItem&) const = default;
};

inline void to_json(nlohmann::json& j, const ConfigItem& m) {
    j = nlohmann::json{{"min", m.min}, {"max", m.max}, {"num", m.num}};
}
inline void from_json(const nlohmann::json& j, ConfigItem& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "min", m.min);
    ModelJson::Read(j, "max", m.max);
    ModelJson::Read(j, "num", m.num);
}

}  // namespace DrelkGame

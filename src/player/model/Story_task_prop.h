#pragma once
// The server's configuration group "story_task_prop": the price bands of locked story tasks. Kept
// here in its small form until the story player reads more of it. A band the server sent as null
// stays as an empty entry, so readers can tell that the list is incomplete.
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "player/model/ConfigItem.h"
#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct Story_task_prop {  // design name
    // None when the server sent no list.
    std::optional<std::vector<std::optional<ConfigItem>>> config;
    bool operator==(const Story_task_prop&) const = default;
};

inline void to_json(nlohmann::json& j, const Story_task_prop& m) {
    j = nlohmann::json::object();
    if (!m.config) {
        j["config"] = nullptr;
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const auto& item : *m.config) list.push_back(item ? nlohmann::json(*item) : nlohmann::json());
    j["config"] = std::move(list);
}
inline void from_json(const nlohmann::json& j, Story_task_prop& m) {
    ModelJson::RequireObject(j);
    auto it = j.find("config");
    if (it == j.end() || it->is_null()) return;
    std::vector<std::optional<ConfigItem>> list;
    for (const auto& item : it->get_ref<const nlohmann::json::array_t&>())
        list.push_back(item.is_null() ? std::nullopt : std::optional<ConfigItem>(item.get<ConfigItem>()));
    m.config = std::move(list);
}

}  // namespace DrelkGame

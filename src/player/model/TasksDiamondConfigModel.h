#pragma once
// The server's configuration groups of the task screens, in the small form the player state needs
// until the home page code reads them: `story_task_prop` and `back_gift` are typed; the other
// groups are carried as received so nothing is lost on a save.
#include <nlohmann/json.hpp>
#include <optional>

#include "player/model/ComeBackGift.h"
#include "player/model/Story_task_prop.h"
#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct TasksDiamondConfigModel {
    nlohmann::json story_gift;                       // design name
    nlohmann::json coin_task;                        // design name
    std::optional<Story_task_prop> story_task_prop;  // design name
    std::optional<ComeBackGift> back_gift;           // design name
    nlohmann::json special_gift;                     // design name
    nlohmann::json sign_in;                          // design name
    bool operator==(const TasksDiamondConfigModel&) const = default;
};

inline void to_json(nlohmann::json& j, const TasksDiamondConfigModel& m) {
    j = nlohmann::json{{"story_gift", m.story_gift},
                       {"coin_task", m.coin_task},
                       {"special_gift", m.special_gift},
                       {"sign_in", m.sign_in}};
    j["back_gift"] = m.back_gift ? nlohmann::json(*m.back_gift) : nlohmann::json();
    j["story_task_prop"] = m.story_task_prop ? nlohmann::json(*m.story_task_prop) : nlohmann::json();
}
inline void from_json(const nlohmann::json& j, TasksDiamondConfigModel& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "story_gift", m.story_gift);
    ModelJson::Read(j, "coin_task", m.coin_task);
    if (auto back = j.find("back_gift"); back != j.end() && !back->is_null())
        m.back_gift = back->get<ComeBackGift>();
    ModelJson::Read(j, "special_gift", m.special_gift);
    ModelJson::Read(j, "sign_in", m.sign_in);
    auto it = j.find("story_task_prop");
    if (it != j.end() && !it->is_null()) m.story_task_prop = it->get<Story_task_prop>();
}

}  // namespace DrelkGame

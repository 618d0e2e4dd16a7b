/*
 * Holds a group's tasks with its toasts and maps them to JSON, each row going through
 * DressUpRowModel's own conversion.
 */
#pragma once
// One task group of a chapter's dress-up configuration.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "player/model/DressUpRowModel.h"
#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct DressUpChapterSectionModel {
    // Read and saved as it stands; nothing here compares it with the size of list, so the two can
    // differ.
    int32_t num = 0;
    std::vector<DressUpRowModel> list;
    std::vector<std::string> sectionToast;
    bool operator==(const DressUpChapterSectionModel&) const = default;
};

inline void to_json(nlohmann::json& j, const DressUpChapterSectionModel& m) {
    j = nlohmann::json{{"num", m.num}, {"list", m.list}, {"sectionToast", m.sectionToast}};
}
inline void from_json(const nlohmann::json& j, DressUpChapterSectionModel& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "num", m.num);
    ModelJson::Read(j, "list", m.list);
    ModelJson::Read(j, "sectionToast", m.sectionToast);
}

}  // namespace DrelkGame

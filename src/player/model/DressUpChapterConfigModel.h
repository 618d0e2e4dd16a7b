#pragma once
// A chapter's dress-up configuration, read from the chapter's task data file (JSON, described in
// data/tables/TaskData/README.md): its task groups, the character dressed in it, the skins it
// starts with and how it ends.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "player/model/DressUpChapterSectionModel.h"
#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct DressUpChapterConfigModel {
    int32_t sectionId = 0;
    std::vector<DressUpChapterSectionModel> sections;
    std::string taskTitleText;
    std::string taskTitleLocalId;
    std::string homePageBg;
    // Id of the chapter's DRCharacters row.
    int32_t characterID = 0;
    bool resetSkinsData = false;
    std::vector<int32_t> extraSkins;
    std::vector<int32_t> defaultSkin;
    int32_t inFaceSkin = 0;
    bool hasChapterFinishScene = false;
    bool isToBeContinue = false;
    // Make-up (dress-up) type number, as text, to the chapter whose end-of-chapter character
    // record supplies that skin.
    std::map<std::string, int32_t> MakeUpUnderTakeType;  // design name
    std::map<std::string, int32_t> DressUnderTakeType;   // design name
    bool operator==(const DressUpChapterConfigModel&) const = default;
};

inline void to_json(nlohmann::json& j, const DressUpChapterConfigModel& m) {
    j = nlohmann::json{{"sectionId", m.sectionId},
                       {"sections", m.sections},
                       {"taskTitleText", m.taskTitleText},
                       {"taskTitleLocalId", m.taskTitleLocalId},
                       {"homePageBg", m.homePageBg},
                       {"characterID", m.characterID},
                       {"resetSkinsData", m.resetSkinsData},
                       {"extraSkins", m.extraSkins},
                       {"defaultSkin", m.defaultSkin},
                       {"inFaceSkin", m.inFaceSkin},
                       {"hasChapterFinishScene", m.hasChapterFinishScene},
                       {"isToBeContinue", m.isToBeContinue},
                       {"MakeUpUnderTakeType", m.MakeUpUnderTakeType},
                       {"DressUnderTakeType", m.DressUnderTakeType}};
}

// A wrong-typed field throws nlohmann::json::type_error; absent fields keep their defaults.
inline void from_json(const nlohmann::json& j, DressUpChapterConfigModel& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "sectionId", m.sectionId);
    ModelJson::Read(j, "sections", m.sections);
    ModelJson::Read(j, "taskTitleText", m.taskTitleText);
    ModelJson::Read(j, "taskTitleLocalId", m.taskTitleLocalId);
    ModelJson::Read(j, "homePageBg", m.homePageBg);
    ModelJson::Read(j, "characterID", m.characterID);
    ModelJson::Read(j, "resetSkinsData", m.resetSkinsData);
    ModelJson::Read(j, "extraSkins", m.extraSkins);
    ModelJson::Read(j, "defaultSkin", m.defaultSkin);
    ModelJson::Read(j, "inFaceSkin", m.inFaceSkin);
    ModelJson::Read(j, "hasChapterFinishScene", m.hasChapterFinishScene);
    ModelJson::Read(j, "isToBeContinue", m.isToBeContinue);
    ModelJson::Read(j, "MakeUpUnderTakeType", m.MakeUpUnderTakeType);
    ModelJson::Read(j, "DressUnderTakeType", m.DressUnderTakeType);
}

}  // namespace DrelkGame

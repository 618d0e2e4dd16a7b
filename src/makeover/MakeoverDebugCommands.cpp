#include "makeover/MakeoverDebugCommands.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/anim/Skin.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/skin/MixAndMatchSkinSlots.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/wardrobe/WardrobeDebugCommands.h"
#include "player/tables/DRSkins.h"
#include "story/StoryLineManager.h"

namespace DrelkGame {

namespace {

std::string Look(MixAndMatchSkinBaseManager& c) {
    nlohmann::ordered_json slots = nlohmann::ordered_json::object();
    for (const auto& s : MixAndMatchSkinSlots::Loaded())
        if (!(c.*(s.slot)).empty()) slots[s.name] = c.*(s.slot);
    nlohmann::ordered_json attachments = nlohmann::ordered_json::array();
    if (c.characterSkin)
        for (const auto& a : c.characterSkin->attachments())
            if (a.attachment) attachments.push_back(a.attachment->image);
    return nlohmann::ordered_json{{"characterID", c.characterID}, {"slots", slots}, {"drawn", attachments}}
        .dump();
}

}  // namespace

bool MakeoverDebugCommands::Handle(const std::string& command, std::string& reply) {
    if (WardrobeDebugCommands::Handle(command, reply)) return true;
    const std::string prefix = "makeover ";
    if (command.rfind(prefix, 0) != 0) return false;
    const std::string rest = command.substr(prefix.size());
    MixAndMatchSkinBaseManager* shown = DressUpDataLoader::CurrentSkinManager();
    if (rest.rfind("chapter ", 0) == 0) {
        // The debug chapter switch: the chapter starts at its first group and its character shows.
        StoryLineManager::Instance().SwitchChapter(std::atoi(rest.c_str() + 8));
        DressUpManager::Instance().SwitchChapterOrTaskGroup(true, false);
        shown = DressUpDataLoader::SpawnCharacter();
        reply = shown ? Look(*shown) : "no character";
        return true;
    }
    if (rest.rfind("spawn ", 0) == 0) {
        shown = DressUpDataLoader::SpawnCharacter(std::atoi(rest.c_str() + 6));
        reply = shown ? Look(*shown) : "no character";
        return true;
    }
    if (!shown) {
        reply = "no character shown";
        return true;
    }
    if (rest.rfind("try ", 0) == 0) {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        const auto* skins = tables ? tables->GetDataTable<DRSkins>() : nullptr;
        const DRSkins* row = skins ? skins->GetDataRow(std::atoi(rest.c_str() + 4)) : nullptr;
        if (!row) {
            reply = "no such skin";
            return true;
        }
        shown->SingleChangeSkin(*row, nullptr, nullptr, {});
    } else if (rest == "confirm") {
        shown->ConfirmSkin(shown->characterID);
    } else if (rest != "look") {
        return false;
    }
    reply = Look(*shown);
    return true;
}

}  // namespace DrelkGame

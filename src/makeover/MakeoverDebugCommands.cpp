/*
 * Runs the makeover's text commands against the character now shown and answers with a short
 * message or a line of JSON. Handle lets the wardrobe commands go first, then strips the "makeover
 * " prefix and picks the branch. Commands that bring up a character or ask about particles are
 * dealt with before the check for a shown character, since they work without one; the rest need it
 * and end in Look, which describes the result.
 */
#include "makeover/MakeoverDebugCommands.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skin.h"
#include "engine/core/Transform.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/effects/ParticlesManager.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/skin/MixAndMatchSkinSlots.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/wardrobe/WardrobeDebugCommands.h"
#include "player/tables/DRSkins.h"
#include "story/StoryLineManager.h"

namespace DrelkGame {

namespace {

// Reads each slot through a pointer to member, so a slot added to MixAndMatchSkinSlots::Loaded
// appears here by itself. The ordered JSON type keeps the slots in that list's order. Without a
// characterSkin "drawn" is an empty array.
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
        // Comes after both switches, so that the character shown belongs to the new chapter.
        shown = DressUpDataLoader::SpawnCharacter();
        reply = shown ? Look(*shown) : "no character";
        return true;
    }
    if (rest.rfind("spawn ", 0) == 0) {
        shown = DressUpDataLoader::SpawnCharacter(std::atoi(rest.c_str() + 6));
        reply = shown ? Look(*shown) : "no character";
        return true;
    }
    if (rest == "particles") {
        // Where a task's particle aims and where the last one burst on landing.
        ParticlesManager* fx = ParticlesManager::Instance();
        if (!fx) {
            reply = "no effects";
            return true;
        }
        nlohmann::ordered_json r = nlohmann::ordered_json::object();
        Engine::Vector3 at;
        // Gives an [x, y] pair, or null when the button has no position to give; "landed" is left
        // out altogether while there is no landing particle system.
        r["taskBtn"] =
            fx->TaskBtnWorldPos(at) ? nlohmann::ordered_json{at.x, at.y} : nlohmann::ordered_json();
        if (fx->TaskBtnCompleteParticles) {
            const Engine::Vector3 burst = fx->TaskBtnCompleteParticles->transform()->position();
            r["landed"] = {burst.x, burst.y};
        }
        reply = r.dump();
        return true;
    }
    if (!shown) {
        reply = "no character shown";
        return true;
    }
    if (rest.rfind("try ", 0) == 0) {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        const auto* skins = tables ? tables->GetDataTable<DRSkins>() : nullptr;
        const std::string id = rest.substr(4);
        // Digits alone, and nine at most: 999999999 still fits a 32-bit int, while a tenth digit
        // could overflow, which atoi does not define. "12a", "-5" and an empty id all end as "no
        // such skin".
        const bool number =
            !id.empty() && id.size() <= 9 && id.find_first_not_of("0123456789") == std::string::npos;
        const DRSkins* row = number && skins ? skins->GetDataRow(std::atoi(id.c_str())) : nullptr;
        if (!row) {
            reply = "no such skin";
            return true;
        }
        // Checked before the trial, so a skin of another character leaves the look unchanged.
        if (!shown->SkinFitsCharacter(*row)) {
            reply = "not this character's skin";
            return true;
        }
        shown->SingleChangeSkin(*row, nullptr, nullptr, {});
    } else if (rest == "confirm") {
        shown->ConfirmSkin(shown->characterID);
    } else if (rest != "look") {
        return false;
    }
    // Shared by try, confirm and look: the reply shows the state after the command has acted.
    reply = Look(*shown);
    return true;
}

}  // namespace DrelkGame

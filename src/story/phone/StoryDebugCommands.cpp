/*
 * Answers the text commands "story" and "chapter N". The first reads the state of the running
 * StoryManager into JSON; the second checks that the chapter's row and story file can be used and
 * then asks the current scene switcher for the story scene. Every failed check ends in an error
 * reply before a scene change is asked for.
 */
#include "story/phone/StoryDebugCommands.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/constant/Constant.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "player/tables/DRStoryTaskDB.h"
#include "shell/transition/ISceneSwitcher.h"
#include "story/StoryLineManager.h"
#include "story/StoryManager.h"
#include "story/StoryPartUI.h"
#include "story/StoryPendantUI.h"
#include "story/StoryProgressContext.h"
#include "story/StorySceneUI.h"
#include "story/StoryTalkUI.h"

namespace DrelkGame {

namespace {

// The path value that marks a row without a story file. It is compared as text, so it has to match
// the table's spelling exactly.
const char* kNoStoryAsset = "-1.0";

// A talk without a foreground is "None". A prefab reports its own screenKind when it has one and
// otherwise "Prefab:" with the prefab's name, so that a screen without a kind can still be told
// apart.
std::string ScreenKind(const StoryTalk* talk) {
    if (!talk || !talk->foreground) return "None";
    const StoryForeground& f = *talk->foreground;
    using FT = StoryForeground::StoryForegroundType;
    switch (f.type) {
        case FT::Character:
            return "Character";
        case FT::CloseUp:
            return "CloseUp";
        case FT::Video:
            return "Video";
        case FT::Prefab:
            return f.screenKind.empty() ? "Prefab:" + f.prefab : f.screenKind;
    }
    return "None";
}

// The chapter whose story file plays (a replay plays another than the player's).
int32_t PlayingChapter(const std::string& source) {
    // Finds the row whose path is the end of the playing file's path, since the source may carry a
    // longer prefix than the table. For a source of 20 characters and a path of 8, the comparison
    // starts at 12; the size test comes first because the unsigned subtraction would wrap for a
    // longer path. The first matching row wins, and the player's own chapter is the answer when no
    // row matches.
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* rows = tables ? tables->GetDataTable<DRStoryTaskDB>() : nullptr;
    if (rows)
        for (const DRStoryTaskDB* row : rows->GetAllDataRows()) {
            const std::string& path = row->StoryAssetsPath();
            if (path != kNoStoryAsset && source.size() >= path.size() &&
                source.compare(source.size() - path.size(), path.size(), path) == 0)
                return row->Id();
        }
    return StoryProgressContext::ChapterId;
}

std::string Story() {
    StoryManager* manager = StoryManager::Instance();
    nlohmann::ordered_json j;
    // With no story running the object holds only "playing": false, so a reader has to test that
    // key before the others.
    if (!manager || !manager->storyPart) {
        j["playing"] = false;
        return j.dump();
    }
    j["playing"] = true;
    j["chapter"] = PlayingChapter(manager->storyPart->source);
    j["file"] = manager->storyPart->source;
    j["scene"] = manager->CurrentScene ? manager->CurrentScene->objectId : "";
    j["talk"] = manager->CurrentTalk ? manager->CurrentTalk->objectId : "";
    j["screen"] = ScreenKind(manager->CurrentTalk);
    nlohmann::ordered_json pendants = nlohmann::ordered_json::array();
    StoryPartUI* part = manager->partUI();
    // Each level of the story's UI can be absent, and then the list of pendants stays empty.
    // Pendants already on their way out are not counted as live.
    StoryTalkUI* talk = part && part->scene() ? part->scene()->talk() : nullptr;
    if (talk)
        for (StoryPendantUI* p : talk->gameObject()->GetComponentsInChildren<StoryPendantUI>(false))
            if (!p->hiding()) pendants.push_back(p->gameObject()->name());
    j["pendants"] = pendants;
    return j.dump();
}

}  // namespace

bool StoryDebugCommands::Handle(const std::string& command, std::string& reply) {
    if (command == "story") {
        reply = Story();
        return true;
    }
    if (command.rfind("chapter ", 0) != 0) return false;
    // Skips the 8 characters of "chapter ". Text that is not a number gives 0, which goes through
    // the same checks as any other chapter.
    const int chapter = std::atoi(command.c_str() + 8);
    const DRStoryTaskDB* part = StoryLineManager::GetStoryPart(chapter);
    auto* resources = Framework::Components::Get<Framework::ResourceComponent>();
    // The row is tested before its path is read, and the resource component before it is asked.
    // Only a definite NotExist refuses the file; any other result lets the chapter play.
    if (!part || part->StoryAssetsPath().empty() || part->StoryAssetsPath() == kNoStoryAsset || !resources ||
        resources->HasAsset(AssetUtility::GetAsset(part->StoryAssetsPath())) ==
            Framework::HasAssetResult::NotExist) {
        reply = "error: chapter " + std::to_string(chapter) + " has no story file";
        return true;
    }
    ISceneSwitcher* switcher = ISceneSwitcher::Current();
    if (!switcher) {
        reply = "error: no procedure can change scenes now";
        return true;
    }
    switcher->SwitchScene(Constant::Config::StoryScene, true, false, false, Constant::Config::DressUpScene,
                          chapter);
    reply = "playing chapter " + std::to_string(chapter);
    return true;
}

}  // namespace DrelkGame

#pragma once
// Chapter data of the dress-up side. For now only the chapter task data lookup; the character
// spawning and task lists arrive with the dress-up tasks.
#include <cstdint>

#include "engine/log/Log.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/resource/AssetKind.h"
#include "framework/resource/ResourceComponent.h"
#include "story/StoryLineManager.h"

namespace DrelkGame {

class DressUpDataLoader {
public:
    // The chapter's task data as a text asset, or null. A chapter id below 1 means the player's
    // current chapter, which is 0 until the player state tracks chapters here.
    static Framework::AssetHandle LoadChapterTaskData(const Framework::LoadAssetCallbacks* /*callbacks*/,
                                                      int32_t chapterID) {
        int32_t id = chapterID < 1 ? CurrentChapterId() : chapterID;
        const DRStoryTaskDB* part = StoryLineManager::GetStoryPart(id);
        if (!part) {
            Engine::Log::Error("LoadTaskData-part=null");
            return nullptr;
        }
        std::string assetName = AssetUtility::GetAsset("DataTables/" + part->ChapterFilePath());
        auto* resources = Framework::Components::Get<Framework::ResourceComponent>();
        if (!resources || !Framework::AssetExists(resources->HasAsset(assetName))) {
            Engine::Log::Error("LoadTaskData-result=NotExist");
            return nullptr;
        }
        return resources->LoadAssetSync(assetName, Framework::AssetKind::Text);
    }

private:
    static int32_t CurrentChapterId() { return 0; }
};

}  // namespace DrelkGame

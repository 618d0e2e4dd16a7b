#pragma once
// Chapter data of the dress-up side. For now only the chapter task data lookup; the character
// spawning and task lists arrive with the dress-up tasks.
#include <cstdint>

#include "engine/log/Log.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/resource/AssetKind.h"
#include "framework/resource/ResourceComponent.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "story/StoryLineManager.h"

namespace DrelkGame {

class DressUpDataLoader {
  public:
    // The chapter's task data as a text asset, or null. A chapter id below 1 means the player's
    // current chapter (0 before the proxies exist).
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
    static int32_t CurrentChapterId() {
        auto user = ProxyManager::userProxy();
        return user ? user->Model().ChapterID : 0;
    }
};

}  // namespace DrelkGame

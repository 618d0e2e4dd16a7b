#pragma once
// Chapter data of the dress-up side: the chapter task data lookup, the task list config and the
// home scene's character. The task lists themselves arrive with the dress-up tasks.
#include <cstdint>

#include "engine/core/Object.h"
#include "foundations/pool/PoolPrefabBase.h"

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

    // Once per run: the task list config ("TaskData/TaskListConfig.json", else
    // "TaskDataBase/TaskListConfig.json"); a missing or unreadable one keeps index 0 (logged).
    static void LoadTaskListConfig();
    static int32_t LastFileIndex() { return s_LastFileIndex; }

    // Shows the current chapter's character from the template pool (6001 when its row names no
    // template), makes it the player's current character and places it by the row's scene type.
    // None (logged) when the chapter, its row or its template is missing.
    static PoolPrefabBase* SpawnCharacter();
    // The character last spawned, while it lives.
    static PoolPrefabBase* CurrentCharacter() { return s_CurrentCharacter.get(); }
    static void ResetState();

  private:
    static inline bool s_TaskListConfigLoaded = false;
    static inline int32_t s_LastFileIndex = 0;
    static inline Engine::Ref<PoolPrefabBase> s_CurrentCharacter;

    static int32_t CurrentChapterId() {
        auto user = ProxyManager::userProxy();
        return user ? user->Model().ChapterID : 0;
    }
};

}  // namespace DrelkGame

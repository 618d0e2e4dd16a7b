#pragma once
// The makeover's data files and the chapter's character. The task list config
// ("DataTables/TaskData/TaskListConfig.json", else "DataTables/TaskDataBase/...") and one chapter
// task data file per chapter, at "DataTables/" + the ChapterFilePath of the chapter's StoryTaskDB
// row (format in data/tables/TaskData/README.md). Paths from the tables that are absolute or climb
// out with ".." are refused (logged) as missing files. Static members only; main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/resource/ResourceTypes.h"
#include "player/model/DressUpChapterConfigModel.h"

namespace DrelkGame {

class DRTasks;
class MixAndMatchSkinBaseManager;
class PoolPrefabBase;

class DressUpDataLoader {
  public:
    // Once the config is read, its LastFileIndex (7 when the read failed); 0 before.
    static int32_t LastFileIndex() { return lastFileIndex; }
    static inline int32_t lastFileIndex = 0;

    // Reads the task list config; nothing once an index above 0 is known.
    static void LoadTaskListConfig();
    // The chapter's task data as a text asset, or null (logged). Below 1: the player's chapter.
    static Framework::AssetHandle LoadChapterTaskData(const Framework::LoadAssetCallbacks* callbacks,
                                                      int32_t chapterID);
    // The task data of the story line's previous part, or null (no log for a missing file).
    static Framework::AssetHandle LoadPreviousChapterTaskData();
    // The parsed task data; null when it is missing, not JSON or of the wrong shape (the file's
    // path logged), so a broken file counts as a missing one.
    static std::shared_ptr<DressUpChapterConfigModel> LoadChapterConfig(int32_t chapterID);
    static std::shared_ptr<DressUpChapterConfigModel> LoadPreviousChapterConfig();
    static std::shared_ptr<DressUpChapterConfigModel> ParseChapterConfig(std::string_view text,
                                                                         const std::string& path);
    // The Characters id a chapter's task data dresses; 0 when the chapter or its file is not there
    // (nothing logged). Read once per chapter.
    static int32_t ChapterCharacterId(int32_t chapterID);

    // The current chapter's character: made the player's current character, then spawned.
    static MixAndMatchSkinBaseManager* SpawnCharacter();
    // The character of a Characters row; the player's current character is left as it is.
    static MixAndMatchSkinBaseManager* SpawnCharacter(int32_t id);
    // The composer of the character spawned last, while it lives.
    static MixAndMatchSkinBaseManager* CurrentSkinManager() { return s_CurrentSkinManager.get(); }
    // The same as its pooled object.
    static PoolPrefabBase* CurrentCharacter();
    static int32_t GetTaskIapLockId(const DRTasks& task);

    // A path read from a table that stays inside the data folder; false (logged with the column)
    // for an absolute path or one with "..".
    static bool IsSafeTablePath(const std::string& path, const char* column);

    static void ResetState();

  private:
    static inline std::map<int32_t, int32_t> s_ChapterCharacters;
    static Framework::AssetHandle LoadTaskDataFile(const std::string& chapterFilePath, bool logMissing);
    static MixAndMatchSkinBaseManager* Spawn(int32_t characterId);

    static inline Engine::Ref<MixAndMatchSkinBaseManager> s_CurrentSkinManager;
};

}  // namespace DrelkGame

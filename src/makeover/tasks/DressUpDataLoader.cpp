/*
 * Turns a chapter id into its task data and brings the chapter's character on stage. The story
 * part names a file, whose path is checked before the text is loaded, measured and parsed; a
 * failure on the way gives null. Spawning goes from a character row to a pooled template with a
 * skin composer, which is then remembered as the current one. The chapter owners and the last file
 * index are kept until ResetState.
 */
#include "makeover/tasks/DressUpDataLoader.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/text/JsonBounds.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/resource/AssetPathRules.h"
#include "framework/resource/ResourceComponent.h"
#include "makeover/PrefabPoolManager.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpManager.h"
#include "player/model/DressUpTaskListConfig.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRStoryTaskDB.h"
#include "player/tables/DRTasks.h"
#include "shell/proxy/ProxyManager.h"
#include "story/StoryLineManager.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

Framework::ResourceComponent* Resources() {
    return Framework::Components::Get<Framework::ResourceComponent>();
}

// Without a resource component nothing exists, so a true result also proves that Resources() is
// not null.
bool Exists(const std::string& assetName) {
    auto* resources = Resources();
    return resources && Framework::AssetExists(resources->HasAsset(assetName));
}

}  // namespace

bool DressUpDataLoader::IsSafeTablePath(const std::string& path, const char* column) {
    std::string why;
    if (Framework::IsSafeRelativePath(path, &why)) return true;
    Log::Error(Str("DressUpDataLoader: the ", column, " '", path, "' is refused (", why, ")"));
    return false;
}

void DressUpDataLoader::LoadTaskListConfig() {
    // Zero means not read yet. ResetState sets it back, which allows another read.
    if (lastFileIndex > 0) return;
    std::string name = AssetUtility::GetAsset("DataTables/TaskData/TaskListConfig.json");
    // The second name is not tested; if it is missing too, the load below is what reports it.
    if (!Exists(name)) name = AssetUtility::GetAsset("DataTables/TaskDataBase/TaskListConfig.json");
    // Stays 7 when the read fails, so a broken file is not read again in this run.
    lastFileIndex = 7;
    auto* resources = Resources();
    Framework::AssetHandle text =
        resources ? resources->LoadAssetSync(name, Framework::AssetKind::Text) : nullptr;
    if (!text) {
        Log::Error(Str("LoadTaskListConfig: '", name, "' does not load"));
        return;
    }
    try {
        // Parsing and conversion finish before the assignment, so an exception leaves the 7 in
        // place.
        lastFileIndex = nlohmann::json::parse(text->Text()).get<DressUpTaskListConfig>().LastFileIndex;
    } catch (const std::exception& e) {
        Log::Error(Str("LoadTaskListConfig: '", name, "' does not read: ", e.what()));
    }
}

// The path comes from a table, so it is checked before it is joined to the data folder. logMissing
// silences only the missing file; a refused path is still logged.
Framework::AssetHandle DressUpDataLoader::LoadTaskDataFile(const std::string& chapterFilePath,
                                                           bool logMissing) {
    if (!IsSafeTablePath(chapterFilePath, "ChapterFilePath")) return nullptr;
    const std::string name = AssetUtility::GetAsset("DataTables/" + chapterFilePath);
    if (!Exists(name)) {
        if (logMissing) Log::Error("LoadTaskData-result=NotExist");
        return nullptr;
    }
    // Resources() needs no test here because Exists has just succeeded through it.
    return Resources()->LoadAssetSync(name, Framework::AssetKind::Text);
}

Framework::AssetHandle DressUpDataLoader::LoadChapterTaskData(
    const Framework::LoadAssetCallbacks* /*callbacks*/, int32_t chapterID) {
    int32_t id = chapterID;
    // An id below 1 asks for the user's current chapter.
    if (id < 1) {
        auto user = ProxyManager::userProxy();
        id = user ? user->Model().ChapterID : 0;
    }
    const DRStoryTaskDB* part = StoryLineManager::GetStoryPart(id);
    if (!part) {
        Log::Error("LoadTaskData-part=null");
        return nullptr;
    }
    return LoadTaskDataFile(part->ChapterFilePath(), true);
}

Framework::AssetHandle DressUpDataLoader::LoadPreviousChapterTaskData() {
    const DRStoryTaskDB* part = StoryLineManager::Instance().previousStoryPart;
    // Having no previous chapter is a normal case, so neither a missing part nor a missing file is
    // logged.
    return part ? LoadTaskDataFile(part->ChapterFilePath(), false) : nullptr;
}

std::shared_ptr<DressUpChapterConfigModel> DressUpDataLoader::ParseChapterConfig(std::string_view text,
                                                                                 const std::string& path) {
    // A task file is small and flat: a larger, deeper or out-of-range one is damaged, not a
    // chapter (an id of 1e15 would wrap into a negative id).
    static const JsonBounds kBounds{256 * 1024, 8, 20000, true};
    // Measured on the raw text, before the parser builds anything from it. An empty answer means
    // the text is within bounds.
    if (std::string why = kBounds.Check(text); !why.empty()) {
        Log::Error(
            Str("DressUpDataLoader: the chapter task data '", path, "' ", why, "; it counts as missing"));
        return nullptr;
    }
    try {
        nlohmann::json j = nlohmann::json::parse(text);
        auto config = std::make_shared<DressUpChapterConfigModel>(j.get<DressUpChapterConfigModel>());
        // A chapter is its tasks: without one (no groups, or only empty ones) it has nothing to
        // pay for and would end at the first look at its tasks.
        size_t tasks = 0;
        // Counts tasks, not groups: two empty groups give 0 and are refused, while an empty one
        // and one of three give 3 and pass.
        for (const auto& section : config->sections) tasks += section.list.size();
        if (tasks == 0) {
            Log::Error(Str("DressUpDataLoader: the chapter task data '", path,
                           "' has no tasks; it counts as missing"));
            return nullptr;
        }
        return config;
    } catch (const std::exception& e) {
        Log::Error(Str("DressUpDataLoader: the chapter task data '", path, "' does not read (", e.what(),
                       "); it counts as missing"));
        return nullptr;
    }
}

std::shared_ptr<DressUpChapterConfigModel> DressUpDataLoader::LoadChapterConfig(int32_t chapterID) {
    Framework::AssetHandle text = LoadChapterTaskData(nullptr, chapterID);
    return text ? ParseChapterConfig(text->Text(), text->Name()) : nullptr;
}

std::shared_ptr<DressUpChapterConfigModel> DressUpDataLoader::LoadPreviousChapterConfig() {
    Framework::AssetHandle text = LoadPreviousChapterTaskData();
    return text ? ParseChapterConfig(text->Text(), text->Name()) : nullptr;
}

// Tells whose chapter it is, or 0 when that cannot be found out, which SkinFitsCharacter takes as
// no objection.
int32_t DressUpDataLoader::ChapterCharacterId(int32_t chapterID) {
    if (auto it = s_ChapterCharacters.find(chapterID); it != s_ChapterCharacters.end()) return it->second;
    int32_t id = 0;
    if (const DRStoryTaskDB* part = chapterID > 0 ? StoryLineManager::GetStoryPart(chapterID) : nullptr)
        if (Framework::AssetHandle text = LoadTaskDataFile(part->ChapterFilePath(), false))
            if (auto config = ParseChapterConfig(text->Text(), text->Name())) id = config->characterID;
    // A failure is stored as 0 as well, so a chapter with a missing or damaged file is not read
    // again for each skin tried on.
    return s_ChapterCharacters[chapterID] = id;
}

MixAndMatchSkinBaseManager* DressUpDataLoader::SpawnCharacter() {
    const auto& config = DressUpManager::Instance().CurrentConfigModel;
    if (!config) {
        Log::Error("SpawnCharacter: the chapter has no task data; no character");
        return nullptr;
    }
    // The user is switched to the character before it is spawned. The overload that takes an id
    // spawns without switching.
    if (auto user = ProxyManager::userProxy()) user->SwitchCharacter(config->characterID);
    return Spawn(config->characterID);
}

MixAndMatchSkinBaseManager* DressUpDataLoader::SpawnCharacter(int32_t id) {
    return Spawn(id);
}

MixAndMatchSkinBaseManager* DressUpDataLoader::Spawn(int32_t characterId) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* characters = tables ? tables->GetDataTable<DRCharacters>() : nullptr;
    const DRCharacters* row = characters ? characters->GetDataRow(characterId) : nullptr;
    PrefabPoolManager* pool = PrefabPoolManager::Instance();
    if (!row || !pool) {
        Log::Error(Str("SpawnCharacter: no character row ", characterId, row ? " (no template pool)" : ""));
        return nullptr;
    }
    // A PrefabID below 1, such as 0, means the character has no template of its own and uses the
    // default one.
    const int32_t id = row->PrefabID() < 1 ? PrefabPoolManager::kDefaultCharacterId : row->PrefabID();
    PoolPrefabBase* spawned = pool->SpawnObj(id);
    // The cast of a null pointer is null, so one test covers a template that did not load and one
    // without a composer; spawned then tells them apart in the message.
    auto* composer = dynamic_cast<MixAndMatchSkinBaseManager*>(spawned);
    if (!composer) {
        Log::Error(Str("SpawnCharacter: the template of id ", id,
                       spawned ? " has no skin composer" : " does not load"));
        return nullptr;
    }
    Engine::Transform* t = composer->transform();
    // Scene type 2 stands at the world origin in full size, and type 0 takes its local place and
    // scale from the row. Any other type keeps the transform it was spawned with.
    if (row->SceneType() == 2) {
        t->SetPosition({0, 0, 0});
        t->SetLocalScale({1, 1, 1});
    } else if (row->SceneType() == 0) {
        t->SetLocalPosition(row->PrefabPos());
        t->SetLocalScale(row->PrefabScale());
    }
    // Set only on success, so a failed spawn leaves the previous character as the current one.
    s_CurrentSkinManager = composer;
    return composer;
}

PoolPrefabBase* DressUpDataLoader::CurrentCharacter() {
    return CurrentSkinManager();
}

int32_t DressUpDataLoader::GetTaskIapLockId(const DRTasks& task) {
    return task.IAPLockID();
}

// Forgets the stored chapter owners too, including the zeros kept for failed reads, so those
// chapters are looked up afresh.
void DressUpDataLoader::ResetState() {
    lastFileIndex = 0;
    s_ChapterCharacters.clear();
    s_CurrentSkinManager.reset();
}

}  // namespace DrelkGame

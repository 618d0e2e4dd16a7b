/*
 * Turns the player's current chapter into a character on screen: the chapter's task data gives a
 * characterID, the Characters table gives that id's row, and the pool gives an instance of the
 * row's template, which is then placed and remembered. Separately it reads the last file index
 * from the task list config. Both results sit in static fields shared by all callers until
 * ResetState clears them.
 */
#include "makeover/DressUpDataLoader.h"

#include <exception>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundations/pool/PrefabPoolManager.h"
#include "framework/datatable/DataTableComponent.h"
#include "makeover/DressUpChapterConfigModel.h"
#include "player/model/DressUpTaskListConfig.h"
#include "player/tables/DRCharacters.h"

namespace DrelkGame {

void DressUpDataLoader::LoadTaskListConfig() {
    if (s_TaskListConfigLoaded) return;
    // Set before the first check, so a failed attempt counts as well and is not repeated until
    // ResetState clears the flag.
    s_TaskListConfigLoaded = true;
    auto* resources = Framework::Components::Get<Framework::ResourceComponent>();
    if (!resources) return;
    for (const char* path :
         {"DataTables/TaskData/TaskListConfig.json", "DataTables/TaskDataBase/TaskListConfig.json"}) {
        std::string name = AssetUtility::GetAsset(path);
        if (!Framework::AssetExists(resources->HasAsset(name))) continue;
        Framework::AssetHandle text = resources->LoadAssetSync(name, Framework::AssetKind::Text);
        try {
            if (text)
                s_LastFileIndex =
                    nlohmann::json::parse(text->Text()).get<DressUpTaskListConfig>().LastFileIndex;
        } catch (const std::exception& e) {
            Engine::Log::Error(Engine::Str("LoadTaskListConfig: '", name, "' does not read: ", e.what()));
        }
        // Reached once a file exists, read or not: the second path stands in for a missing first
        // file, not for one that fails to parse.
        return;
    }
    Engine::Log::Error("LoadTaskListConfig: no task list config");
}

PoolPrefabBase* DressUpDataLoader::SpawnCharacter() {
    // A new player's chapter is still 0: the first chapter, as the preload takes it.
    int32_t chapter = CurrentChapterId();
    // Passing 0 on would make LoadChapterTaskData ask for the current chapter and get 0 again; so
    // 0 becomes 1 here, while 3 stays 3.
    Framework::AssetHandle text = LoadChapterTaskData(nullptr, chapter < 1 ? 1 : chapter);
    if (!text) return nullptr;
    std::shared_ptr<DressUpChapterConfigModel> model;
    // Malformed JSON and a failed conversion to the model both throw; the catch turns either into
    // a null result.
    try {
        model = std::make_shared<DressUpChapterConfigModel>(
            nlohmann::json::parse(text->Text()).get<DressUpChapterConfigModel>());
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("SpawnCharacter: the chapter task data does not read: ", e.what()));
        return nullptr;
    }
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* characters = tables ? tables->GetDataTable<DRCharacters>() : nullptr;
    const DRCharacters* row =
        model && characters
            ? characters->GetDataRow([&](const DRCharacters& r) { return r.Id() == model->characterID; })
            : nullptr;
    PrefabPoolManager* pool = PrefabPoolManager::Instance();
    if (!row || !pool) {
        Engine::Log::Error(Engine::Str("SpawnCharacter: no character row ", model ? model->characterID : 0));
        return nullptr;
    }
    // Without a user proxy the switch is skipped and the character is still shown.
    if (auto user = ProxyManager::userProxy()) user->SwitchCharacter(row->Id());
    int32_t id = row->PrefabID() < 1 ? PrefabPoolManager::kDefaultCharacterId : row->PrefabID();
    PoolPrefabBase* character = pool->SpawnObj(id);
    if (!character) {
        Engine::Log::Error(Engine::Str("SpawnCharacter: the template of id ", id, " does not load"));
        return nullptr;
    }
    Engine::Transform* t = character->transform();
    // Scene type 2 puts the character at its parent's origin in unit scale and 0 takes the row's
    // own position and scale; another type leaves the placement the spawn gave.
    if (row->SceneType() == 2) {
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalScale({1, 1, 1});
    } else if (row->SceneType() == 0) {
        t->SetLocalPosition(row->PrefabPos());
        t->SetLocalScale(row->PrefabScale());
    }
    // Stored last, so a spawn that failed above leaves the earlier reference in place.
    s_CurrentCharacter = character;
    return character;
}

// Drops the reference without despawning the character, and lets the next LoadTaskListConfig read
// the file again.
void DressUpDataLoader::ResetState() {
    s_TaskListConfigLoaded = false;
    s_LastFileIndex = 0;
    s_CurrentCharacter.reset();
}

}  // namespace DrelkGame

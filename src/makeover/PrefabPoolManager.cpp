/*
 * Hands out pooled objects in two ways. SpawnObj keeps one character and one machine, loaded from
 * the paths that Init collects, and swaps the object when another id is asked for; Spawn takes
 * copies from the pools that Init or CreatePool entered in Pools. Despawn serves both ways, and
 * the preload methods load a chapter's assets ahead of their use. Init has to run before SpawnObj
 * or PreloadCharacData can find a path.
 */
#include "makeover/PrefabPoolManager.h"

#include <exception>

#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "player/model/DressUpChapterConfigModel.h"
#include "player/tables/DRCharacters.h"
#include "story/StoryLineManager.h"

namespace DrelkGame {

namespace {

const Framework::DataTable<DRCharacters>* CharacterTable() {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    return tables ? tables->GetDataTable<DRCharacters>() : nullptr;
}

PoolPrefabBase* PoolComponentOf(Engine::GameObject* obj) {
    return obj ? obj->GetComponent<PoolPrefabBase>() : nullptr;
}

}  // namespace

void PrefabPoolManager::Awake() {
    s_Instance = this;
}

void PrefabPoolManager::AddCharacterPath(int32_t id, const std::string& path) {
    // A rejected path is not entered, so SpawnObj and PreloadCharacData later treat the id as one
    // without a template.
    if (!DressUpDataLoader::IsSafeTablePath(path, "PrefabPath")) return;
    // A row must not take over a machine's or an earlier row's template.
    if (!characterPathDic.emplace(id, path).second)
        Engine::Log::Warning(Engine::Str("PrefabPoolManager: id ", id, " has a template already (",
                                         characterPathDic[id], "); '", path, "' is ignored"));
}

void PrefabPoolManager::Init() {
    // The flag is set even when the Characters table is absent, and a later call adds nothing; the
    // table must therefore be loaded before the first Init.
    if (m_IsInitPrefabPool) return;
    m_IsInitPrefabPool = true;

    // The machines go in first because the first entry for an id wins: a character row with the
    // same id is then the one ignored.
    AddCharacterPath(kDryMachineId, kDryMachinePath);
    AddCharacterPath(kMaleDryMachineId, kMaleDryMachinePath);
    if (const auto* characters = CharacterTable()) {
        for (const DRCharacters& row : *characters) AddCharacterPath(row.PrefabID(), row.PrefabPath());
    } else {
        Engine::Log::Error(
            "PrefabPoolManager: the Characters table is not loaded; only the machines have templates");
    }

    // The three lists are parallel, with index i describing one pool. The loop ends at the shorter
    // of keys and values: three keys with two values set up pools 0 and 1. A missing info entry
    // becomes an empty text.
    for (size_t i = 0; i < PoolKeys.size() && i < PoolValues.size(); ++i) {
        int32_t key = PoolKeys[i];
        auto pool = PoolValues[i];
        // For a repeated key the first pool that initialized stays; replacing it would cut its
        // copies off from the pool that Despawn looks up.
        if (Pools.count(key) || !pool) continue;
        PoolInfoDictionary[key] = i < PoolInfo.size() ? PoolInfo[i] : std::string();
        if (pool->Initialize(transform(), this, false)) Pools[key] = pool;
    }
}

// Characters and machines have separate slots, so spawning a dryer leaves the character standing,
// while a second character replaces the first.
PoolPrefabBase* PrefabPoolManager::SpawnObj(int32_t assetId) {
    bool machine = IsMachine(assetId);
    // References to the members themselves, so the code below updates the chosen slot without
    // asking again which one it is.
    int32_t& slotId = machine ? nowMachineId : nowAssetId;
    Engine::Ref<Engine::GameObject>& slotObj = machine ? nowMachineObj : nowAssetObj;

    // The same id with its object still alive needs no load: the object is shown again and OnSpawn
    // restarts it.
    if (slotId == assetId && slotObj) {
        slotObj->SetActive(true);
        PoolPrefabBase* kept = PoolComponentOf(slotObj.get());
        if (kept) kept->OnSpawn(this);
        return kept;
    }
    // Recorded before the load. If the load fails, the id matches next time but slotObj is empty,
    // so the same request tries to load again.
    slotId = assetId;
    if (slotObj) Engine::Object::DestroyImmediate(slotObj.get());
    slotObj.reset();

    auto path = characterPathDic.find(assetId);
    if (path == characterPathDic.end()) return nullptr;
    auto tpl = AssetUtility::LoadGameobjecSync(path->second);
    if (!tpl) return nullptr;
    Engine::GameObject* obj = Engine::Instantiate(tpl);
    if (!obj) return nullptr;
    slotObj = obj;
    obj->transform()->SetParent(transform(), true);
    obj->SetActive(true);
    PoolPrefabBase* spawned = PoolComponentOf(obj);
    if (!spawned) {
        Engine::Log::Error(Engine::Str("PrefabPoolManager: the template of id ", assetId, " (", path->second,
                                       ") has no pooled component"));
        return nullptr;
    }
    // Called once the object is parented and active, so OnSpawn can rely on both.
    spawned->OnSpawn(this);
    return spawned;
}

// A pooled copy goes back to the pool of its AssetId. The slot object is merely hidden and its id
// kept, so the next SpawnObj with that id reuses it. DryMachine comes here when its animation
// ends.
void PrefabPoolManager::Despawn(PoolPrefabBase* inst) {
    if (!(inst && inst->IsAlive())) return;
    int32_t id = inst->AssetId;
    if (auto it = Pools.find(id); it != Pools.end()) it->second->Delete(inst, this, transform());
    Engine::Ref<Engine::GameObject>& slotObj = IsMachine(id) ? nowMachineObj : nowAssetObj;
    if (!slotObj) return;
    slotObj->SetActive(false);
    if (PoolPrefabBase* kept = PoolComponentOf(slotObj.get())) kept->OnDeSpawn(this);
}

// Follows the chapter's task data to a character row and on to a template path, then leaves the
// load and its answer to the asset loader. A PrefabID of 0 or less falls back to
// kDefaultCharacterId, which must have a path as well.
void PrefabPoolManager::PreloadCharacData(int32_t ChapterID, const Framework::LoadAssetCallbacks* callbacks) {
    // Every request answers: a caller waiting for the character must hear when none will come.
    auto fail = [&](const std::string& why) {
        if (callbacks && callbacks->failure)
            callbacks->failure(Engine::Str("chapter ", ChapterID, " character"),
                               Framework::LoadResourceStatus::NotExist, why, std::any());
    };
    // A broken chapter file counts as a missing one (the loader logs its path).
    std::shared_ptr<DressUpChapterConfigModel> model = DressUpDataLoader::LoadChapterConfig(ChapterID);
    if (!model) return fail("no usable task data");
    const auto* characters = CharacterTable();
    const DRCharacters* row =
        characters
            ? characters->GetDataRow([&](const DRCharacters& r) { return r.Id() == model->characterID; })
            : nullptr;
    if (!row) return fail(Engine::Str("no character row ", model->characterID));
    int32_t id = row->PrefabID() < 1 ? kDefaultCharacterId : row->PrefabID();
    auto path = characterPathDic.find(id);
    if (path == characterPathDic.end()) return fail(Engine::Str("no template path for id ", id));
    AssetUtility::LoadGameObjectAsync(path->second, callbacks);
}

// The callback hears nothing when the story part, a usable path or the resource component is
// missing, so a caller must not wait on it alone.
void PrefabPoolManager::PreloadStoryPartAsset(int32_t ChapterID,
                                              const Framework::LoadAssetCallbacks& callback) {
    const DRStoryTaskDB* part = StoryLineManager::GetStoryPart(ChapterID);
    if (!part || !DressUpDataLoader::IsSafeTablePath(part->StoryAssetsPath(), "StoryAssetsPath")) return;
    auto* resources = Framework::Components::Get<Framework::ResourceComponent>();
    if (!resources) {
        Engine::Log::Error("PreloadStoryPartAsset: no resource component");
        return;
    }
    resources->LoadAsset(AssetUtility::GetAsset(part->StoryAssetsPath()), callback);
}

// An id without a pool and a pool that throws both give null, so callers have a single failure to
// check.
PoolPrefabBase* PrefabPoolManager::Spawn(int32_t assetId) {
    auto it = Pools.find(assetId);
    if (it == Pools.end()) return nullptr;
    try {
        // A copy made on demand goes one level above the manager, not under it.
        return it->second->New(this, transform()->parent());
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("PrefabPoolManager: pool ", assetId, " gave nothing: ", e.what()));
        return nullptr;
    }
}

// Returns whether ppb got a new AssetId, not whether a pool was made. With id 7 taken and
// HashKeyIndex at 10, the loop tries 11, then 12 if 11 is taken too, and the caller must use the
// new id from then on.
bool PrefabPoolManager::CreatePool(PoolPrefabBase* ppb, int32_t poolSize, bool keepAsPrefabSource) {
    if (!(ppb && ppb->IsAlive())) return false;
    bool changed = false;
    while (Pools.count(ppb->AssetId)) {
        ++HashKeyIndex;
        ppb->AssetId = HashKeyIndex;
        changed = true;
    }
    auto pool = std::make_shared<PrefabPool>();
    if (!pool->Initialize(ppb, poolSize, transform(), this, keepAsPrefabSource)) return changed;
    // The map and the three lists grow together, which keeps the lists' indexes matched as Init
    // expects.
    Pools[ppb->AssetId] = pool;
    PoolKeys.push_back(ppb->AssetId);
    PoolValues.push_back(pool);
    PoolInfo.push_back(ppb->gameObject()->name());
    return changed;
}

// Counts what the listed pools hold; the character and machine that SpawnObj keeps are not part of
// it.
int32_t PrefabPoolManager::GetTotalCount() const {
    int32_t total = 0;
    for (const auto& pool : PoolValues)
        if (pool) total += pool->TotalCount();
    return total;
}

// The pools stay registered and can be spawned from afterwards, unlike after Clear.
void PrefabPoolManager::Purge() {
    for (const auto& pool : PoolValues)
        if (pool) pool->Purge();
}

// Forgets the pools but leaves the template paths, the two slots and the Init flag, so SpawnObj
// goes on working while Spawn finds nothing until CreatePool adds a pool.
void PrefabPoolManager::Clear() {
    Pools.clear();
    PoolKeys.clear();
    PoolInfo.clear();
    PoolValues.clear();
}

}  // namespace DrelkGame

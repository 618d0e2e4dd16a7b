#pragma once
// Keeps the makeover scenes' large objects alive between uses: one character object and one
// hair-dryer machine object (ids 6010 and 6011), each shown and hidden rather than rebuilt while
// its id stays the same, and loads a chapter's character template ahead of need. It can also hold
// pools of pre-made copies (PrefabPool) set up in PoolKeys / PoolValues / PoolInfo before Init.
//
// Character ids are the PrefabID of the DRCharacters rows; their templates are the rows' short
// paths (AssetUtility::LoadGameobjecSync). Every change of parent keeps world placement.
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "foundations/pool/PoolPrefabBase.h"
#include "foundations/pool/PrefabPool.h"
#include "framework/resource/ResourceTypes.h"

namespace DrelkGame {

class PrefabPoolManager : public Engine::MonoBehaviour {
  public:
    static constexpr int32_t kDryMachineId = 6010;
    static constexpr int32_t kMaleDryMachineId = 6011;
    static constexpr int32_t kDefaultCharacterId = 6001;
    static constexpr const char* kDryMachinePath = "DressUp/Emma/Common/DryMachine#6010";
    static constexpr const char* kMaleDryMachinePath = "DressUp/Freddie/Common/MaleDryMachine#6011";

    // The manager, set when it wakes; null when none is alive.
    static PrefabPoolManager* Instance() { return s_Instance.get(); }

    std::map<int32_t, std::string> characterPathDic;       // design name
    std::vector<int32_t> PoolKeys;                         // design name
    std::vector<std::shared_ptr<PrefabPool>> PoolValues;   // design name
    std::vector<std::string> PoolInfo;                     // design name
    std::map<int32_t, std::string> PoolInfoDictionary;     // design name
    std::map<int32_t, std::shared_ptr<PrefabPool>> Pools;  // design name
    // The last key CreatePool made up.
    static inline int32_t HashKeyIndex = std::numeric_limits<int32_t>::min();

    // design names
    int32_t nowAssetId = 0;
    Engine::Ref<Engine::GameObject> nowAssetObj;
    int32_t nowMachineId = 0;
    Engine::Ref<Engine::GameObject> nowMachineObj;

    void Awake() override;

    // Once: the machine paths, then every character row's PrefabID -> PrefabPath in table order,
    // then the configured pools.
    void Init();
    bool IsInit() const { return m_IsInitPrefabPool; }
    // Shows the kept object of that id (machine slot for 6010 and 6011, character slot otherwise),
    // making it when the slot holds another id or nothing. None when the id has no path or its
    // template does not load.
    PoolPrefabBase* SpawnObj(int32_t assetId);
    // Back to its pool when it has one; then hides the kept object of its kind.
    void Despawn(PoolPrefabBase* inst);
    // Starts the background load of the template of a chapter's character (the player's chapter
    // when below 1); nothing is made. A missing or unreadable chapter file, row, path or template
    // loads nothing and answers through the failure callback.
    void PreloadCharacData(int32_t ChapterID, const Framework::LoadAssetCallbacks* callbacks);
    // Loads the story part asset of a chapter at the default priority with `callback`.
    void PreloadStoryPartAsset(int32_t ChapterID, const Framework::LoadAssetCallbacks& callback);
    // A copy from the pool of that key; none without such a pool or when the pool cannot give one
    // (logged).
    PoolPrefabBase* Spawn(int32_t assetId);
    bool IsInPool(int32_t assetId) const { return Pools.count(assetId) != 0; }
    // Adds a pool at run time under the template's AssetId, making up a key when that one is
    // taken. True when the template's AssetId was changed.
    bool CreatePool(PoolPrefabBase* ppb, int32_t poolSize, bool keepAsPrefabSource);
    int32_t GetTotalCount() const;
    void Purge();
    // Forgets the pools (their copies stay); the descriptions and the character paths remain.
    void Clear();

  private:
    static bool IsMachine(int32_t id) { return id == kDryMachineId || id == kMaleDryMachineId; }
    void AddCharacterPath(int32_t id, const std::string& path);

    bool m_IsInitPrefabPool = false;
    static inline Engine::Ref<PrefabPoolManager> s_Instance;
};

}  // namespace DrelkGame

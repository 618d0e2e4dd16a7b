#pragma once
// Loads the game's assets by name from the read-only data folder and, in the updatable modes, from
// the read-write folder, with language variants, a shared cache and reference counts.
//
// Names: a project path is first turned into a data-relative path by the path rules (see
// AssetPathRules); the result must be a safe relative path (no "..", no absolute path, no
// backslash), otherwise the load is refused with a log line and fails as not existing.
// Lookup order for the relative path P with the current variant V ("en-us"): V/P, then P; for
// each, the read-write copy first when it is served, then the read-only copy.
//
// Read-write files are served only in the updatable modes, only after InitResources, and only
// when the version list names them and their length and digest match it.
//
// Loads: LoadAssetSync answers at once. LoadAsset answers on a later frame (never inside the
// call): Update starts the loads asked for before the current frame, highest priority first, then
// in the order asked, at most MaxLoadsPerFrame a frame, and answers them in that order. Reading
// and decoding of texts, pictures, templates, scenes and sounds run on worker threads, so a load
// may answer a few frames later in the window; on a manual clock Update waits for them, so the
// answer comes in the frame the load started. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/resource/AssetPathRules.h"
#include "framework/resource/ResourceTypes.h"
#include "framework/resource/VersionList.h"

namespace Engine {
class SpriteAtlas;
}

namespace Framework {

class ResourceManager {
  public:
    static constexpr const char* kDefaultVersionListName = "version.json";
    static constexpr const char* kReadWriteFolderName = "res";

    ResourceManager();
    ~ResourceManager();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Unset folders follow the application: the read-only folder is Application::dataPath(), the
    // read-write one <persistentDataPath>/res.
    std::string ReadOnlyPath() const;
    void SetReadOnlyPath(std::string path) { m_ReadOnlyPath = std::move(path); }
    std::string ReadWritePath() const;
    void SetReadWritePath(std::string path) { m_ReadWritePath = std::move(path); }

    ResourceMode Mode() const { return m_Mode; }
    // Changing the mode forgets the served read-write files (InitResources again).
    void SetMode(ResourceMode mode);
    bool IsUpdatableMode() const {
        return m_Mode == ResourceMode::Updatable || m_Mode == ResourceMode::UpdatableWhilePlaying;
    }
    const std::string& CurrentVariant() const { return m_Variant; }
    // A folder name ("zh-cn") or empty for none; a name that is not a safe folder name is refused.
    bool SetCurrentVariant(const std::string& variant);
    AssetPathRules& PathRules() { return m_Rules; }
    const AssetPathRules& PathRules() const { return m_Rules; }
    const std::string& VersionListName() const { return m_VersionListName; }
    void SetVersionListName(std::string name) {
        m_VersionListName = std::move(name);
        m_ShippedLoaded = false;
    }

    // Ready to load: at once in the package mode, after InitResources in the updatable ones.
    bool IsReady() const { return !IsUpdatableMode() || m_Initialised; }

    // Says, per listed file, whether the shipped read-only copy is to be used instead.
    using UseShippedCopy = std::function<bool(const std::string& fileName)>;
    // Reads the version list (empty path: <read-write>/<VersionListName>; "file://" allowed) and
    // serves each listed read-write file that checks out and that `useShipped` does not send to the
    // shipped copy; mismatches are logged and fall back to the shipped copy. Always leaves the
    // manager ready; false (with `error`) when the list was missing or unusable, in which case
    // nothing is served from the read-write folder.
    bool InitResources(const std::string& versionListPath = {}, const UseShippedCopy& useShipped = {},
                       std::string* error = nullptr);
    // Serves one more checked read-write file (a download finished while playing).
    bool AddReadWriteFile(const VersionFile& file, std::string* why = nullptr);
    std::vector<std::string> ServedReadWriteFiles() const { return {m_Served.begin(), m_Served.end()}; }
    const VersionList* ReadWriteVersionList() const { return m_ReadWriteList ? &*m_ReadWriteList : nullptr; }
    // The shipped list (<read-only>/<VersionListName>), loaded on first use; null when there is none.
    const VersionList* ShippedVersionList() const;
    // The list's own version for its own file name, a listed file's version otherwise; -1 when none.
    int ShippedVersion(const std::string& fileName) const;

    HasAssetResult HasAsset(const std::string& assetName) const;
    // The file that would serve the asset, or "" (unsafe names are logged).
    std::string ResolveFile(const std::string& assetName, bool* fromReadWrite = nullptr) const;
    // The data-relative path of a name, or "" when it is not a safe relative path (`why` says why).
    std::string DataPathOf(const std::string& assetName, std::string* why = nullptr) const;

    AssetHandle LoadAssetSync(const std::string& assetName, AssetKind kind = AssetKind::Auto,
                              LoadResourceStatus* status = nullptr, std::string* error = nullptr);
    // A serial id (> 0) for CancelLoad.
    int LoadAsset(const std::string& assetName, AssetKind kind, int priority, LoadAssetCallbacks callbacks,
                  std::any userData = {});
    // A waiting load is dropped without an answer.
    bool CancelLoad(int serialId);
    bool IsLoading(int serialId) const;
    int LoadingAssetCount() const { return static_cast<int>(m_Tasks.size() + m_InFlight.size()); }
    int MaxLoadsPerFrame() const { return m_MaxLoadsPerFrame; }
    void SetMaxLoadsPerFrame(int count) { m_MaxLoadsPerFrame = count > 0 ? count : 1; }
    void Update();

    // Takes one reference away; false when the handle is not (or no longer) cached.
    bool UnloadAsset(const AssetHandle& asset);
    int ReferenceCount(const AssetHandle& asset) const;
    size_t CachedAssetCount() const { return m_Cache.size(); }
    // Forgets every cached asset and every waiting load.
    void Clear();

  private:
    struct Pending;
    struct Task {
        int serialId = 0;
        int64_t order = 0;
        std::string assetName;
        AssetKind kind = AssetKind::Auto;
        int priority = 0;
        LoadAssetCallbacks callbacks;
        std::any userData;
        int64_t frame = 0;
        double requestTime = 0.0;
        std::shared_ptr<Pending> pending;  // set while a worker reads its file
    };
    struct CacheEntry {
        std::shared_ptr<Asset> asset;
        int refCount = 0;
        AssetHandle dependency;  // an atlas sprite holds its atlas
    };
    struct Outcome {
        AssetHandle asset;
        LoadResourceStatus status = LoadResourceStatus::Success;
        std::string error;
    };
    static Outcome Found(AssetHandle asset) { return {std::move(asset), LoadResourceStatus::Success, {}}; }

    Outcome Load(const std::string& assetName, AssetKind kind);
    // The steps of a load: find the file (false with `early` set when the answer is known already,
    // a cache hit among them), read and decode what needs no engine objects (any thread), then make
    // the asset and cache it (main thread).
    bool Resolve(const std::string& assetName, AssetKind kind, Pending& p, Outcome& early);
    static bool ReadsOffThread(AssetKind kind);
    static void ReadOffThread(Pending& p);
    Outcome FinishLoad(Pending& p);
    void Begin(Task& task);
    void Answer(Task& task);
    Outcome LoadAtlasSprite(const std::string& assetName, const std::string& atlasName,
                            const std::string& sprite);
    std::shared_ptr<Engine::SpriteAtlas> ReadAtlas(const std::string& relPath, const std::string& fullPath,
                                                   std::string& error) const;
    // The file for a safe relative path, or "".
    std::string FindFile(const std::string& relPath, bool* fromReadWrite) const;
    AssetHandle Cached(const std::string& key);
    AssetHandle Insert(const std::string& key, std::shared_ptr<Asset> asset);

    std::string m_ReadOnlyPath;
    std::string m_ReadWritePath;
    ResourceMode m_Mode = ResourceMode::Package;
    std::string m_Variant;
    AssetPathRules m_Rules;
    std::string m_VersionListName = kDefaultVersionListName;
    bool m_Initialised = false;
    std::set<std::string> m_Served;
    std::optional<VersionList> m_ReadWriteList;
    mutable std::optional<VersionList> m_Shipped;
    mutable bool m_ShippedLoaded = false;

    std::unordered_map<std::string, CacheEntry> m_Cache;
    std::vector<Task> m_Tasks;     // asked for, not started
    std::vector<Task> m_InFlight;  // started, answered in this order
    int m_Serial = 0;
    int64_t m_Order = 0;
    int m_MaxLoadsPerFrame = 64;
};

}  // namespace Framework

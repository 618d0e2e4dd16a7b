#pragma once
// Maps the player's ever-growing level number onto the shipped level files: levels up to the cycle
// maximum play their own file, later ones cycle through the ids above the cycle start. Also loads
// one level file by its id and holds the local level record.
//
// One instance lives on a scene object that survives scene loads; the mapping works without it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "foundations/zip/UnzipCallback.h"
#include "match/core/FileUtils.h"
#include "match/levels/LevelConfigData.h"

namespace DrelkGame {

class LevelConfigManager : public Engine::MonoBehaviour {
  public:
    static constexpr const char* Level_Zip_Path = "/DozevLevels.zip";             // design name
    static constexpr const char* Bonus_Level_Zip_Path = "/BonusDozevLevels.zip";  // design name
    static constexpr const char* Level_Config_Path = "/grade_config.json";        // design name
    static constexpr const char* Level_Download_Url = "";                         // design name
    static constexpr const char* Level_Data_Path = "";                            // design name
    static constexpr const char* LevelFolder = "TileNewLevel/";
    static constexpr const char* OldLevelFolder = "TileLevel/";
    static constexpr int DefaultCircleIndex = 600;

    // The cycle maximum: the highest configured level id. Back to 600 at every launch.
    static inline int LevelCircleIndex = DefaultCircleIndex;
    // Levels beyond the maximum cycle over the ids from here + 1 to the maximum.
    static constexpr int LevelCircleStartIndex = 400;

    // When set, the local record is not read at start.
    bool TestMode = false;                         // design name
    std::shared_ptr<LevelConfigData> localConfig;  // design name

    static LevelConfigManager* Instance() { return s_Instance.get(); }

    static int GetMapLevel(int levelId) { return GetMapLevel(levelId, LevelCircleIndex); }
    // "rem" truncates toward zero and keeps the dividend's sign; a remainder by 0 is the dividend.
    static int GetMapLevel(int levelId, int maxLevel);

    // The level file "TileNewLevel/<id>" parsed as TLevelInfo (the board's level record); none
    // when it does not exist or does not read. No fallback folder: the board has its own.
    template <class TLevelInfo>
    std::shared_ptr<TLevelInfo> LoadTileLevelConfig(int levelId) const {
        return MatchGame::Core::FileUtils::LoadJsonFile<TLevelInfo>(LevelFolder + std::to_string(levelId));
    }

    // The difficulty position of a level number: mapped, then read from its file; 0 when the
    // file does not exist.
    static int GetLevelPosition(int level);

    // Debug dialog only; not checked and not saved.
    void SetMaxCycleLevelIndex(int index) { LevelCircleIndex = index; }
    std::string GetLevelCircleIndex() const { return std::to_string(LevelCircleIndex); }
    static int RealLevelCircleIndex() { return LevelCircleIndex; }
    // config_version of the local record; 0 without an instance or a record.
    static int LevelVersion();
    bool NextLevelIsBonusLevel(int /*level*/) const { return false; }

    // Reads the local record when its file exists; a record that does not read is logged and
    // left out.
    void InitLocal();
    // Writes the local record (through a temporary file, so a kill keeps the old one).
    bool SaveConfig() const;
    // Maintenance tools, not called by the game. Packing takes the shipped level folders only
    // (never the whole project); unpacking goes through the zip utility, which refuses entries
    // leaving the target folder.
    static bool ZipLevelConfig();
    // Skips ".meta" side files; an entry that would land outside the folder, or a pack past the
    // bounds below (a downloaded pack is checked by its hash, but the bounds hold all the same),
    // spoils the whole pack, which is then dropped with the side folder.
    class LevelConfigUnzipCallback : public UnzipCallback {
      public:
        static constexpr int64_t kMaxEntryBytes = 256 * 1024;  // a level file's own bound
        static constexpr int64_t kMaxTotalBytes = 64 << 20;
        LevelConfigUnzipCallback() = default;
        LevelConfigUnzipCallback(std::filesystem::path staging, std::filesystem::path target)
            : m_Staging(std::move(staging)), m_Target(std::move(target)) {}
        bool OnPreUnzip(const ZipEntry& entry) override;
        void OnFinished(bool result) override;
        // Whether the new pack took the target's place.
        bool Swapped() const { return m_Swapped; }
        bool Hostile() const { return m_Hostile; }
        // Absolute, drive-lettered, backslashed or climbing names.
        static bool LeavesFolder(const std::string& name);

      private:
        std::filesystem::path m_Staging, m_Target;
        bool m_Hostile = false;
        bool m_Swapped = false;
        int64_t m_Bytes = 0;
    };
    // Unpacks "/DozevLevels.zip" into the folder named after its MD5. A pack that is not the one
    // the local record names is refused; it unpacks into a side folder that takes the target's
    // place whole only once every entry is written. `started` receives the run's callback.
    static bool UnzipLevelConfig(std::shared_ptr<LevelConfigUnzipCallback>* started = nullptr);

    static std::string ConfigFilePath();

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static inline Engine::Ref<LevelConfigManager> s_Instance;
};

}  // namespace DrelkGame

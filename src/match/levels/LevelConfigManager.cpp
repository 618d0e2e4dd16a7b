#include "match/levels/LevelConfigManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "foundations/io/FileHashUtil.h"
#include "foundations/io/FileUtility.h"
#include "foundations/zip/ZipUtility.h"
#include "match/levels/LevelPositionInfo.h"
#include "net/RestCookieSetup.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;
namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

class LevelZipCallback : public ZipCallback {
  public:
    bool OnPreZip(const ZipEntry& entry) override { return !EndsWith(entry.name, ".meta"); }
};

class LevelUnzipCallback : public UnzipCallback {
  public:
    bool OnPreUnzip(const ZipEntry& entry) override { return !EndsWith(entry.name, ".meta"); }
};

std::optional<LevelConfigData> ReadRecord(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str()).get<LevelConfigData>();
    } catch (const std::exception& e) {
        Log::Error(Str("LevelConfigManager: 关卡配置 ", path, " 无法读取: ", e.what()));
        return std::nullopt;
    }
}

bool WriteRecord(const std::string& path, const LevelConfigData& record) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << nlohmann::json(record).dump();
        if (!out.good()) {
            Log::Error(Str("LevelConfigManager: cannot write ", temp));
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) Log::Error(Str("LevelConfigManager: cannot replace ", path, ": ", ec.message()));
    return !ec;
}

}  // namespace

int LevelConfigManager::GetMapLevel(int levelId, int maxLevel) {
    auto rem = [](int a, int b) { return b == 0 ? a : a % b; };
    if (levelId <= maxLevel) {
        const int r = rem(levelId, maxLevel);
        return r == 0 ? maxLevel : r;
    }
    const int d = maxLevel - LevelCircleStartIndex;
    const int r = rem(levelId - maxLevel, d);
    return r == 0 ? LevelCircleStartIndex + d : LevelCircleStartIndex + r;
}

int LevelConfigManager::GetLevelPosition(int level) {
    auto info = MatchGame::Core::FileUtils::LoadJsonFile<LevelPositionInfo>(
        LevelFolder + std::to_string(GetMapLevel(level)));
    return info ? info->position : 0;
}

int LevelConfigManager::LevelVersion() {
    LevelConfigManager* instance = Instance();
    return instance && instance->localConfig ? instance->localConfig->config_version : 0;
}

std::string LevelConfigManager::ConfigFilePath() {
    return Engine::Application::persistentDataPath() + Level_Config_Path;
}

void LevelConfigManager::InitLocal() {
    if (auto record = ReadRecord(ConfigFilePath())) localConfig = std::make_shared<LevelConfigData>(*record);
}

bool LevelConfigManager::SaveConfig() const {
    if (!localConfig) return false;
    return WriteRecord(ConfigFilePath(), *localConfig);
}

bool LevelConfigManager::ZipLevelConfig() {
    std::vector<std::string> sources;
    for (const char* folder : {LevelFolder, OldLevelFolder}) {
        fs::path dir = fs::path(Engine::Application::dataPath()) / folder;
        std::error_code ec;
        if (fs::is_directory(dir, ec)) sources.push_back(dir.lexically_normal().string());
    }
    if (sources.empty()) {
        Log::Warning("LevelConfigManager: no level folder to pack");
        return false;
    }
    const std::string zipPath = Engine::Application::persistentDataPath() + Level_Zip_Path;
    LevelZipCallback callback;
    if (!ZipUtility::Zip(sources, zipPath, "", &callback)) return false;
    std::optional<std::string> md5 = FileHashUtil::BuildFileMd5(zipPath);
    if (!md5) return false;
    LevelConfigData record = ReadRecord(ConfigFilePath()).value_or(LevelConfigData());
    record.md5 = *md5;
    return WriteRecord(ConfigFilePath(), record);
}

bool LevelConfigManager::UnzipLevelConfig() {
    const std::string zipPath = Engine::Application::persistentDataPath() + Level_Zip_Path;
    std::error_code ec;
    if (!fs::exists(zipPath, ec)) return false;
    std::optional<std::string> md5 = FileHashUtil::BuildFileMd5(zipPath);
    if (!md5) return false;
    std::vector<uint8_t> bytes = FileUtility::ReadAllBytes(zipPath);
    return ZipUtility::UnzipFile(std::move(bytes),
                                 Engine::Application::persistentDataPath() + "/" + *md5 + "/", "",
                                 std::make_shared<LevelUnzipCallback>());
}

void LevelConfigManager::Reflect(Engine::FieldVisitor& v) {
    v.Field("TestMode", TestMode);
}

void LevelConfigManager::Awake() {
    if (s_Instance && s_Instance.get() != this) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    s_Instance = this;
    Engine::Object::DontDestroyOnLoad(gameObject());
    RestCookieSetup::SetDefaultCookie();
}

void LevelConfigManager::Start() {
    if (s_Instance.get() != this) return;
    if (!TestMode) InitLocal();
}

void LevelConfigManager::OnDestroy() {
    if (s_Instance.get() == this) s_Instance.reset();
}

}  // namespace DrelkGame

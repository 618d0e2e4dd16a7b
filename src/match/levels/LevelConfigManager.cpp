/*
 * Maps level numbers onto the existing level files and manages the local level pack with its JSON
 * record. ZipLevelConfig packs the level folders and records the md5 of the result, which
 * UnzipLevelConfig later compares before it unpacks. Unpacking goes to a staging folder, where the
 * callback vets each entry and OnFinished swaps the folder into place or discards it. One instance
 * lives across scenes: Awake claims that role and Start loads the record.
 */
#include "match/levels/LevelConfigManager.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/SafeFile.h"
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

// Compares without regard to case, as two tools may write the same digest in different letters.
// The casts matter because tolower is undefined for negative char values.
bool SameHex(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A missing file gives nullopt silently, while one that cannot be parsed is logged first. Callers
// treat both as having no record.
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
    // Through a fresh temporary: a link planted at "<path>.tmp" is replaced, never written through.
    if (!Engine::SafeFile::WriteReplacing(path, nlohmann::json(record).dump(), ".tmp")) {
        Log::Error(Str("LevelConfigManager: cannot write ", path, ": ", std::strerror(errno)));
        return false;
    }
    return true;
}

}  // namespace

int LevelConfigManager::GetMapLevel(int levelId, int maxLevel) {
    // Modulo by zero is undefined in C++, so a zero divisor hands back the dividend.
    auto rem = [](int a, int b) { return b == 0 ? a : a % b; };
    if (levelId <= maxLevel) {
        const int r = rem(levelId, maxLevel);
        return r == 0 ? maxLevel : r;
    }
    // Past the last level, numbers cycle through the levels after LevelCircleStartIndex up to
    // maxLevel. If that index were 20 and maxLevel 100, d would be 80: level 101 gives 21, level
    // 180 gives 100 and level 181 gives 21 again. A remainder of zero means the end of a cycle,
    // hence maxLevel.
    const int d = maxLevel - LevelCircleStartIndex;
    const int r = rem(levelId - maxLevel, d);
    return r == 0 ? LevelCircleStartIndex + d : LevelCircleStartIndex + r;
}

int LevelConfigManager::GetLevelPosition(int level) {
    auto info = MatchGame::Core::FileUtils::LoadJsonFile<LevelPositionInfo>(
        LevelFolder + std::to_string(GetMapLevel(level)));
    // Position 0 is also the answer when the level file could not be loaded.
    return info ? info->position : 0;
}

int LevelConfigManager::LevelVersion() {
    LevelConfigManager* instance = Instance();
    // Gives 0 until Start has loaded a record, so a caller cannot tell an early call from a
    // missing record.
    return instance && instance->localConfig ? instance->localConfig->config_version : 0;
}

std::string LevelConfigManager::ConfigFilePath() {
    return Engine::Application::persistentDataPath() + Level_Config_Path;
}

void LevelConfigManager::InitLocal() {
    // When nothing can be read, localConfig keeps its present value.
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
        // A folder that does not exist is left out, and one of the two is enough to make a pack.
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
    // The stored record is read first so that its other fields survive and only the md5 changes.
    // This updates the file alone: localConfig keeps its own md5 until InitLocal runs again.
    LevelConfigData record = ReadRecord(ConfigFilePath()).value_or(LevelConfigData());
    record.md5 = *md5;
    return WriteRecord(ConfigFilePath(), record);
}

bool LevelConfigManager::LevelConfigUnzipCallback::LeavesFolder(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return true;
    if (name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) return true;
    if (name.size() > 1 && name[1] == ':') return true;  // a drive letter
    // Whole path parts are compared, so "a/../b" is refused even though it would end up inside,
    // while "a..b" passes.
    for (const auto& part : fs::path(name))
        if (part == "..") return true;
    return false;
}

bool LevelConfigManager::LevelConfigUnzipCallback::OnPreUnzip(const ZipEntry& entry) {
    if (LeavesFolder(entry.name)) {
        Log::Error(Str("LevelConfigManager: 关卡包条目 ", entry.name, " 指向目录之外, 整个关卡包作废"));
        m_Hostile = true;
        return false;
    }
    // This comes after the name check, so further bad names are still logged once the pack is
    // spoiled.
    if (m_Hostile) return false;  // spoiled: nothing more is written
    // A negative size counts as zero, so it cannot lower the running total. Entries skipped below
    // as ".meta" are counted too, and sizes exactly at a limit are accepted.
    m_Bytes += std::max<int64_t>(entry.size, 0);
    const char* past = entry.size > kMaxEntryBytes ? "an entry larger than a level file"
                       : m_Bytes > kMaxTotalBytes  ? "more bytes than a level pack holds"
                                                   : nullptr;
    if (past) {
        Log::Error(Str("LevelConfigManager: the level pack holds ", past, " (", entry.name,
                       "); the pack is dropped and the levels stay as they were"));
        m_Hostile = true;
        return false;
    }
    // Returning false here skips just this entry, without spoiling the pack.
    return !EndsWith(entry.name, ".meta");
}

void LevelConfigManager::LevelConfigUnzipCallback::OnFinished(bool result) {
    if (m_Staging.empty()) return;
    std::error_code ec;
    // A failed or spoiled unpacking removes the staging folder and does not touch the target.
    if (!result || m_Hostile) {
        if (!result) Log::Error(Str("LevelConfigManager: 关卡包解压失败, 保留原有关卡"));
        fs::remove_all(m_Staging, ec);
        m_Swapped = false;
        return;
    }
    // The old folder steps aside, the new one takes its name, then the old one goes: a kill in
    // between leaves either the whole old pack or the whole new one under the target name.
    const fs::path aside = m_Target.string() + ".old";
    // A folder left by an interrupted swap would stand in the way of the rename below.
    fs::remove_all(aside, ec);
    const bool hadOld = fs::exists(m_Target, ec);
    if (hadOld) fs::rename(m_Target, aside, ec);
    // Runs only if the old folder moved away without an error. Otherwise the old pack still holds
    // the target name.
    if (!ec) fs::rename(m_Staging, m_Target, ec);
    if (ec) {
        Log::Error(Str("LevelConfigManager: 关卡包无法替换 ", m_Target.string(), ": ", ec.message()));
        std::error_code ignored;
        // Puts the old pack back if it had been moved and the target name is still free. A
        // separate error code keeps these steps apart from the error that led here.
        if (hadOld && !fs::exists(m_Target, ignored)) fs::rename(aside, m_Target, ignored);
        fs::remove_all(m_Staging, ignored);
        return;
    }
    fs::remove_all(aside, ec);
    m_Swapped = true;
}

bool LevelConfigManager::UnzipLevelConfig(std::shared_ptr<LevelConfigUnzipCallback>* started) {
    const std::string persistent = Engine::Application::persistentDataPath();
    const std::string zipPath = persistent + Level_Zip_Path;
    std::error_code ec;
    if (!fs::exists(zipPath, ec)) return false;
    // The file is read once, and the same bytes are hashed and unpacked, so a change on disk in
    // between has no effect.
    std::vector<uint8_t> bytes = FileUtility::ReadAllBytes(zipPath);
    std::optional<std::string> md5 = FileHashUtil::BuildBytesMd5(bytes);
    if (bytes.empty() || !md5) {
        Log::Error(Str("LevelConfigManager: 关卡包 ", zipPath, " 无法读取"));
        return false;
    }
    // The record names the pack it expects; another pack is not ours to unpack.
    std::string expected;
    // The record in memory goes before the one on disk. If neither names an md5, the comparison
    // below is skipped.
    if (LevelConfigManager* instance = Instance(); instance && instance->localConfig)
        expected = instance->localConfig->md5;
    else if (auto record = ReadRecord(ConfigFilePath()))
        expected = record->md5;
    if (!expected.empty() && !SameHex(expected, *md5)) {
        Log::Error(Str("LevelConfigManager: 关卡包校验失败, 期望 ", expected, " 实际 ", *md5));
        return false;
    }
    // The md5 names the folder, so different packs unpack side by side, and the same pack replaces
    // its own folder.
    const fs::path target = fs::path(persistent) / *md5;
    const fs::path staging = fs::path(persistent) / (*md5 + ".unpacking");
    // Files left from an interrupted unpacking would otherwise be mixed into the new pack.
    fs::remove_all(staging, ec);
    auto callback = std::make_shared<LevelConfigUnzipCallback>(staging, target);
    // Handed out before unpacking starts, so the caller can already follow its progress. On the
    // early returns above, started is left untouched.
    if (started) *started = callback;
    return ZipUtility::UnzipFile(std::move(bytes), staging.string() + "/", "", callback);
}

void LevelConfigManager::Reflect(Engine::FieldVisitor& v) {
    v.Field("TestMode", TestMode);
}

void LevelConfigManager::Awake() {
    // A second manager, such as one from a scene loaded again, removes its own object and leaves
    // the first in charge.
    if (s_Instance && s_Instance.get() != this) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    s_Instance = this;
    Engine::Object::DontDestroyOnLoad(gameObject());
    RestCookieSetup::SetDefaultCookie();
}

void LevelConfigManager::Start() {
    // Start may still reach a duplicate that is waiting to be destroyed, and it must not load a
    // record.
    if (s_Instance.get() != this) return;
    if (!TestMode) InitLocal();
}

void LevelConfigManager::OnDestroy() {
    // A duplicate's end must not clear the reference to the manager in charge.
    if (s_Instance.get() == this) s_Instance.reset();
}

}  // namespace DrelkGame

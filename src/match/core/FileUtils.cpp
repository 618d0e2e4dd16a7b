/*
 * Maps asset paths to files under the data folder and walks folders of numbered files.
 * ResolveAsset decides both whether a path is allowed and which ending it gets, so FileExists,
 * ReadTextAsset and LoadJsonFile agree on what exists. The folder walks call SortDirFile afresh
 * each time, so they share its order and keep no state between calls.
 */
#include "match/core/FileUtils.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/Application.h"
#include "framework/resource/AssetPathRules.h"

namespace DrelkGame::MatchGame::Core {

namespace fs = std::filesystem;

namespace {

// The whole name must be a number: "12" gives 12, while "12a", an empty name or a value too large
// for int gives 0.
int NameNumber(const std::string& name) {
    int value = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    return ec == std::errc() && end == name.data() + name.size() ? value : 0;
}

std::string FolderOf(const std::string& dirPath) {
    std::string dir = dirPath;
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace

std::optional<std::string> FileUtils::ResolveAsset(const std::string& path) {
    if (!Framework::IsSafeRelativePath(path)) return std::nullopt;
    const fs::path root(Engine::Application::dataPath());
    // The bare path is tried first, so a path that already has its ending matches as given; for
    // "a/b", b.json wins over b.txt.
    for (const char* ending : {"", ".json", ".txt"}) {
        std::error_code ec;
        fs::path file = root / (path + ending);
        if (fs::is_regular_file(file, ec)) return file.string();
    }
    return std::nullopt;
}

std::optional<std::string> FileUtils::ReadTextAsset(const std::string& path) {
    std::optional<std::string> file = ResolveAsset(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> FileUtils::SortDirFile(const std::string& dirPath) {
    std::vector<std::string> names;
    const std::string dir = FolderOf(dirPath);
    if (!Framework::IsSafeRelativePath(dir)) return names;
    std::error_code ec;
    // A missing folder sets ec and leaves nothing to visit, so the result is empty.
    for (const auto& entry : fs::directory_iterator(fs::path(Engine::Application::dataPath()) / dir, ec))
        if (entry.is_regular_file()) names.push_back(entry.path().stem().string());
    // Equal numbers fall back to text order: "10", "intro", "2", "abc" sort to "abc", "intro",
    // "2", "10".
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int na = NameNumber(a), nb = NameNumber(b);
        return na != nb ? na < nb : a < b;
    });
    return names;
}

std::string FileUtils::GetLastFileInDir(const std::string& dirPath, const std::string&) {
    auto names = SortDirFile(dirPath);
    return names.empty() ? std::string() : names.back();
}

std::string FileUtils::GetNextFileInDir(const std::string& dirPath, const std::string& fileName) {
    auto names = SortDirFile(dirPath);
    if (names.empty()) return {};
    auto it = std::find(names.begin(), names.end(), fileName);
    if (it == names.end()) return names.front();
    return std::next(it) == names.end() ? *it : *std::next(it);
}

std::string FileUtils::GetLastFileNameInDir(const std::string& dirPath, const std::string& fileName) {
    auto names = SortDirFile(dirPath);
    if (names.empty()) return {};
    auto it = std::find(names.begin(), names.end(), fileName);
    // An absent name comes back unchanged, whereas GetNextFileInDir answers with the first name.
    if (it == names.end() || it == names.begin()) return it == names.end() ? fileName : *it;
    return *std::prev(it);
}

}  // namespace DrelkGame::MatchGame::Core

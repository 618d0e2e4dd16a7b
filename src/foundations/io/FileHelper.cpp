#include "foundations/io/FileHelper.h"

#include <filesystem>

#include "foundations/io/FileUtility.h"

namespace DrelkGame {

namespace fs = std::filesystem;

void FileHelper::EnsureDirectory(const std::string& filePath) {
    if (filePath.empty()) return;
    fs::path folder = fs::path(filePath).parent_path();
    if (folder.empty()) return;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return;
    fs::create_directories(folder);
}

void FileHelper::WriteAllBytes(const std::string& filePath, const std::vector<uint8_t>& bytes) {
    FileUtility::WriteAllBytes(filePath, bytes);
}

bool FileHelper::Exists(const std::string& path) {
    return FileUtility::Exists(path);
}

}  // namespace DrelkGame

#include "foundations/io/DirectoryUtility.h"

#include <filesystem>

namespace DrelkGame {

namespace fs = std::filesystem;

bool DirectoryUtility::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void DirectoryUtility::Create(const std::string& path) {
    fs::create_directories(path);
}

bool DirectoryUtility::Delete(const std::string& path, bool recursive) {
    if (!Exists(path)) return false;
    if (recursive)
        fs::remove_all(path);
    else
        fs::remove(path);
    return true;
}

}  // namespace DrelkGame

#pragma once
// Thin wrappers over the file system. Failures (missing folder, no access, disk full) are thrown
// as std::filesystem::filesystem_error for the caller to decide on.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/time/DateTime.h"

namespace DrelkGame {

class FileUtility {
  public:
    static bool Exists(const std::string& path);
    // False when no file is there (nothing done); else deletes it.
    static bool Delete(const std::string& path);
    // An existing target is an error.
    static void Copy(const std::string& sourcePath, const std::string& targetPath);
    // Local time.
    static DateTime GetLastWriteTime(const std::string& path);
    static std::string ReadAllText(const std::string& path);
    static std::vector<uint8_t> ReadAllBytes(const std::string& path);
    // Creates or replaces the file. Written to a temporary name beside it and renamed, so a crash
    // never leaves half a file; the folder must exist.
    static void WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    static void WriteAllBytes(const std::string& path, const void* data, size_t size);
};

}  // namespace DrelkGame

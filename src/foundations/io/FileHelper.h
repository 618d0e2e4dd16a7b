#pragma once
// Path preparation and byte writing for downloads, the level editor and story assets. Failures
// are thrown as std::filesystem::filesystem_error.
#include <cstdint>
#include <string>
#include <vector>

namespace DrelkGame {

class FileHelper {
  public:
    // Creates the folder part of a file path (with missing parents) when it is missing; nothing
    // for an empty path or one without a folder part.
    static void EnsureDirectory(const std::string& filePath);
    // Creates or replaces the file with the bytes; does not create folders.
    static void WriteAllBytes(const std::string& filePath, const std::vector<uint8_t>& bytes);
    static bool Exists(const std::string& path);
};

}  // namespace DrelkGame

#pragma once
// Thin wrappers over directory calls; failures are thrown as std::filesystem::filesystem_error.
#include <string>

namespace DrelkGame {

class DirectoryUtility {
  public:
    static bool Exists(const std::string& path);
    // With missing parents; an existing directory is no error.
    static void Create(const std::string& path);
    // False when there is no such directory; else deletes it (with its contents when `recursive`;
    // a non-empty directory without it is an error).
    static bool Delete(const std::string& path, bool recursive);
};

}  // namespace DrelkGame

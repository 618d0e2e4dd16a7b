#pragma once
// A file reference relative to the application's data folder: a path inside it is kept from the
// data folder's own name on ("data/tables/Scene.txt"); any other path is kept whole. Backslashes
// become forward slashes.
#include <filesystem>
#include <string>

namespace DrelkGame {

class ProjectFileRef {
  public:
    explicit ProjectFileRef(const std::string& path);

    std::string RelativePath;               // design name
    std::filesystem::directory_entry File;  // design name

  private:
    // The data path with forward slashes, taken once on first use.
    static const std::string& DataPath();
};

}  // namespace DrelkGame

#pragma once
// Text assets of the shipped data folder read as JSON models, and the level-folder walks of the
// authoring tools. An asset path names a file below the data folder, with or without its ".json"
// or ".txt" ending; a path that would leave the folder names nothing.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace DrelkGame::MatchGame::Core {

class FileUtils {
  public:
    // A new T read from the JSON text; null when the text is JSON null. Text that is not JSON, or
    // that does not fit T, throws nlohmann::json::exception.
    template <class T>
    static std::shared_ptr<T> LoadJsonText(std::string_view text) {
        nlohmann::json j = nlohmann::json::parse(text);
        if (j.is_null()) return nullptr;
        return std::make_shared<T>(j.get<T>());
    }

    // The asset at `path` read as a T; none (with a log line) when it is missing or does not read.
    template <class T>
    static std::shared_ptr<T> LoadJsonFile(const std::string& path) {
        std::optional<std::string> text = ReadTextAsset(path);
        if (!text) return nullptr;
        try {
            return LoadJsonText<T>(*text);
        } catch (const std::exception& e) {
            Engine::Log::Error(Engine::Str("FileUtils: ", path, " does not read: ", e.what()));
            return nullptr;
        }
    }

    static bool FileExists(const std::string& path) { return ResolveAsset(path).has_value(); }
    // The whole text of a shipped asset; none when there is no such file.
    static std::optional<std::string> ReadTextAsset(const std::string& path);
    // The file on disk for an asset path; none when missing or outside the data folder.
    static std::optional<std::string> ResolveAsset(const std::string& path);

    // The asset names of a folder (without their endings), ordered by their names read as
    // integers; a name that is no number counts as 0.
    static std::vector<std::string> SortDirFile(const std::string& dirPath);
    static std::string GetLastFileInDir(const std::string& dirPath, const std::string& searchPattern = {});
    // The name after `fileName`: itself when last, the first when absent.
    static std::string GetNextFileInDir(const std::string& dirPath, const std::string& fileName);
    // The name before `fileName`: itself when first.
    static std::string GetLastFileNameInDir(const std::string& dirPath, const std::string& fileName);
};

}  // namespace DrelkGame::MatchGame::Core

/*
 * Finds a level's text, parses it and validates it, so that Load gives a level only when all three
 * steps succeed. Each resource name is tried through the resource component first and then in the
 * data folder.
 */
#include "match/board/LevelFileReader.h"

#include <fstream>
#include <sstream>

#include "engine/io/Application.h"
#include "framework/core/Components.h"
#include "framework/resource/ResourceComponent.h"

namespace DrelkGame {

namespace {

// An existing but empty file gives an empty string, not none, so it counts as found and ends the
// search.
std::optional<std::string> ReadFile(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::string> ReadResource(const std::string& name) {
    // The name is built from a number, so it never leaves the data folder.
    const std::string file = name + ".json";
    if (auto* res = Framework::Components::Get<Framework::ResourceComponent>()) {
        if (auto text = ReadFile(res->Manager().ResolveFile(file))) return text;
    }
    return ReadFile(Engine::Application::dataPath() + "/" + file);
}

}  // namespace

std::optional<std::string> LevelFileReader::ReadText(int levelId) {
    // Both places are tried for this name before the second name is looked at.
    if (auto text = ReadResource("TileNewLevel/" + std::to_string(levelId))) return text;
    return ReadResource("TileLevel/" + std::to_string(levelId));
}

std::optional<LevelInfo> LevelFileReader::Load(int levelId, std::string* error) {
    auto text = ReadText(levelId);
    if (!text) {
        if (error) *error = "no level file for level " + std::to_string(levelId);
        return std::nullopt;
    }
    // Holds the reason from whichever of FromJson and Validate fails.
    std::string why;
    auto info = LevelInfo::FromJson(*text, &why);
    if (info && !info->Validate(&why)) info.reset();
    if (!info && error) *error = "level " + std::to_string(levelId) + ": " + why;
    return info;
}

}  // namespace DrelkGame

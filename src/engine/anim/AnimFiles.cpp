/*
 * Reads a whole file into a string, leaving the caller's text untouched when no read succeeds.
 */
#include "engine/anim/AnimFiles.h"

#include <filesystem>
#include <vector>

#include "engine/io/Application.h"
#include "engine/render/TextureLoader.h"

namespace Engine {

bool ReadAnimJsonFile(const std::string& path, std::string& text) {
    namespace fs = std::filesystem;
    fs::path p(path);
    if (p.is_relative()) p = fs::path(Application::dataPath()) / p;
    std::vector<uint8_t> bytes;
    bool ok = ReadFileBytes(p.string(), bytes);
    // The ending is added, not swapped: "hero" is retried as "hero.json" and "hero.skel" as
    // "hero.skel.json".
    if (!ok && p.extension() != ".json") ok = ReadFileBytes(p.string() + ".json", bytes);
    if (ok) text.assign(bytes.begin(), bytes.end());
    return ok;
}

}  // namespace Engine

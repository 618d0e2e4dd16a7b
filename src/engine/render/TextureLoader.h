#pragma once
// Images from files under the data folder, loaded once and shared. A file that is missing or does
// not decode gives a flat placeholder of a colour derived from its path, with one log line, so a
// missing picture is visible on screen and never crashes or draws garbage.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {

class TextureLoader {
  public:
    // `path` is relative to Application::dataPath() (or absolute). Without an extension ".png" then
    // ".jpg" are tried. Cached by the resolved path; never null.
    static std::shared_ptr<Texture2D> Load(const std::string& path);
    // Like Load but null (and nothing cached) when the file is missing; an undecodable file still
    // logs and gives null.
    static std::shared_ptr<Texture2D> TryLoad(const std::string& path);
    // A sprite over the whole of the image at `path` (a placeholder sprite when Load gave one).
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path, float pixelsPerUnit = 100.0f);

    // Reads and decodes one file, uncached; null when missing or undecodable (`error` says which).
    static std::shared_ptr<Texture2D> ReadFile(const std::string& fullPath, std::string* error = nullptr);
    // The file `path` names, or "" when there is none (or the path climbs out of the data folder).
    static std::string Resolve(const std::string& path);
    static bool IsPlaceholder(const Texture2D& texture);
    static void ClearCache();
};

// Whole-file reads shared by the loaders; false when the file cannot be opened.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out);

}  // namespace Engine

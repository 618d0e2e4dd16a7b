/*
 * Finds image files, decodes them and shares the textures through one cache keyed by resolved
 * path. TryLoad() does the finding, decoding and caching, and Load() adds a placeholder for
 * whatever it could not give. A file that does not decode leaves its placeholder in the same
 * cache, so it is not decoded again; TryLoad() reports that entry as null, whereas Load() hands it
 * out. Placeholders for absent files sit under a separate kind of key.
 */
#include "engine/render/TextureLoader.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/io/Application.h"
#include "engine/log/Log.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {
std::map<std::string, std::shared_ptr<Texture2D>>& Cache() {
    static std::map<std::string, std::shared_ptr<Texture2D>> c;
    return c;
}

bool ClimbsOut(const fs::path& p) {
    for (auto& part : p)
        if (part == "..") return true;
    return false;
}

bool IsFile(const fs::path& p) {
    // With an error code the call does not throw; a path that cannot be examined simply counts as
    // no file.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}
}  // namespace

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // The size comes from seeking to the end; an empty file succeeds with `out` empty.
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0);
    out.resize(size_t(size));
    if (size > 0) in.read(reinterpret_cast<char*>(out.data()), size);
    return bool(in) || in.eof();
}

std::string TextureLoader::Resolve(const std::string& path) {
    if (path.empty()) return "";
    fs::path p(path);
    // Only relative paths are checked for ".." and put under the data folder; an absolute one is
    // used as given.
    if (p.is_relative()) {
        if (ClimbsOut(p)) return "";
        p = fs::path(Application::dataPath()) / p;
    }
    // The exact name wins. Extensions are tried only when the path has none, so "a.b" is never
    // tried as "a.b.png".
    if (IsFile(p)) return p.string();
    if (!p.has_extension())
        for (const char* ext : {".png", ".jpg", ".jpeg"}) {
            fs::path q = p;
            q += ext;
            if (IsFile(q)) return q.string();
        }
    return "";
}

std::shared_ptr<Texture2D> TextureLoader::ReadFile(const std::string& fullPath, std::string* error) {
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(fullPath, bytes)) {
        if (error) *error = "cannot read the file";
        return nullptr;
    }
    auto tex = std::make_shared<Texture2D>();
    if (!tex->LoadImage(bytes)) {
        // An empty file opens and reads well but cannot decode, so it gets its own message.
        if (error) *error = bytes.empty() ? "the file is empty" : "the file does not decode as an image";
        return nullptr;
    }
    tex->SetName(fs::path(fullPath).stem().string());
    return tex;
}

std::shared_ptr<Texture2D> TextureLoader::TryLoad(const std::string& path) {
    std::string full = Resolve(path);
    if (full.empty()) return nullptr;
    auto& cache = Cache();
    // A placeholder here marks a file that failed to decode earlier; null is returned without
    // another log line.
    if (auto it = cache.find(full); it != cache.end())
        return IsPlaceholder(*it->second) ? nullptr : it->second;
    std::string error;
    auto tex = ReadFile(full, &error);
    if (!tex) {
        Log::Warning(Str("texture '", path, "': ", error, " (", full, "); drawing a placeholder"));
        // Kept under the real path, so the warning comes once and Load() finds this same
        // placeholder.
        cache[full] = Texture2D::Placeholder(path);
        return nullptr;
    }
    cache[full] = tex;
    return tex;
}

std::shared_ptr<Texture2D> TextureLoader::Load(const std::string& path) {
    if (auto tex = TryLoad(path)) return tex;
    // TryLoad() gives null both for an absent file and for an undecodable one. The latter still
    // resolves and its placeholder is already cached under `full`; the former uses the "missing:"
    // key.
    std::string full = Resolve(path);
    std::string key = full.empty() ? "missing:" + path : full;
    auto& cache = Cache();
    // Reached only after TryLoad() has looked on disk again, so a file that appears later replaces
    // its placeholder on the next Load().
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    Log::Warning(
        Str("texture '", path, "' not found under ", Application::dataPath(), "; drawing a placeholder"));
    auto ph = Texture2D::Placeholder(path);
    cache[key] = ph;
    return ph;
}

std::shared_ptr<Sprite> TextureLoader::LoadSprite(const std::string& path, float pixelsPerUnit) {
    auto tex = Load(path);
    // Load() never returns null, so `tex` can be used unchecked.
    auto sprite = Sprite::Create(tex, Rect(0, 0, float(tex->width()), float(tex->height())), {0.5f, 0.5f},
                                 pixelsPerUnit);
    sprite->SetName(fs::path(path).stem().string());
    sprite->SetPlaceholder(IsPlaceholder(*tex));
    return sprite;
}

bool TextureLoader::IsPlaceholder(const Texture2D& texture) {
    return texture.name().rfind("placeholder:", 0) == 0;
}

void TextureLoader::ClearCache() {
    // Textures held by sprites or atlases stay alive; only later loads read the files again.
    Cache().clear();
}

}  // namespace Engine

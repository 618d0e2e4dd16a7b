/*
 * Turns atlas JSON and its image into named sprites and shares each atlas by name until the cache
 * is cleared. On a cache miss the file is resolved and read, its image goes through TextureLoader,
 * and the text and texture are then parsed together. A file that fails on the way becomes an empty
 * atlas marked missing; it is cached like a good one, so the failure is not retried or logged on
 * every lookup. Sprite lookups that find nothing make a placeholder once per name and keep it
 * apart from the real sprites.
 */
#include "engine/render/SpriteAtlas.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/render/TextureLoader.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {
std::map<std::string, std::shared_ptr<SpriteAtlas>>& Cache() {
    static std::map<std::string, std::shared_ptr<SpriteAtlas>> c;
    return c;
}

// An absent key counts as success and leaves `out` at the caller's defaults; a wrong length or a
// non-number fails. A failure can leave `out` half written, so the caller must drop the values.
bool ReadFloats(const nlohmann::json& j, const char* key, float* out, size_t n) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}
// The image must lie in the atlas's own folder tree.
bool ClimbsOutOf(const std::string& image) {
    // Any ".." part is refused, even in "a/../b.png", which would end up inside the folder.
    fs::path p(image);
    if (p.is_absolute()) return true;
    for (auto& part : p)
        if (part == "..") return true;
    return false;
}
}  // namespace

std::shared_ptr<Sprite> MakePlaceholderSprite(const std::string& name) {
    auto s = Sprite::Create(Texture2D::Placeholder(name), Rect(0, 0, 64, 64));
    // Create() took the texture's name, which carries the "placeholder:" prefix, so the plain name
    // is set afterwards.
    s->SetName(name);
    s->SetPlaceholder(true);
    return s;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& name, const std::string& text,
                                                std::shared_ptr<Texture2D> texture, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<SpriteAtlas> {
        if (error) *error = why;
        return nullptr;
    };
    // The third argument turns exceptions off, so malformed text gives a discarded value to test
    // for.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    auto sprites = j.find("sprites");
    if (sprites == j.end() || !sprites->is_object()) return fail("no \"sprites\" object");
    float ppu = j.value("pixelsPerUnit", 100.0f);
    bool topLeft = j.value("origin", std::string("bottom-left")) == "top-left";

    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->m_Name = name;
    atlas->m_Texture = texture;
    bool placeholderImage = !texture || TextureLoader::IsPlaceholder(*texture);
    float texH = texture ? float(texture->height()) : 0.0f;
    for (auto& [spriteName, def] : sprites->items()) {
        float rect[4] = {0, 0, 0, 0}, pivot[2] = {0.5f, 0.5f}, border[4] = {0, 0, 0, 0};
        // "rect" needs its own presence check because ReadFloats() accepts a missing key. One bad
        // sprite is skipped and the rest of the atlas still loads.
        if (!def.is_object() || !def.contains("rect") || !ReadFloats(def, "rect", rect, 4) ||
            !ReadFloats(def, "pivot", pivot, 2) || !ReadFloats(def, "border", border, 4) || rect[2] <= 0 ||
            rect[3] <= 0) {
            Log::Warning(Str("atlas '", name, "': sprite '", spriteName, "' has a bad definition, skipped"));
            continue;
        }
        // This comes after the checks, so the same names exist whether or not the image loaded.
        // These placeholders go into m_Sprites, and HasSprite() is true for them.
        if (placeholderImage) {
            atlas->m_Sprites[spriteName] = MakePlaceholderSprite(spriteName);
            continue;
        }
        // Flips y to count from the bottom. With a 256 high image, a top-left y of 10 and a height
        // of 40 give 256 - 10 - 40 = 206.
        float y = topLeft ? texH - rect[1] - rect[3] : rect[1];
        auto s = Sprite::Create(texture, Rect(rect[0], y, rect[2], rect[3]), {pivot[0], pivot[1]}, ppu,
                                {border[0], border[1], border[2], border[3]});
        s->SetName(spriteName);
        atlas->m_Sprites[spriteName] = s;
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& name) {
    fs::path rel(name);
    // "ui/common" becomes "ui/common.json", but a name such as "ui/v1.2" already counts as having
    // an extension and stays as it is.
    if (!rel.has_extension()) rel += ".json";
    std::string full = TextureLoader::Resolve(rel.string());
    auto missing = [&](const std::string& why) {
        Log::Warning(Str("atlas '", name, "': ", why, "; its sprites draw as placeholders"));
        auto a = std::make_shared<SpriteAtlas>();
        a->m_Name = name;
        a->m_Missing = true;
        return a;
    };
    if (full.empty()) return missing("not found under " + Application::dataPath());
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(full, bytes)) return missing("cannot read " + full);
    std::string text(bytes.begin(), bytes.end());
    // Parsed here only to find the image; Parse() reads the text again. Malformed JSON therefore
    // ends as a missing "image" entry.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    std::string image = j.is_object() ? j.value("image", std::string()) : std::string();
    if (image.empty()) return missing("no \"image\" in " + full);
    if (ClimbsOutOf(image)) return missing("image path leaves the atlas folder");
    // Absolute, so the loader does not put the data folder in front of a relative data folder again.
    fs::path imagePath = fs::absolute(fs::path(full).parent_path() / image);
    // Load() never gives null. An image that fails comes back as a placeholder texture, and
    // Parse() then makes a placeholder for each valid sprite.
    auto tex = TextureLoader::Load(imagePath.string());
    std::string error;
    auto atlas = Parse(name, text, tex, &error);
    if (!atlas) return missing(error + " in " + full);
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Get(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto atlas = Load(name);
    // The key is the name as given, so "ui/common" and "ui/common.json" are loaded and held
    // separately.
    cache[name] = atlas;
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& atlasName, const std::string& spriteName) {
    return Get(atlasName)->GetSprite(spriteName);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    if (auto it = m_Sprites.find(spriteName); it != m_Sprites.end()) return it->second;
    if (auto it = m_Placeholders.find(spriteName); it != m_Placeholders.end()) return it->second;
    // A missing atlas already said so once; only name the sprite for a present one.
    if (!m_Missing)
        Log::Warning(Str("atlas '", m_Name, "' has no sprite '", spriteName, "'; drawing a placeholder"));
    auto s = MakePlaceholderSprite(spriteName);
    // Changes the atlas although the method is const, so lookups on one atlas must not run at the
    // same time on several threads.
    m_Placeholders[spriteName] = s;
    return s;
}

std::vector<std::string> SpriteAtlas::spriteNames() const {
    std::vector<std::string> out;
    for (auto& [n, s] : m_Sprites) out.push_back(n);
    return out;
}

void SpriteAtlas::ClearCache() {
    // Atlases still held by callers live on. Textures stay in TextureLoader's own cache, so
    // reloading changed images needs that cleared too.
    Cache().clear();
}

}  // namespace Engine

// The shipped theme art: every tile set holds a face for every face id a level uses, each face its
// own picture; the backgrounds and the vibe looks decode as the tall pictures the screens expect.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLoader.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = DRELK_DATA;

// A file that cannot be opened gives empty text, which the parsers below turn into a discarded
// value instead of an exception.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every face id the shipped levels place or draw at random.
std::set<int> LevelFaceIds() {
    std::set<int> ids;
    for (const auto& entry : fs::directory_iterator(kData / "TileNewLevel")) {
        if (entry.path().extension() != ".json") continue;
        // Exceptions are off: text that does not parse gives a discarded value, which contains
        // neither key, so that file adds no ids.
        nlohmann::json level = nlohmann::json::parse(ReadText(entry.path()), nullptr, false);
        for (const char* key : {"map", "randomType"}) {
            if (!level.contains(key)) continue;
            nlohmann::json list = level[key];
            // A list may be stored as JSON text inside a string, "[3,5]" rather than [3,5], and
            // then needs a second parse. If that fails, the array check below skips it.
            if (list.is_string()) list = nlohmann::json::parse(list.get<std::string>(), nullptr, false);
            if (!list.is_array()) continue;
            // Only positive integers count as faces, and the set drops repeats: [0, 5, 5, -1] adds
            // just 5.
            for (const auto& v : list)
                if (v.is_number_integer() && v.get<int>() > 0) ids.insert(v.get<int>());
        }
    }
    return ids;
}

// Null when the JSON does not parse or the picture cannot be read; the picture's name is taken
// from the JSON and looked up beside it. The caller has to check the result.
std::shared_ptr<Engine::SpriteAtlas> LoadSet(int set) {
    const fs::path json = kData / "3TileTexture" / (std::to_string(set) + ".json");
    const std::string text = ReadText(json);
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return nullptr;
    std::string error;
    auto texture =
        Engine::TextureLoader::ReadFile((json.parent_path() / j.value("image", "")).string(), &error);
    EXPECT_TRUE(texture) << "set " << set << ": " << error;
    return texture ? Engine::SpriteAtlas::Parse(std::to_string(set), text, texture, &error) : nullptr;
}

// A digest of the pixels a sprite covers, and how many of them are not transparent.
std::pair<size_t, int> Digest(const Engine::Sprite& sprite) {
    const Engine::Texture2D& t = *sprite.texture();
    const Engine::Rect r = sprite.rect();
    // The pixels are mixed in row by row, so the digest depends on their order but not on where
    // the sprite lies in its texture. Multiplication binds before the xor: a single opaque red
    // pixel gives 0 ^ 0xFF0000FF.
    size_t hash = 0;
    int opaque = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            const Engine::Color32 c = t.GetPixel(x, y);
            hash = hash * 1000003u ^ (size_t(c.r) << 24 | size_t(c.g) << 16 | size_t(c.b) << 8 | c.a);
            // The comparison adds 1 for a pixel with any alpha above 0, so faint edges count as
            // covered.
            opaque += c.a > 0;
        }
    return {hash, opaque};
}

}  // namespace

TEST(ThemeArt, EachTileSetHoldsEveryLevelFaceAndTheyDiffer) {
    const std::set<int> faces = LevelFaceIds();
    // Without this check an empty set of ids would let the face loop below pass without testing
    // anything.
    ASSERT_FALSE(faces.empty());
    // Kept outside the loop over the sets, so a face that repeats a picture from another set fails
    // as well as one that repeats within its own.
    std::map<size_t, std::string> seen;  // digest -> set/face, across all sets
    for (int set : {1, 2, 4}) {
        SCOPED_TRACE("set " + std::to_string(set));
        auto atlas = LoadSet(set);
        ASSERT_TRUE(atlas);
        for (const char* part : {"tile_bg", "tile_mask", "tile_glow", "tile_collect"})
            EXPECT_TRUE(atlas->HasSprite(part)) << part;
        for (int face : faces) {
            const std::string sprite_name = std::to_string(face) + "_sh";
            ASSERT_TRUE(atlas->HasSprite(sprite_name)) << "face " << face;
            auto sprite = atlas->GetSprite(sprite_name);
            const auto [hash, opaque] = Digest(*sprite);
            // The share of the sprite's rect that is not transparent: a 100 by 100 face needs more
            // than 1000 such pixels to pass.
            const float cover = float(opaque) / (sprite->rect().width * sprite->rect().height);
            EXPECT_GT(cover, 0.1f) << "face " << face << " is nearly empty";
            const std::string name = std::to_string(set) + "/" + std::to_string(face);
            // emplace leaves an existing entry alone and returns it, so on a clash the message can
            // name both faces.
            auto [it, added] = seen.emplace(hash, name);
            EXPECT_TRUE(added) << name << " is the same picture as " << it->second;
        }
    }
    // The coming-soon set ships no faces.
    EXPECT_FALSE(fs::exists(kData / "3TileTexture" / "3.json"));
}

TEST(ThemeArt, BackgroundsAndVibeLooksAreTallPictures) {
    std::vector<fs::path> pictures;
    for (int id = 1; id <= 7; ++id)
        pictures.push_back(kData / "Sprites/Tile" / ("bg" + std::to_string(id) + ".png"));
    for (const char* look : {"ui_haitandujiafeng@2x", "ui_yedian@2x", "ui_banjiang@2x", "ui_xingji@2x"})
        pictures.push_back(kData / "VibeTheme" / (std::string(look) + ".png"));
    std::set<size_t> digests;
    for (const fs::path& path : pictures) {
        std::string error;
        auto texture = Engine::TextureLoader::ReadFile(path.string(), &error);
        ASSERT_TRUE(texture) << path << ": " << error;
        EXPECT_GT(texture->height(), texture->width()) << path;
        // The same mixing as in Digest but over the whole texture and without alpha, so two
        // pictures that differ only in transparency count as repeats.
        size_t hash = 0;
        for (const Engine::Color32& c : texture->pixels())
            hash = hash * 1000003u ^ (size_t(c.r) << 16 | size_t(c.g) << 8 | c.b);
        EXPECT_TRUE(digests.insert(hash).second) << path << " repeats another picture";
    }
    // The board backgrounds are 9:16, as the cover fit expects.
    std::string error;
    auto bg = Engine::TextureLoader::ReadFile((kData / "Sprites/Tile/bg1.png").string(), &error);
    ASSERT_TRUE(bg);
    // 9:16 is 0.5625, so a ratio from about 0.5525 to 0.5725 passes; 1080 by 1920 matches exactly.
    // The first background is the one measured.
    EXPECT_NEAR(float(bg->width()) / bg->height(), 9.0f / 16.0f, 0.01f);
}

// The art tool's drawing, scaling and packing, and its recipe errors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/tools/art/ArtRecipe.h"

using namespace DrelkGame::Art;

namespace {

ArtImage Flat(int w, int h, Rgba c) {
    ArtImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.at(x, y) = c;
    return image;
}

}  // namespace

TEST(ArtImage, ScalingKeepsEdgeColourAndCoverage) {
    // A red square on transparency: shrinking and growing must not darken the edge (no bleed of the
    // transparent black) and must keep the covered share.
    ArtImage image(40, 40);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x) image.at(x, y) = {1, 0, 0, 1};
    for (int size : {13, 40, 97}) {
        const ArtImage scaled = image.Resized(size, size);
        float alpha = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Rgba& p = scaled.at(x, y);
                alpha += p.a;
                if (p.a > 0.05f) {
                    EXPECT_NEAR(p.r / p.a, 1.0f, 0.02f) << size;
                    EXPECT_LE(p.g, 0.001f);
                }
            }
        EXPECT_NEAR(alpha / (size * size), 0.25f, 0.02f) << size;
    }
}

TEST(ArtImage, ColoursParseAndRoundTrip) {
    Rgba c;
    EXPECT_TRUE(ParseColor("#FF800080", c));
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-4);
    EXPECT_NEAR(c.r, c.a, 1e-4);  // premultiplied
    for (const char* bad : {"FF8000", "#FF80", "#GG8000", "#FF8000801"})
        EXPECT_FALSE(ParseColor(bad, c)) << bad;
    const auto bytes = Flat(1, 1, {0.5f * 0.5f, 0, 0, 0.5f}).ToRgba8();
    EXPECT_EQ(bytes[0], 128);
    EXPECT_EQ(bytes[3], 128);
}

TEST(ArtImage, RoundRectFillsItsGradientWithSoftCorners) {
    ArtImage image(40, 20);
    ShapeStyle style;
    style.top = {1, 0, 0, 1};
    style.bottom = {0, 0, 1, 1};
    DrawRoundRect(image, 0, 0, 40, 20, 8, style);
    EXPECT_EQ(image.at(0, 0).a, 0);       // corner cut off
    EXPECT_GT(image.at(20, 1).r, 0.9f);   // top is red
    EXPECT_GT(image.at(20, 18).b, 0.9f);  // bottom is blue
    EXPECT_NEAR(image.at(20, 10).a, 1, 1e-5);
}

TEST(AtlasPacker, SpritesDoNotOverlapAndJsonNamesThem) {
    std::vector<PackedSprite> sprites;
    for (int i = 0; i < 12; ++i) {
        PackedSprite s;
        s.name = "s" + std::to_string(i);
        s.image = Flat(10 + i * 7, 30 - i, {0, 1, 0, 1});
        sprites.push_back(std::move(s));
    }
    sprites[3].border = {4, 5, 6, 7};
    ArtImage atlas;
    ASSERT_TRUE(AtlasPacker::Pack(sprites, 2, atlas, nullptr));
    for (size_t a = 0; a < sprites.size(); ++a) {
        const auto& r = sprites[a].rect;
        EXPECT_LE(r[0] + r[2], atlas.width());
        EXPECT_LE(r[1] + r[3], atlas.height());
        for (size_t b = a + 1; b < sprites.size(); ++b) {
            const auto& q = sprites[b].rect;
            const bool apart = r[0] + r[2] + 2 <= q[0] || q[0] + q[2] + 2 <= r[0] ||
                               r[1] + r[3] + 2 <= q[1] || q[1] + q[3] + 2 <= r[1];
            EXPECT_TRUE(apart) << sprites[a].name << " " << sprites[b].name;
        }
    }
    const auto json = nlohmann::json::parse(AtlasPacker::AtlasJson(sprites, "X.png", 100));
    EXPECT_EQ(json["image"], "X.png");
    EXPECT_EQ(json["origin"], "top-left");
    EXPECT_EQ(json["sprites"].size(), 12u);
    EXPECT_EQ(json["sprites"]["s3"]["border"], nlohmann::json::parse("[4,5,6,7]"));
    EXPECT_FALSE(json["sprites"]["s4"].contains("border"));

    sprites.push_back(sprites[0]);
    std::string error;
    EXPECT_FALSE(AtlasPacker::Pack(sprites, 2, atlas, &error));
    EXPECT_NE(error.find("s0"), std::string::npos);
}

TEST(ArtRecipe, DrawsEmojiAndExpandsEach) {
    EmojiSource emoji;
    BuiltAtlas built;
    std::string error;
    const char* recipe = R"({"output": "x/Icons", "sprites": [
        {"name": "bg", "size": [32, 32], "border": [8, 8, 8, 8],
         "layers": [{"type": "roundrect", "radius": 8, "fill": ["#202020E0", "#101010E0"]}]},
        {"each": ["1F48E", "2764 FE0F"], "name": "e_{each}", "size": [48, 48],
         "layers": [{"type": "emoji", "code": "{each}", "shadow": {"blur": 2}}]}]})";
    ASSERT_TRUE(ArtRecipe::Build(recipe, emoji, built, &error)) << error;
    ASSERT_EQ(built.sprites.size(), 3u);
    EXPECT_EQ(built.sprites[1].name, "e_1F48E");
    EXPECT_EQ(built.sprites[2].name, "e_2764 FE0F");
    // The diamond is drawn in colour, not as a grey box.
    const ArtImage& gem = built.sprites[1].image;
    int coloured = 0;
    for (int y = 0; y < gem.height(); ++y)
        for (int x = 0; x < gem.width(); ++x) {
            const Rgba& p = gem.at(x, y);
            if (p.a > 0.9f && p.b > p.r + 0.1f) ++coloured;
        }
    EXPECT_GT(coloured, 200);
    EXPECT_NE(built.json.find("\"image\": \"Icons.png\""), std::string::npos);
}

TEST(ArtRecipe, FaultsNameTheSprite) {
    EmojiSource emoji;
    struct Case {
        const char* recipe;
        const char* expect;
    } cases[] = {
        {"not json", "not a JSON object"},
        {R"({"sprites": []})", "\"output\""},
        {R"({"output": "a", "sprites": [{"name": "n", "layers": []}]})", "sprite n: \"size\""},
        {R"({"output": "a", "sprites": [{"name": "n", "size": [8, 8], "layers": [{"type": "blob"}]}]})",
         "unknown layer type"},
        {R"({"output": "a", "sprites": [{"name": "n", "size": [8, 8], "layers": [{"type": "roundrect", "fill": "red"}]}]})",
         "not a colour"},
        {R"({"output": "a", "sprites": [{"name": "n", "size": [8, 8], "layers": [{"type": "emoji", "code": "zz"}]}]})",
         "hex code points"},
        {R"({"output": "a", "sprites": [{"name": "n", "size": [8, 8], "layers": [{"type": "emoji", "code": "E000"}]}]})",
         "no picture for U+E000"},
    };
    for (const Case& c : cases) {
        BuiltAtlas built;
        std::string error;
        EXPECT_FALSE(ArtRecipe::Build(c.recipe, emoji, built, &error)) << c.recipe;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
}

/*
 * Covers the way from image bytes to something drawn: PNG and JPEG decoding, PNG encoding,
 * placeholders for pictures and sprites that cannot be had, and sprite lookup in an atlas. The
 * tests share one fixture that points the application's data path at the image fixtures and
 * empties the texture and atlas caches before and after. Comparing returned pointers shows
 * caching, and a log catcher shows that a failure is reported once, however often it is asked for.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <zlib.h>

#include "RenderTestSupport.h"
#include "engine/io/Application.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureLoader.h"

using namespace Engine;
using rendertest::LogCatcher;
namespace fs = std::filesystem;

namespace {

const std::string kImages = std::string(DRELK_FIXTURES) + "/engine/images";

// Uses EXPECT because gtest's ASSERT macros return without a value and cannot stand in a function
// that returns one; after a failed read the test goes on with whatever bytes it got.
std::vector<uint8_t> ReadAll(const fs::path& p) {
    std::vector<uint8_t> b;
    EXPECT_TRUE(ReadFileBytes(p.string(), b)) << p;
    return b;
}

class RenderImageTest : public ::testing::Test {
  protected:
    // The caches are emptied after the path changes, so a picture cached under the same name from
    // another data path cannot answer here, and the log counts start from a first load.
    void SetUp() override {
        previousData = Application::dataPath();
        Application::SetDataPath(kImages);
        TextureLoader::ClearCache();
        SpriteAtlas::ClearCache();
    }
    void TearDown() override {
        Application::SetDataPath(previousData);
        TextureLoader::ClearCache();
        SpriteAtlas::ClearCache();
    }
    std::string previousData;
};

TEST_F(RenderImageTest, PngDecodesWithRowsBottomUp) {
    auto tex = TextureLoader::Load("quad.png");
    ASSERT_EQ(tex->width(), 4);
    ASSERT_EQ(tex->height(), 2);
    EXPECT_FALSE(TextureLoader::IsPlaceholder(*tex));
    // The file's first (top) row is red, green, blue, white.
    EXPECT_EQ(tex->GetPixel(0, 1), Color32(255, 0, 0, 255));
    EXPECT_EQ(tex->GetPixel(3, 1), Color32(255, 255, 255, 255));
    // y 0 is the file's second row. The half-clear yellow keeps its full 255 colour, so pixels are
    // not multiplied by their alpha on loading.
    EXPECT_EQ(tex->GetPixel(0, 0), Color32(0, 0, 0, 0));
    EXPECT_EQ(tex->GetPixel(2, 0), Color32(255, 255, 0, 128));
    EXPECT_EQ(TextureLoader::Load("quad"), tex);  // extension found, and cached
}

TEST_F(RenderImageTest, PngEncodeRoundTripsEveryPixel) {
    Texture2D src(5, 3);
    // Every column and row has its own colour, so a flipped or shifted picture fails. The largest
    // alpha is 40 + 4 * 2 * 20 = 200, so no value wraps in its byte.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            src.SetPixel(x, y, Color32(uint8_t(x * 50), uint8_t(y * 100), 7, uint8_t(40 + x * y * 20)));
    auto png = src.EncodeToPNG();
    ASSERT_TRUE(ImageCodec::IsPng(png));
    Texture2D back;
    ASSERT_TRUE(back.LoadImage(png));
    ASSERT_EQ(back.width(), 5);
    ASSERT_EQ(back.height(), 3);
    EXPECT_EQ(back.pixels(), src.pixels());

    // And the same through a file a screenshot would write.
    fs::path file = fs::temp_directory_path() / ("drelk-render-" + std::to_string(getpid())) / "shot.png";
    OffscreenTarget target(5, 3);
    target.pixels() = src.pixels();
    // Nothing here creates the directory, so SavePng has to do it.
    ASSERT_TRUE(target.SavePng(file.string()));
    Texture2D fromFile;
    ASSERT_TRUE(fromFile.LoadImage(ReadAll(file)));
    EXPECT_EQ(fromFile.pixels(), src.pixels());
    fs::remove_all(file.parent_path());
}

TEST_F(RenderImageTest, JpegDecodes) {
    auto tex = TextureLoader::Load("photo.jpg");
    ASSERT_EQ(tex->width(), 8);
    Color32 p = tex->GetPixel(4, 4);
    // JPEG is lossy, so colours get a tolerance; it stores no alpha, so the decoder must fill in
    // exactly 255.
    EXPECT_NEAR(p.r, 200, 6);
    EXPECT_NEAR(p.g, 40, 6);
    EXPECT_EQ(p.a, 255);
}

TEST_F(RenderImageTest, UnreadableImagesGivePlaceholdersAndOneLogLine) {
    // The last path leads back to quad.png, which decodes well in the first test: it is refused
    // for stepping out of the data directory, not for its content.
    for (const char* path : {"corrupt.png", "empty.png", "nowhere.png", "../images/quad.png"}) {
        SCOPED_TRACE(path);
        LogCatcher log;
        auto tex = TextureLoader::Load(path);
        ASSERT_TRUE(tex);
        EXPECT_TRUE(TextureLoader::IsPlaceholder(*tex));
        EXPECT_EQ(tex->GetPixel(10, 10), Texture2D::PlaceholderColor(path));
        EXPECT_EQ(TextureLoader::Load(path), tex);
        // TryLoad reports the failure as null even though a placeholder for this path is already
        // cached.
        EXPECT_EQ(TextureLoader::TryLoad(path), nullptr);
        EXPECT_EQ(log.Count(path), 1);
    }
    // A failed LoadImage must leave the texture as it was, size and pixels both.
    Texture2D kept(2, 2, Color32(1, 2, 3, 4));
    EXPECT_FALSE(kept.LoadImage(ReadAll(kImages + "/corrupt.png")));
    EXPECT_EQ(kept.width(), 2);
    EXPECT_EQ(kept.GetPixel(1, 1), Color32(1, 2, 3, 4));
}

// A header may claim any size; a picture larger than a game draws is refused before any pixel is
// allocated, with an error that says so.
TEST_F(RenderImageTest, OversizedPicturesAreRefusedFromTheirHeaders) {
    auto png = Texture2D(1, 1).EncodeToPNG();
    // Rewrites the size in a valid PNG. The checksum is renewed too, or a decoder could refuse the
    // file for a bad checksum before looking at its size.
    auto withSize = [&](uint32_t w, uint32_t h) {
        std::vector<uint8_t> b = png;
        const uint8_t size[8] = {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w),
                                 uint8_t(h >> 24), uint8_t(h >> 16), uint8_t(h >> 8), uint8_t(h)};
        std::copy(size, size + 8, b.begin() + 16);  // IHDR's width and height
        uLong crc = crc32(0, b.data() + 12, 17);    // over "IHDR" and its data
        // PNG numbers are big-endian: i = 0 writes the top byte, with a shift of 24, and i = 3 the
        // lowest, with a shift of 0.
        for (int i = 0; i < 4; ++i) b[29 + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
        return b;
    };
    const std::vector<uint8_t> jpegHeader = {
        0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00,
        0x11, 0x08, 0x40, 0x00, 0x40, 0x00, 0x03, 0x01, 0x22, 0x00};  // 16384 x 16384
    // 9000 x 10 is just 90,000 pixels, so one long side is enough for refusal; 5000 x 5000 has
    // shorter sides but 25 million pixels.
    struct Case {
        std::vector<uint8_t> bytes;
        bool ok;
    } cases[] = {{withSize(16384, 16384), false},
                 {withSize(9000, 10), false},
                 {withSize(5000, 5000), false},
                 {jpegHeader, false}};
    for (auto& c : cases) {
        DecodedImage img;
        std::string error;
        EXPECT_FALSE(ImageCodec::Decode(c.bytes, img, &error));
        // The message matters: these bytes hold no picture of the claimed size, so decoding could
        // also fail later, after the allocation this test rules out.
        EXPECT_NE(error.find("out of range"), std::string::npos) << error;
        EXPECT_TRUE(img.pixels.empty());
    }
    DecodedImage ok;  // the real 1 x 1 picture still decodes
    EXPECT_TRUE(ImageCodec::Decode(png, ok));
}

TEST_F(RenderImageTest, PlaceholderColourIsStablePerName) {
    // Pinned: screenshots compared across runs rely on it.
    EXPECT_EQ(Texture2D::PlaceholderColor("btn_ok"), Texture2D::PlaceholderColor(std::string("btn_") + "ok"));
    EXPECT_EQ(Texture2D::PlaceholderColor("btn_ok"), Color32(97, 94, 191, 255));
    EXPECT_NE(Texture2D::PlaceholderColor("btn_ok"), Texture2D::PlaceholderColor("btn_cancel"));
    EXPECT_EQ(Texture2D::PlaceholderColor("").a, 255);
}

TEST_F(RenderImageTest, AtlasSpritesByName) {
    auto atlas = SpriteAtlas::Get("atlas");
    ASSERT_FALSE(atlas->missing());
    EXPECT_EQ(atlas->spriteCount(), 4u);  // "broken" is skipped
    auto yellow = atlas->GetSprite("yellow");
    EXPECT_FALSE(yellow->isPlaceholder());
    EXPECT_EQ(yellow->rect(), Rect(4, 0, 4, 4));
    // UVs are the rectangle over the 8 x 8 texture, as left, bottom, right, top: 4/8, 0/8, 8/8,
    // 4/8.
    EXPECT_EQ(yellow->outerUV(), Vector4(0.5f, 0, 1, 0.5f));
    EXPECT_EQ(yellow->pivot(), Vector2(0, 4));
    EXPECT_EQ(yellow->border(), Vector4(1, 1, 2, 2));
    EXPECT_EQ(yellow->pixelsPerUnit(), 50.0f);
    EXPECT_EQ(yellow->texture()->GetPixel(5, 1), Color32(255, 255, 0, 255));
    EXPECT_EQ(atlas->GetSprite("red")->texture()->GetPixel(1, 6), Color32(255, 0, 0, 255));

    // Rectangles must come out in the same bottom-up pixels from this atlas as well: yellow is
    // Rect(4, 0, 4, 4) in both.
    auto topLeft = SpriteAtlas::Get("atlas_topleft");
    EXPECT_EQ(topLeft->GetSprite("red")->rect(), Rect(0, 4, 4, 4));
    EXPECT_EQ(topLeft->GetSprite("yellow")->rect(), Rect(4, 0, 4, 4));
    EXPECT_EQ(SpriteAtlas::Get("atlas"), atlas);
}

TEST_F(RenderImageTest, MissingAtlasOrSpriteDrawsAPlaceholder) {
    LogCatcher log;
    auto atlas = SpriteAtlas::Get("atlas");
    auto ghost = atlas->GetSprite("ghost");
    EXPECT_EQ(atlas->GetSprite("ghost"), ghost);
    EXPECT_TRUE(ghost->isPlaceholder());
    EXPECT_EQ(log.Count("ghost"), 1);

    auto gone = SpriteAtlas::GetSprite("no/such/atlas", "btn_ok");
    SpriteAtlas::GetSprite("no/such/atlas", "btn_ok");
    SpriteAtlas::GetSprite("no/such/atlas", "btn_back");
    // Get returns an object even for an atlas that cannot be found; missing() tells it apart.
    // Three sprite requests under two names still log the atlas once.
    EXPECT_TRUE(SpriteAtlas::Get("no/such/atlas")->missing());
    EXPECT_TRUE(gone->isPlaceholder());
    EXPECT_EQ(log.Count("no/such/atlas"), 1);

    // On screen it is a flat block of the name's colour, never nothing.
    OffscreenTarget target(8, 8);
    DrawList l;
    l.commands.push_back(
        rendertest::Quad(0, 0, 8, 8, Color32(255, 255, 255, 255), gone->texture(), gone->outerUV()));
    // White vertices leave the texture's colour unchanged, and the black clear differs from the
    // expected (97, 94, 191), so a quad that drew nothing would fail. The colour follows the
    // sprite's name, not the atlas path.
    Renderer().Render(l, target, Color32(0, 0, 0, 255));
    EXPECT_EQ(target.GetPixel(4, 4), Texture2D::PlaceholderColor("btn_ok"));
}

}  // namespace

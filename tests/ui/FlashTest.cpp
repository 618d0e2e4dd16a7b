// The lightning bolt on the manual clock: how it grows, follows its tile and lights the outline,
// and how it looks beside a tile on the board's camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "UiHelpersFixture.h"
#include "engine/render/Display.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "ui/effects/ChangeOutline.h"
#include "ui/effects/Flash.h"

using namespace DrelkGame;

namespace {

// Builds a tile with an outline child and a lightning bolt, plays the bolt frame by frame and
// checks the line, the outline's colour and the final picture. Tile assembles the objects, Show
// starts the bolt, UntilPoints runs frames until the line has a given length, and Emission reads
// the outline's glow. Bolt fields can still be changed between Tile and Show. Points have to be
// read soon after the line is complete, since it is emptied again at the end.
class FlashTest : public UiHelpersTest {
  protected:
    // A tile with its outline child and a bolt whose line sits on the tile itself.
    Flash* Tile(Engine::Vector3 at, int points = 5) {
        Engine::GameObject* tile = Engine::GameObject::Create("Tile");
        tile->transform()->SetPosition(at);
        Engine::GameObject* bgGo = Engine::GameObject::Create("bg", tile->transform());
        auto* bg = bgGo->AddComponent<Engine::SpriteRenderer>();
        bg->SetSpriteRef("3TileTexture/1/tile_bg");
        // Each tile gets a material of its own, so lighting one outline does not show on another
        // tile.
        bg->SetSharedMaterial(Engine::Material::Create("Sprites/Outline"));
        bg->sharedMaterial()->SetFloat("_OutlineSize", 4);
        auto* outline = bgGo->AddComponent<ChangeOutline>();
        outline->brightColor = {1, 0.95f, 0.4f, 1};
        auto* line = tile->AddComponent<Engine::LineRenderer>();
        line->startWidth = line->endWidth = 0.25f;
        line->SetSpriteRef("atlas/UiHelpers/lightning_strip");
        line->SetSortingOrder(10);
        auto* flash = tile->AddComponent<Flash>();
        flash->pointNumber = points;
        // This has to match the child's name above, which is how the bolt finds the outline to
        // light.
        flash->tileOutline = "bg";
        return flash;
    }
    static Engine::Color Emission(Flash* f) {
        return f->transform()->Find("bg")->GetComponent<Engine::SpriteRenderer>()->material()->GetColor(
            "_Emission2", {});
    }
    // Runs frames until the line has `count` points (at most 60 frames).
    static bool UntilPoints(Flash* f, int count) {
        // The count is matched exactly and tested before each frame, so the caller gets the line
        // on the first frame where it has that length.
        for (int i = 0; i < 60; ++i) {
            if (f->Line()->positionCount() == count) return true;
            Engine::Runtime::RunFrames(1);
        }
        return false;
    }
};

TEST_F(FlashTest, TheBoltGrowsToItsEndLightsTheOutlineThenVanishes) {
    // With 0 inner points the line has just its two ends and the loop over inner points is
    // skipped; the rest must hold the same.
    for (int points : {5, 0}) {
        SCOPED_TRACE(points);
        Flash* flash = Tile({2, 3, 0}, points);
        EXPECT_EQ(Emission(flash), Engine::Color::black());  // enabling darkens it
        flash->Show();
        ASSERT_TRUE(UntilPoints(flash, points + 2));
        Engine::LineRenderer* line = flash->Line();
        // Start and end are offsets from the tile: at (2, 3) the defaults of 1 and -1 along x give
        // 3 and 1.
        EXPECT_EQ(line->GetPosition(0), Engine::Vector3(3, 3, 0));
        EXPECT_EQ(line->GetPosition(points + 1), Engine::Vector3(1, 3, 0));
        // The straight line covers 2 units in points + 1 steps. With five points the first would
        // lie at 3 - 2 / 6, about 2.667, so its x must fall between about 2.292 and 2.542.
        for (int i = 1; i <= points; ++i) {
            // Inner points lie 0.125 to 0.375 toward -x of the straight line, within offset / 2 of it.
            const float straightX = 3 - 2.0f * i / (points + 1);
            EXPECT_GE(straightX - line->GetPosition(i).x, 0.125f - 1e-4f) << i;
            EXPECT_LE(straightX - line->GetPosition(i).x, 0.375f + 1e-4f) << i;
            EXPECT_LE(std::abs(line->GetPosition(i).y - 3), 0.05f + 1e-4f) << i;
        }
        EXPECT_EQ(line->colorGradient().alphaKeys().back().alpha, 0.0f);  // faded toward the tip
        Frames(3);
        EXPECT_EQ(Emission(flash), (Engine::Color{1, 0.95f, 0.4f, 1}));
        float widest = 0;
        // The width swells before the line is emptied, so the largest value is gathered on the
        // way; 40 frames cap the wait.
        for (int i = 0; i < 40 && line->positionCount() > 0; ++i) {
            widest = std::max(widest, line->widthMultiplier);
            Frames(1);
        }
        EXPECT_EQ(line->positionCount(), 0);
        EXPECT_FLOAT_EQ(widest, 1.0f);
        EXPECT_FLOAT_EQ(line->widthMultiplier, 0.25f);
        for (const auto& k : line->colorGradient().alphaKeys()) EXPECT_FLOAT_EQ(k.alpha, 0.5f);
        EXPECT_EQ(Emission(flash), (Engine::Color{1, 0.95f, 0.4f, 1}));  // nothing darkens it again
    }
}

TEST_F(FlashTest, InnerPointsFollowAMovingTileWhileTheEndsStay) {
    Flash* flash = Tile({0, 0, 0});
    flash->Show();
    // Two points are the start and the first inner point. Moving the tile now separates what was
    // placed before the move from what comes after.
    ASSERT_TRUE(UntilPoints(flash, 2));
    flash->transform()->SetPosition({0, 1, 0});
    ASSERT_TRUE(UntilPoints(flash, 7));
    Engine::LineRenderer* line = flash->Line();
    // Both ends keep the places worked out from the tile's position at Show, even the last one,
    // which joins the line after the move.
    EXPECT_EQ(line->GetPosition(0), Engine::Vector3(1, 0, 0));
    EXPECT_EQ(line->GetPosition(6), Engine::Vector3(-1, 0, 0));
    EXPECT_LE(std::abs(line->GetPosition(1).y), 0.05f + 1e-4f);  // set before the move
    for (int i = 2; i <= 5; ++i) EXPECT_LE(std::abs(line->GetPosition(i).y - 1), 0.05f + 1e-4f) << i;
}

TEST_F(FlashTest, AMissingOrDisabledOutlineStaysDarkAndDisablingClearsTheLine) {
    Flash* flash = Tile({0, 0, 0});
    flash->transform()->Find("bg")->GetComponent<ChangeOutline>()->SetEnabled(false);
    flash->Show();
    ASSERT_TRUE(UntilPoints(flash, 7));
    Frames(3);
    EXPECT_EQ(Emission(flash), Engine::Color::black());
    flash->SetEnabled(false);
    EXPECT_EQ(flash->Line()->positionCount(), 0);

    Flash* bare = Tile({0, 0, 0});
    bare->tileOutline = "NoSuchChild";
    bare->Show();
    ASSERT_TRUE(UntilPoints(bare, 7));
}

TEST_F(FlashTest, TheBoltBesideATileInAScreenshot) {
    Engine::Display::Open(true, 540, 540);
    ASSERT_TRUE(Engine::Display::isOpen());
    Engine::Display::SetClearColor({40, 36, 70, 255});
    Engine::GameObject* camGo = Engine::GameObject::Create("Board Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Engine::Camera>();
    cam->SetOrthographicSize(2.5f);
    cam->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor({0.16f, 0.14f, 0.27f, 1});
    Flash* flash = Tile({-0.9f, -0.2f, 0});
    flash->GetComponent<Engine::LineRenderer>()->startWidth = 0.5f;
    flash->GetComponent<Engine::LineRenderer>()->endWidth = 0.35f;
    // From the tile at (-0.9, -0.2) the bolt runs from (2.2, 0.7) to (-0.05, -0.1), so it comes in
    // from the right.
    flash->startPos = {3.1f, 0.9f, 0};
    flash->endPos = {0.85f, 0.1f, 0};
    flash->pointNumber = 7;
    flash->offset = 0.5f;
    flash->Show();
    ASSERT_TRUE(UntilPoints(flash, 9));
    Frames(12);  // lit, near full width and alpha
    const std::string dir = std::filesystem::temp_directory_path() / "drelk-ui-shots";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/lightning.png";
    ASSERT_TRUE(Engine::Display::SaveScreenshot(path));
    auto shot = Engine::Display::ReadPixels();
    ASSERT_NE(shot, nullptr);
    // The bolt's pale blue glow and white core right of the tile, the lit gold outline around it.
    int bolt = 0, gold = 0;
    for (int y = 0; y < shot->height(); ++y)
        for (int x = 0; x < shot->width(); ++x) {
            // Red is not tested for the bolt, so the blue glow and the white core both count. Gold
            // asks for little blue: the bright colour is about 255, 242, 102 and passes, while the
            // background of about 41, 36, 69 fails both tests.
            const Engine::Color32 p = shot->GetPixel(x, y);
            if (x > 300 && p.b > 200 && p.g > 180) ++bolt;
            if (p.r > 220 && p.g > 200 && p.b < 130) ++gold;
        }
    EXPECT_GT(bolt, 400) << path;
    EXPECT_GT(gold, 150) << path;
    Engine::Display::Close();
}

}  // namespace

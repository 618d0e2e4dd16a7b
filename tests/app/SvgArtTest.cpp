// SVG drawings through librsvg: the pinned size, coverage, the faults, and their recipe forms.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/tools/art/ArtRecipe.h"
#include "app/tools/art/SvgSource.h"
#include "support/TestFolder.h"

using namespace DrelkGame::Art;
namespace fs = std::filesystem;

namespace {

// Left half opaque red, the lower right quarter half-covered blue, on a 10 x 10 view.
const char* Squares = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
  <rect x="0" y="0" width="5" height="10" fill="#FF0000"/>
  <rect x="5" y="5" width="5" height="5" fill="#0000FF" fill-opacity="0.5"/></svg>)";

// Writes one input file of a test. Missing parent folders are made first, so a path such as
// svg/girl/body.svg needs no setup of its own, and an existing file is replaced, which is how the
// check test redraws a part.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The unnamed stream closes at the end of the statement, so the text has left the buffer
    // before the next call opens the file. Binary mode keeps the \r\n bytes of the PNG-like input
    // as they are.
    std::ofstream(path, std::ios::binary) << text;
}

class SvgArt : public ::testing::Test {
  protected:
    void SetUp() override { m_Dir = TestSupport::FreshTestFolder("svg-art"); }
    void TearDown() override { fs::remove_all(m_Dir); }
    fs::path m_Dir;
};

}  // namespace

// Works through the fit: a 10 x 10 view in a 40 x 20 picture is scaled by the smaller of 4 and 2,
// giving a 20 x 20 drawing with (40 - 20) / 2 = 10 clear columns on either side.
TEST_F(SvgArt, DrawsAtThePinnedSizeFittedAndCentred) {
    std::string error;
    // A wide picture of a square view: the drawing is 20 x 20 in the middle, clear beside it.
    const ArtImage image = SvgSource::Render(Squares, 40, 20, &error);
    ASSERT_FALSE(image.empty()) << error;
    EXPECT_EQ(image.width(), 40);
    EXPECT_EQ(image.height(), 20);
    // Columns 2 and 37 lie outside the drawing's span of 10 to 30, so nothing may be painted
    // there.
    EXPECT_EQ(image.at(2, 10).a, 0);
    EXPECT_EQ(image.at(37, 10).a, 0);
    // Minus the 10 columns and divided by 2, these pixels are the view's (2.5, 2.5) in the red
    // half, (7.5, 2) above the blue square, and (7.5, 7.5) inside it.
    const Rgba red = image.at(15, 5), clear = image.at(25, 4), blue = image.at(25, 15);
    EXPECT_NEAR(red.a, 1, 1e-3);
    EXPECT_NEAR(red.r, 1, 1e-3);
    EXPECT_EQ(clear.a, 0);
    EXPECT_NEAR(blue.a, 0.5f, 0.01f);
    EXPECT_NEAR(blue.b, 0.5f, 0.01f);  // premultiplied, as the tool's pictures are
    EXPECT_EQ(blue.r, 0);

    // The same file at the same size gives the same pixels.
    const ArtImage again = SvgSource::Render(Squares, 40, 20, &error);
    EXPECT_EQ(again.ToRgba8(), image.ToRgba8());
    // Sizes below and above the view's own 10 units, with 7 and 1 not dividing evenly: the picture
    // must have the size asked for, whatever the view says.
    for (int side : {1, 7, 300}) {
        const ArtImage sized = SvgSource::Render(Squares, side, side, &error);
        EXPECT_EQ(sized.width(), side);
        EXPECT_EQ(sized.height(), side);
    }
}

// A fault gives an empty image and a message that holds the path as it was passed in. The files
// differ in how far reading gets: absent, cut short, not XML, without content, or well formed.
TEST_F(SvgArt, FaultsAreErrorsNamingTheFile) {
    // Cut off inside a tag, so the XML never closes.
    Write(m_Dir / "corrupt.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=");
    Write(m_Dir / "notsvg.svg", "\x89PNG\r\n\x1a\n binary");
    Write(m_Dir / "empty.svg", "");
    Write(m_Dir / "text.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><text x="1" y="8">Hi</text></svg>)");
    Write(m_Dir / "good.svg", Squares);
    // One faulty request and a piece of the message it must give. The last two cases use a file
    // that draws and ask for a size just out of range, 0 wide and one above MaxSide high.
    struct Case {
        const char* file;
        int width, height;
        const char* expect;
    } cases[] = {
        {"missing.svg", 16, 16, "can not read"},
        {"corrupt.svg", 16, 16, "not a readable SVG"},
        {"notsvg.svg", 16, 16, "not a readable SVG"},
        {"empty.svg", 16, 16, "empty"},
        {"text.svg", 16, 16, "text"},
        {"good.svg", 0, 16, "size"},
        {"good.svg", 16, SvgSource::MaxSide + 1, "size"},
    };
    for (const Case& c : cases) {
        const std::string path = (m_Dir / c.file).string();
        // A new string for each case, so a message left by the case before can not satisfy the
        // checks.
        std::string error;
        EXPECT_TRUE(SvgSource::RenderFile(path, c.width, c.height, &error).empty()) << c.file;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
    std::string error;
    // The same file draws at 16 x 16, which shows that the two size cases fail for their size and
    // not for the file.
    EXPECT_FALSE(SvgSource::RenderFile((m_Dir / "good.svg").string(), 16, 16, &error).empty()) << error;
}

// Builds recipes from files on disk: a folder entry that becomes one sprite per drawing, a layered
// sprite, a trimmed one, and entries that must be refused.
TEST_F(SvgArt, RecipesDrawFilesLayersAndWholeFolders) {
    // A figure's parts share one canvas so that they stack in place; a stray non-SVG is not a part.
    Write(m_Dir / "svg/girl/body.svg", Squares);
    Write(m_Dir / "svg/girl/hat.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
        <circle cx="5" cy="2" r="2" fill="#00FF00"/></svg>)");
    Write(m_Dir / "svg/girl/notes.txt", "not a part");
    // Makes a folder that exists but has no drawing in it, so that its fault can be told from that
    // of svg/nowhere, which is never made.
    Write(m_Dir / "svg/empty/.keep", "");
    // Relative paths in the recipes start here: ../svg/girl leads to svg/girl in the test folder.
    // The folder is really created because a POSIX path that goes through a missing folder and
    // back with .. does not resolve.
    const std::string folder = (m_Dir / "recipes").string();
    fs::create_directories(folder);
    EmojiSource emoji;
    BuiltAtlas built;
    std::string error;
    // {each} stands for the file's name without its ending, so body.svg becomes girl_body. The
    // second entry stacks its layers in the order given, the drawing above the white shape.
    const char* recipe = R"({"output": "out/Girl", "sprites": [
        {"folder": "../svg/girl", "name": "girl_{each}", "size": [30, 60], "pivot": [0.5, 0]},
        {"name": "badge", "size": [40, 40],
         "layers": [{"type": "roundrect", "fill": "#FFFFFF"},
                    {"type": "svg", "file": "../svg/girl/body.svg", "rect": [10, 10, 20, 20]}]}]})";
    ASSERT_TRUE(ArtRecipe::Build(recipe, emoji, built, &error, folder)) << error;
    // Two drawings from the folder and the badge; notes.txt would make it four.
    ASSERT_EQ(built.sprites.size(), 3u);
    EXPECT_EQ(built.sprites[0].name, "girl_body");
    EXPECT_EQ(built.sprites[1].name, "girl_hat");
    for (int i : {0, 1}) {
        EXPECT_EQ(built.sprites[i].image.width(), 30);
        EXPECT_EQ(built.sprites[i].image.height(), 60);
        EXPECT_EQ(built.sprites[i].pivot[1], 0);
    }
    // The hat sits at the top of the shared canvas, where the body's view puts it.
    const ArtImage& hat = built.sprites[1].image;
    // The 10 x 10 view is scaled by 3 in a 30 x 60 canvas and starts at row (60 - 30) / 2 = 15.
    // The circle's centre (5, 2) lands on (15, 15 + 6) = (15, 21); row 40 is inside the view but
    // below the circle.
    EXPECT_GT(hat.at(15, 21).g, 0.9f);
    EXPECT_EQ(hat.at(15, 40).a, 0);
    // The layer is fitted into its rect: red at the rect's left, white paper outside it.
    const ArtImage& badge = built.sprites[2].image;
    // The rect starts at 10 and is 20 wide, so red covers columns 10 to 20. White has high red as
    // well, so the low green is what proves that the drawing lies on top.
    EXPECT_GT(badge.at(13, 20).r, 0.9f);
    EXPECT_LT(badge.at(13, 20).g, 0.1f);
    EXPECT_GT(badge.at(5, 20).g, 0.9f);

    // Cut to what it draws, the part keeps its pivot on the canvas's point and says what it kept.
    BuiltAtlas trimmed;
    ASSERT_TRUE(ArtRecipe::Build(R"({"output": "out/T", "sprites": [{"name": "hat", "size": [30, 60],
        "pivot": [0.5, 0], "trim": true, "svg": "../svg/girl/hat.svg"}]})",
                                 emoji, trimmed, &error, folder))
        << error;
    const PackedSprite& cut = trimmed.sprites[0];
    // Left, top, width and height of the piece that was kept, in pixels of the untrimmed canvas
    // with y going down.
    const auto& kept = cut.trimmed;
    EXPECT_EQ(cut.image.width(), kept[2]);
    EXPECT_EQ(cut.image.height(), kept[3]);
    EXPECT_NEAR(kept[0] + kept[2] / 2.0, 15, 1);  // the hat's circle, centred at (15, 21), radius 6
    EXPECT_NEAR(kept[1] + kept[3] / 2.0, 21, 1);
    // The circle is 12 pixels wide; the limit leaves a pixel on each side for its soft edge.
    EXPECT_LE(kept[2], 14);
    // The pivot is a fraction of the kept piece, so it has to be worked out anew: a piece 12 wide
    // starting at 9 needs 0.5, as 9 + 0.5 * 12 is the canvas's 15.
    EXPECT_NEAR(kept[0] + cut.pivot[0] * kept[2], 15, 1e-3);
    // Pivots count from the bottom, hence 60 less top and height. A piece 12 high starting at 15
    // ends 33 above the bottom and needs a pivot of -33 / 12 = -2.75: a trimmed sprite's pivot may
    // lie outside 0 to 1.
    EXPECT_NEAR(60 - kept[1] - kept[3] + cut.pivot[1] * kept[3], 0, 1e-3);
    EXPECT_NE(trimmed.json.find("\"trimmed\""), std::string::npos);
    // No sprite of the first recipe asks for trimming, so its JSON must not have the key.
    EXPECT_EQ(built.json.find("\"trimmed\""), std::string::npos);

    // A single sprite entry, put into a recipe below, and a piece of the message that its failure
    // must give.
    struct Case {
        const char* sprite;
        const char* expect;
    } cases[] = {
        {R"({"name": "n", "size": [8, 8], "svg": "../svg/none.svg"})", "sprite n: "},
        {R"({"name": "n", "size": [8, 8], "svg": "/etc/x.svg"})", "absolute"},
        {R"({"name": "n", "size": [8, 8], "layers": [{"type": "svg"}]})", "needs a \"file\""},
        {R"({"folder": "../svg/empty", "size": [8, 8]})", "holds no .svg file"},
        {R"({"folder": "../svg/nowhere", "size": [8, 8]})", "is not a folder"},
    };
    for (const Case& c : cases) {
        BuiltAtlas failed;
        error.clear();
        const std::string text = std::string(R"({"output": "a", "sprites": [)") + c.sprite + "]}";
        EXPECT_FALSE(ArtRecipe::Build(text, emoji, failed, &error, folder)) << c.sprite;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
    // Repeats the missing file with an atlas that already holds sprites as the target, and looks
    // for the file's name where the case above looked for the sprite's.
    EXPECT_FALSE(ArtRecipe::Build(
        R"({"output": "a", "sprites": [{"name": "n", "size": [8, 8], "svg": "../svg/none.svg"}]})", emoji,
        built, &error, folder));
    EXPECT_NE(error.find("none.svg"), std::string::npos) << error;
}

// Builds the real icons recipe with its own folder as the base for relative paths, then judges the
// coin by coverage and colour, so small changes to the drawing pass.
TEST(SvgArtSources, OurCoinDrawsAsAGoldCoin) {
    const fs::path recipes = fs::path(DRELK_ART_SOURCES) / "recipes";
    std::ifstream in(recipes / "icons.json");
    ASSERT_TRUE(in);
    // The extra parentheses round the first argument keep this from being read as the declaration
    // of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EmojiSource emoji;
    BuiltAtlas built;
    std::string error;
    ASSERT_TRUE(ArtRecipe::Build(text, emoji, built, &error, recipes.string())) << error;
    const PackedSprite* coin = nullptr;
    for (const PackedSprite& s : built.sprites)
        if (s.name == "coin") coin = &s;
    ASSERT_NE(coin, nullptr);
    const ArtImage& image = coin->image;
    ASSERT_EQ(image.width(), 96);
    // Round: clear in the corners, solid gold across the middle.
    for (auto [x, y] : {std::pair{1, 1}, {94, 1}, {1, 94}, {94, 94}}) EXPECT_EQ(image.at(x, y).a, 0);
    // Nine samples from column 12 to 76. Red and green must both stand clear of blue, which a grey
    // or a white fill would fail.
    for (int x = 12; x < 84; x += 8) {
        const Rgba& p = image.at(x, 46);
        EXPECT_NEAR(p.a, 1, 1e-3) << x;
        EXPECT_GT(p.r, p.b + 0.3f) << x;
        EXPECT_GT(p.g, p.b + 0.15f) << x;
    }
}

TEST_F(SvgArt, CheckCatchesAChangedDrawing) {
    // The reproduction check as the tests run it: build, check, then one part redrawn.
    const std::string red = Squares, green = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
        <circle cx="5" cy="5" r="4" fill="#00FF00"/></svg>)";
    Write(m_Dir / "sources/svg/parts/arm.svg", red);
    Write(m_Dir / "sources/svg/parts/leg.svg", red);
    // The 512 x 512 glow is there for its size: a part of 64 x 64 has 4096 pixels against its
    // 262144, so a changed part is lost in an average over the atlas.
    Write(m_Dir / "sources/recipes/parts.json", R"({"output": "data/Parts", "sprites": [
        {"folder": "../svg/parts", "size": [64, 64]},
        {"name": "big", "size": [512, 512], "layers": [{"type": "glow", "color": "#FFFFFFFF"}]}]})");
    // With "pictures" each sprite becomes a PNG of its own in the output folder. This one draws
    // arm.svg, which the atlas uses too.
    Write(m_Dir / "sources/recipes/bg.json", R"({"output": "data/bg", "pictures": true, "sprites": [
        {"name": "bg1", "size": [90, 160], "svg": "../svg/parts/arm.svg"}]})");
    Write(m_Dir / "sources/recipes/bad.json", R"({"output": "data/bad", "pictures": true, "sprites": [
        {"name": "../up", "size": [9, 9], "svg": "../svg/parts/arm.svg"}]})");
    const std::string tool = std::string(DRELK_BIN) + "/drelk-art";
    const std::string log = (m_Dir / "log.txt").string();
    // Runs the tool through the shell and gives its exit code, or -1 if the command did not exit
    // normally. The log is overwritten on each run, so said() returns the output of the latest
    // command alone.
    auto run = [&](const std::string& command, const std::string& recipe) {
        const std::string line = tool + " " + command + " --root " + m_Dir.string() + " " +
                                 (m_Dir / "sources/recipes" / recipe).string() + " >" + log + " 2>&1";
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    auto said = [&] {
        std::ifstream in(log);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    ASSERT_EQ(run("build", "parts.json"), 0) << said();
    ASSERT_EQ(run("build", "bg.json"), 0) << said();
    EXPECT_TRUE(fs::exists(m_Dir / "data/Parts.png") && fs::exists(m_Dir / "data/Parts.json"));
    ASSERT_TRUE(fs::exists(m_Dir / "data/bg/bg1.png"));
    EXPECT_FALSE(fs::exists(m_Dir / "data/bg.json"));
    EXPECT_EQ(run("check", "parts.json"), 0) << said();
    EXPECT_EQ(run("check", "bg.json"), 0) << said();

    // A small part of a large atlas: the whole's mean barely moves, the part's does.
    Write(m_Dir / "sources/svg/parts/leg.svg", green);
    EXPECT_EQ(run("check", "parts.json"), 1);
    EXPECT_NE(said().find("in sprite leg"), std::string::npos) << said();
    Write(m_Dir / "sources/svg/parts/arm.svg", green);
    EXPECT_EQ(run("check", "bg.json"), 1);
    EXPECT_NE(said().find("bg1.png differs"), std::string::npos) << said();
    // A new part is a new sprite: the checked-in atlas no longer matches.
    Write(m_Dir / "sources/svg/parts/leg.svg", red);
    Write(m_Dir / "sources/svg/parts/arm.svg", red);
    Write(m_Dir / "sources/svg/parts/hand.svg", red);
    EXPECT_EQ(run("check", "parts.json"), 1);
    // A picture's name is its file name: nothing is written outside the output folder.
    EXPECT_EQ(run("build", "bad.json"), 1);
    EXPECT_NE(said().find("file name"), std::string::npos) << said();
    EXPECT_FALSE(fs::exists(m_Dir / "data/up.png"));
}

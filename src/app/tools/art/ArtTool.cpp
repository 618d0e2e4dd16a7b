// drelk-art: draws all of the game's generated art.
//   drelk-art build [--root DIR] RECIPE...    write each recipe's atlas PNG and JSON (or its
//                                             pictures) under DIR
//   drelk-art check [--root DIR] RECIPE...    redraw and compare with the files under DIR
//   drelk-art story OUTDIR                    the story's pictures, music and video (StoryArt.h)
//   drelk-art tiles DATA_DIR [EMOJI_FONT]     the tile game's atlases (TileArt.h)
//   drelk-art render SVG WIDTH HEIGHT PNG     one SVG drawing as a PNG, to look at while drawing
// The recipes (sources/recipes, drawing shapes, emoji and the SVG files of sources/svg) and their
// atlases are checked in; `check` (run by the tests) proves the recipes still make them. The story
// and tile art are drawn in code with the same shared steps (ArtCanvas.h). See README.md.
// Exit codes: 0 done (or the same), 1 a recipe failed or differs, 2 bad arguments.
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/tools/art/ArtRecipe.h"
#include "app/tools/art/StoryArt.h"
#include "app/tools/art/SvgSource.h"
#include "app/tools/art/TileArt.h"
#include "engine/render/ImageCodec.h"

namespace fs = std::filesystem;
using namespace DrelkGame::Art;

namespace {

constexpr int ExitOk = 0, ExitFailed = 1, ExitBadArguments = 2;
// Mean difference per channel (0..255) that still counts as the same picture: other builds of the
// font library may round a few edge pixels differently.
constexpr double SameTolerance = 1.5;

int Usage(const std::string& problem) {
    if (!problem.empty()) std::cerr << "drelk-art: " << problem << "\n";
    std::cerr << "usage: drelk-art build|check [--root DIR] RECIPE...\n"
                 "       drelk-art story OUTDIR\n"
                 "       drelk-art tiles DATA_DIR [EMOJI_FONT]\n"
                 "       drelk-art render SVG WIDTH HEIGHT PNG\n";
    return ExitBadArguments;
}

bool ReadFile(const fs::path& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteFile(const fs::path& path, const void* data, size_t size, std::string& problem) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.flush();
        if (!out) {
            problem = "can not write " + temp.string();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        problem = "can not write " + path.string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::vector<Engine::Color32> Pixels(const ArtImage& image) {
    const std::vector<uint8_t> bytes = image.ToRgba8();
    std::vector<Engine::Color32> pixels(bytes.size() / 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {bytes[i * 4], bytes[i * 4 + 1], bytes[i * 4 + 2], bytes[i * 4 + 3]};
    return pixels;
}

// Mean difference per channel over a rectangle (x, y, w, h) of two pictures of one width.
double MeanDifference(const std::vector<Engine::Color32>& fresh, const std::vector<Engine::Color32>& old,
                      int width, const std::array<int, 4>& rect) {
    double total = 0;
    for (int y = rect[1]; y < rect[1] + rect[3]; ++y)
        for (int x = rect[0]; x < rect[0] + rect[2]; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            const Engine::Color32 &a = fresh[i], &b = old[i];
            // Colour under a transparent pixel does not show; weigh it by coverage.
            const double cover = std::max(a.a, b.a) / 255.0;
            total += (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) * cover +
                     std::abs(a.a - b.a);
        }
    const double count = static_cast<double>(rect[2]) * rect[3] * 4.0;
    return count > 0 ? total / count : 0;
}

// Whether `png` still holds `fresh`, over the whole and within each of `parts` (x, y, w, h): one
// changed part of a large atlas is lost in the whole's mean.
bool SamePicture(const ArtImage& fresh, const fs::path& png, const std::vector<PackedSprite>& parts,
                 std::string& problem) {
    std::vector<uint8_t> bytes;
    Engine::DecodedImage image;
    std::string error;
    if (!ReadFile(png, bytes) || !Engine::ImageCodec::Decode(bytes, image, &error)) {
        problem = png.string() + " can not be read " + error;
        return false;
    }
    if (image.width != fresh.width() || image.height != fresh.height()) {
        problem = png.string() + " has another size than the recipe makes";
        return false;
    }
    const std::vector<Engine::Color32> pixels = Pixels(fresh);
    const int width = fresh.width();
    double mean = MeanDifference(pixels, image.pixels, width, {0, 0, width, fresh.height()});
    std::string where;
    for (const PackedSprite& s : parts) {
        const double inSprite = MeanDifference(pixels, image.pixels, width, s.rect);
        if (inSprite > SameTolerance && inSprite > mean) {
            mean = inSprite;
            where = " in sprite " + s.name;
        }
    }
    if (mean > SameTolerance) {
        problem = png.string() + " differs from what the recipe makes" + where + " (mean difference " +
                  std::to_string(mean) + ")";
        return false;
    }
    return true;
}

fs::path PicturePath(const fs::path& root, const BuiltAtlas& built, const std::string& name) {
    return root / built.output / (name + ".png");
}

fs::path AtlasPath(const fs::path& root, const BuiltAtlas& built, const char* extension) {
    fs::path path = root / built.output;
    path += extension;
    return path;
}

bool Check(const BuiltAtlas& built, const fs::path& root, std::string& problem) {
    if (built.pictures) {
        for (const PackedSprite& s : built.sprites)
            if (!SamePicture(s.image, PicturePath(root, built, s.name), {}, problem)) return false;
        return true;
    }
    const fs::path json = AtlasPath(root, built, ".json");
    std::vector<uint8_t> bytes;
    if (!ReadFile(json, bytes)) {
        problem = json.string() + " is missing";
        return false;
    }
    if (std::string(bytes.begin(), bytes.end()) != built.json) {
        problem = json.string() + " differs from what the recipe makes";
        return false;
    }
    return SamePicture(built.image, AtlasPath(root, built, ".png"), built.sprites, problem);
}

bool WritePng(const ArtImage& image, const fs::path& png, std::string& problem) {
    const auto pixels = Pixels(image);
    const auto encoded = Engine::ImageCodec::EncodePng(pixels.data(), image.width(), image.height(), true);
    if (encoded.empty()) {
        problem = "can not encode the picture";
        return false;
    }
    return WriteFile(png, encoded.data(), encoded.size(), problem);
}

int RenderSvg(char** argv) {
    int size[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        char* end = nullptr;
        const long v = std::strtol(argv[3 + i], &end, 10);
        if (!end || *end || v < 1 || v > SvgSource::MaxSide) return Usage("WIDTH and HEIGHT are pixels");
        size[i] = static_cast<int>(v);
    }
    std::string problem;
    const ArtImage image = SvgSource::RenderFile(argv[2], size[0], size[1], &problem);
    if (image.empty() || !WritePng(image, argv[5], problem)) {
        std::cerr << "drelk-art: " << problem << "\n";
        return ExitFailed;
    }
    return ExitOk;
}

bool Write(const BuiltAtlas& built, const fs::path& root, std::string& problem) {
    if (built.pictures) {
        for (const PackedSprite& s : built.sprites) {
            const fs::path png = PicturePath(root, built, s.name);
            if (!WritePng(s.image, png, problem)) return false;
            std::cout << png.string() << ": " << s.image.width() << " x " << s.image.height() << "\n";
        }
        return true;
    }
    const fs::path png = AtlasPath(root, built, ".png"), json = AtlasPath(root, built, ".json");
    if (!WritePng(built.image, png, problem) ||
        !WriteFile(json, built.json.data(), built.json.size(), problem))
        return false;
    std::cout << png.string() << ": " << built.sprites.size() << " sprites, " << built.image.width() << " x "
              << built.image.height() << "\n";
    return true;
}

// Builds or checks each recipe; the recipe's SVG files are named from its own folder.
int RunRecipes(bool check, const fs::path& root, const std::vector<std::string>& recipes) {
    EmojiSource emoji;
    int result = ExitOk;
    for (const std::string& recipe : recipes) {
        std::vector<uint8_t> text;
        if (!ReadFile(recipe, text)) {
            std::cerr << recipe << ": can not read\n";
            result = ExitFailed;
            continue;
        }
        BuiltAtlas built;
        std::string problem;
        const fs::path folder = fs::path(recipe).parent_path();
        if (!ArtRecipe::Build(std::string(text.begin(), text.end()), emoji, built, &problem,
                              folder.empty() ? "." : folder.string())) {
            std::cerr << recipe << ": " << problem << "\n";
            result = ExitFailed;
        } else if (check ? !Check(built, root, problem) : !Write(built, root, problem)) {
            std::cerr << recipe << ": " << problem << (check ? "; run drelk-art build" : "") << "\n";
            result = ExitFailed;
        }
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage("");
    const std::string command = argv[1];
    if (command == "story") {
        if (argc != 3) return Usage("story needs one output folder");
        return DrawStoryArt(argv[2]) == 0 ? ExitOk : ExitFailed;
    }
    if (command == "tiles") {
        if (argc != 3 && argc != 4) return Usage("tiles needs a data folder and at most a font");
        return DrawTileArt(argv[2], argc == 4 ? argv[3] : EmojiSource::DefaultFont) == 0 ? ExitOk
                                                                                         : ExitFailed;
    }
    if (command == "render") {
        if (argc != 6) return Usage("render needs an SVG, a width, a height and a PNG");
        return RenderSvg(argv);
    }
    if (command != "build" && command != "check") return Usage("unknown command " + command);
    fs::path root = ".";
    std::vector<std::string> recipes;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--root") {
            if (++i >= argc) return Usage("--root needs a folder");
            root = argv[i];
        } else {
            recipes.push_back(arg);
        }
    }
    if (recipes.empty()) return Usage("no recipe given");
    return RunRecipes(command == "check", root, recipes);
}

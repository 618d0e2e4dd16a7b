// drelk-art: draws all of the game's generated art.
//   drelk-art build [--root DIR] RECIPE...    write each recipe's atlas PNG and JSON under DIR
//   drelk-art check [--root DIR] RECIPE...    redraw and compare with the files under DIR
//   drelk-art story OUTDIR                    the story's pictures, music and video (StoryArt.h)
//   drelk-art tiles DATA_DIR [EMOJI_FONT]     the tile game's atlases (TileArt.h)
// The recipes' atlases are checked in; `check` (run by the tests) proves the recipes still make
// them. The story and tile art are drawn in code with the same shared steps (ArtCanvas.h).
// Exit codes: 0 done (or the same), 1 a recipe failed or differs, 2 bad arguments.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/tools/art/ArtRecipe.h"
#include "app/tools/art/StoryArt.h"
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
                 "       drelk-art tiles DATA_DIR [EMOJI_FONT]\n";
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

bool Compare(const BuiltAtlas& built, const fs::path& png, const fs::path& json, std::string& problem) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(json, bytes)) {
        problem = json.string() + " is missing";
        return false;
    }
    if (std::string(bytes.begin(), bytes.end()) != built.json) {
        problem = json.string() + " differs from what the recipe makes";
        return false;
    }
    Engine::DecodedImage image;
    std::string error;
    if (!ReadFile(png, bytes) || !Engine::ImageCodec::Decode(bytes, image, &error)) {
        problem = png.string() + " can not be read " + error;
        return false;
    }
    if (image.width != built.image.width() || image.height != built.image.height()) {
        problem = png.string() + " has another size than the recipe makes";
        return false;
    }
    const std::vector<Engine::Color32> fresh = Pixels(built.image);
    double total = 0;
    for (size_t i = 0; i < fresh.size(); ++i) {
        const Engine::Color32 &a = fresh[i], &b = image.pixels[i];
        // Colour under a transparent pixel does not show; weigh it by coverage.
        const double cover = std::max(a.a, b.a) / 255.0;
        total +=
            (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) * cover + std::abs(a.a - b.a);
    }
    const double mean = fresh.empty() ? 0 : total / (fresh.size() * 4.0);
    if (mean > SameTolerance) {
        problem = png.string() + " differs from what the recipe makes (mean difference " +
                  std::to_string(mean) + ")";
        return false;
    }
    return true;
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
        if (!ArtRecipe::Build(std::string(text.begin(), text.end()), emoji, built, &problem)) {
            std::cerr << recipe << ": " << problem << "\n";
            result = ExitFailed;
            continue;
        }
        const fs::path base = root / built.output;
        fs::path png = base, json = base;
        png += ".png";
        json += ".json";
        if (command == "check") {
            if (!Compare(built, png, json, problem)) {
                std::cerr << recipe << ": " << problem << "; run drelk-art build\n";
                result = ExitFailed;
            }
            continue;
        }
        const auto pixels = Pixels(built.image);
        const auto encoded =
            Engine::ImageCodec::EncodePng(pixels.data(), built.image.width(), built.image.height(), true);
        if (encoded.empty() || !WriteFile(png, encoded.data(), encoded.size(), problem) ||
            !WriteFile(json, built.json.data(), built.json.size(), problem)) {
            std::cerr << recipe << ": " << (problem.empty() ? "can not encode the picture" : problem) << "\n";
            result = ExitFailed;
            continue;
        }
        std::cout << png.string() << ": " << built.sprites.size() << " sprites, " << built.image.width()
                  << " x " << built.image.height() << "\n";
    }
    return result;
}

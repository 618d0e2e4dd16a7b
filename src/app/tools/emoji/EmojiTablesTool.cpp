// drelk-emoji-tables: turns an emoji atlas drawn by drelk-art into the two tables the rich-text
// labels read.
//
//   drelk-emoji-tables info ATLAS.json OUT.txt   sprites named by code points ("1f600",
//       "1f1fa-1f1f8") -> "key x y w h" lines in atlas fractions, lower-left origin
//   drelk-emoji-tables tags ATLAS.json OUT.txt   sprites named by tag ("ok") -> a header line and
//       "id<TAB>[tag]<TAB>name<TAB>x<TAB>y<TAB>size" rows (square cells)
//
// The atlas picture's size is read from the PNG header. Exit codes: 0 written, 1 bad input, 2 bad
// arguments.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Width and height from a PNG's IHDR chunk.
bool PngSize(const std::string& bytes, int& w, int& h) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return false;
    auto be = [&](size_t at) {
        return int((uint8_t(bytes[at]) << 24) | (uint8_t(bytes[at + 1]) << 16) |
                   (uint8_t(bytes[at + 2]) << 8) | uint8_t(bytes[at + 3]));
    };
    w = be(16), h = be(20);
    return w > 0 && h > 0;
}

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

int Fail(const std::string& message) {
    std::cerr << "drelk-emoji-tables: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (std::string(argv[1]) != "info" && std::string(argv[1]) != "tags")) {
        std::cerr << "usage: drelk-emoji-tables info|tags ATLAS.json OUT.txt\n";
        return 2;
    }
    const std::string mode = argv[1], atlasPath = argv[2], outPath = argv[3];
    std::string text, png;
    if (!ReadFile(atlasPath, text)) return Fail("cannot read " + atlasPath);
    nlohmann::json atlas = nlohmann::json::parse(text, nullptr, false);
    if (!atlas.is_object() || !atlas["sprites"].is_object() || !atlas["image"].is_string())
        return Fail(atlasPath + " is not a sprite atlas");
    const std::string folder = atlasPath.substr(0, atlasPath.find_last_of('/') + 1);
    int W = 0, H = 0;
    if (!ReadFile(folder + atlas["image"].get<std::string>(), png) || !PngSize(png, W, H))
        return Fail("cannot read the atlas picture beside " + atlasPath);
    const bool topLeft = atlas.value("origin", "bottom-left") == "top-left";

    std::ostringstream out;
    if (mode == "tags") out << "id\ttag\tname\tx\ty\tsize\n";
    int id = 0;
    for (auto& [name, sprite] : atlas["sprites"].items()) {
        const auto& r = sprite["rect"];
        if (!r.is_array() || r.size() != 4) return Fail("sprite " + name + " has no rect");
        const double x = r[0].get<double>(), y = r[1].get<double>(), w = r[2].get<double>(),
                     h = r[3].get<double>();
        const double bottom = topLeft ? H - (y + h) : y;  // the labels count from the lower-left corner
        if (mode == "info") {
            out << name << ' ' << Number(x / W) << ' ' << Number(bottom / H) << ' ' << Number(w / W) << ' '
                << Number(h / H) << '\n';
        } else {
            if (w != h || W != H) return Fail("tag emoji need square cells in a square atlas: " + name);
            out << ++id << "\t[" << name << "]\t" << name << '\t' << Number(x / W) << '\t'
                << Number(bottom / H) << '\t' << Number(w / W) << '\n';
        }
    }
    std::string tmp = outPath + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << out.str();
        if (!f) return Fail("cannot write " + outPath);
    }
    if (std::rename(tmp.c_str(), outPath.c_str()) != 0) return Fail("cannot write " + outPath);
    return 0;
}

/*
 * Turns a font name into a shared Font and remembers each answer, failures included. Get looks
 * among the names already settled, then in the JSON list, then takes the name as a font file path,
 * and ends at the default font. The state sits in one struct behind S(), and the list is read only
 * when a name is not settled yet.
 */
#include "engine/ui/FontManager.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/io/Application.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

const char* const kSystemDir = "/usr/share/fonts/truetype/dejavu/";

// What every font falls back to for the scripts DejaVu lacks: Chinese, Japanese and Korean, Thai,
// and colour emoji (Debian's fonts-noto-cjk, fonts-noto-core and fonts-noto-color-emoji).
const std::vector<Font::Fallback>& SystemFallbacks() {
    static const std::vector<Font::Fallback> list = {
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Sans CJK SC"},
        {"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", ""},
        {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", ""},
    };
    return list;
}

struct State {
    bool listRead = false;
    // Files in the order of kStyles: normal, bold, italic, boldItalic. A style the entry does not
    // name stays an empty string.
    std::map<std::string, std::array<std::string, 4>> list;
    // Faces an entry asks before the system's (a face of a collection picked by family name).
    std::map<std::string, std::vector<Font::Fallback>> firstFallbacks;
    // A null value marks a name that was tried without success, so Get answers it with the default
    // font and does not go back to the disk.
    std::map<std::string, std::shared_ptr<Font>> loaded;
    std::set<std::string> reportedMissing;
    std::shared_ptr<Font> defaultFont;
    // Kept apart from defaultFont because a null pointer alone cannot tell "not tried" from "tried
    // and failed".
    bool defaultTried = false;
};

State& S() {
    static State s;
    return s;
}

std::string DataFile(const std::string& rel) {
    std::filesystem::path p(rel);
    if (p.is_absolute()) return rel;
    return (std::filesystem::path(Application::dataPath()) / p).string();
}

void ReadList() {
    State& s = S();
    // Set before the file is opened, so a missing or malformed list is not read again until Clear.
    s.listRead = true;
    std::string path = DataFile("fonts/fonts.json");
    std::ifstream in(path);
    if (!in) return;
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("fonts") || !doc["fonts"].is_object()) {
        Log::Error(
            Str("fonts: ", path, " is not a font list ({\"fonts\": {name: file}}); using the default font"));
        return;
    }
    static const char* const kStyles[4] = {"normal", "bold", "italic", "boldItalic"};
    for (auto& [name, entry] : doc["fonts"].items()) {
        std::array<std::string, 4> files;
        if (entry.is_string()) {
            files[0] = DataFile(entry.get<std::string>());
        } else if (entry.is_object()) {
            for (int i = 0; i < 4; ++i)
                if (entry.contains(kStyles[i]) && entry[kStyles[i]].is_string())
                    files[size_t(i)] = DataFile(entry[kStyles[i]].get<std::string>());
        }
        // The normal face is required: an entry with only "bold" is dropped whole, its fallbacks
        // too.
        if (files[0].empty()) {
            Log::Warning(Str("fonts: ", path, ": entry '", name, "' names no normal face, ignored"));
            continue;
        }
        s.list[name] = files;
        if (entry.is_object() && entry.contains("fallbacks") && entry["fallbacks"].is_array()) {
            for (const auto& f : entry["fallbacks"]) {
                // A malformed fallback is skipped alone; the others keep their order.
                if (!f.is_object() || !f.contains("path") || !f["path"].is_string()) continue;
                std::string family =
                    f.contains("family") && f["family"].is_string() ? f["family"].get<std::string>() : "";
                s.firstFallbacks[name].push_back({DataFile(f["path"].get<std::string>()), family});
            }
        }
    }
}

}  // namespace

std::shared_ptr<Font> FontManager::Default() {
    State& s = S();
    if (!s.defaultTried) {
        s.defaultTried = true;
        std::string dir = kSystemDir;
        s.defaultFont = Font::LoadFaces(kDefaultName,
                                        {dir + "DejaVuSans.ttf", dir + "DejaVuSans-Bold.ttf",
                                         dir + "DejaVuSans-Oblique.ttf", dir + "DejaVuSans-BoldOblique.ttf"});
        if (!s.defaultFont)
            Log::Error("fonts: the default font (DejaVu Sans) is missing; texts will not show");
        else
            s.defaultFont->SetFallbacks(SystemFallbacks());
    }
    return s.defaultFont;
}

std::shared_ptr<Font> FontManager::Get(const std::string& name) {
    State& s = S();
    if (name.empty() || name == kDefaultName) return Default();
    // The lookup comes before the list is read, so a registered font wins over a list entry of the
    // same name.
    auto it = s.loaded.find(name);
    if (it != s.loaded.end()) return it->second ? it->second : Default();
    if (!s.listRead) ReadList();
    std::shared_ptr<Font> font;
    auto li = s.list.find(name);
    // A copy, because the entry's own faces go in front: one listed fallback gives four, itself,
    // then CJK, Thai and emoji.
    std::vector<Font::Fallback> fallbacks = SystemFallbacks();
    if (li != s.list.end()) {
        font = Font::LoadFaces(name, li->second);
        auto fi = s.firstFallbacks.find(name);
        if (fi != s.firstFallbacks.end())
            fallbacks.insert(fallbacks.begin(), fi->second.begin(), fi->second.end());
    } else {
        // Only names the list lacks are tried as paths, and the extension must match in lower
        // case: "fonts/A.ttf" is tried, "fonts/A.TTF" is not.
        std::string ext = std::filesystem::path(name).extension().string();
        if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") {
            std::string path = DataFile(name);
            if (std::filesystem::exists(path)) font = Font::Load(name, path);
        }
    }
    if (font) font->SetFallbacks(fallbacks);
    if (!font && s.reportedMissing.insert(name).second)
        Log::Warning(Str("fonts: no font '", name, "'; using the default font"));
    // Stored even when null, which is what makes later calls for this name cheap.
    s.loaded[name] = font;
    return font ? font : Default();
}

bool FontManager::Has(const std::string& name) {
    auto it = S().loaded.find(name);
    return it != S().loaded.end() && it->second;
}

void FontManager::Register(const std::string& name, std::shared_ptr<Font> font) {
    // The font keeps the fallbacks it came with; the system's are not added here.
    S().loaded[name] = std::move(font);
}

// Registered fonts are forgotten as well. A font someone still holds lives on through its shared
// pointer, but the next Get for its name makes a new one.
void FontManager::Clear() {
    State& s = S();
    s.listRead = false;
    s.list.clear();
    s.firstFallbacks.clear();
    s.loaded.clear();
    s.reportedMissing.clear();
}

}  // namespace Engine

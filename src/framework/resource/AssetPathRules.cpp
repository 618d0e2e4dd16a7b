/*
 * Translates project asset names into data-relative paths through an ordered prefix list, and
 * checks or splits names as plain text without touching the disk. Lookup takes the first match, so
 * whatever adds a rule must sort again.
 */
#include "framework/resource/AssetPathRules.h"

#include <algorithm>

namespace Framework {

AssetPathRules::AssetPathRules() : m_Rules(Defaults()) {
    Sort();
}

std::vector<AssetPathRules::Rule> AssetPathRules::Defaults() {
    return {
        {"Assets/Scenes/", "scenes/"},
        {"Assets/GameMain/ArtResources/DataTables/", "tables/"},
        {"Assets/GameMain/ArtResources/Localization/", "localization/"},
        {"Assets/GameMain/ArtResources/Fonts/", "fonts/"},
        {"Assets/GameMain/ArtResources/", ""},
        {"Assets/GameMain/Resources/", ""},
        {"Assets/", ""},
    };
}

void AssetPathRules::Sort() {
    // Longest first, so "Assets/GameMain/ArtResources/DataTables/" wins over "Assets/". Among
    // duplicate prefixes the stable sort keeps the one given first in front.
    std::stable_sort(m_Rules.begin(), m_Rules.end(),
                     [](const Rule& a, const Rule& b) { return a.prefix.size() > b.prefix.size(); });
}

void AssetPathRules::SetRules(std::vector<Rule> rules) {
    m_Rules = std::move(rules);
    Sort();
}

void AssetPathRules::SetRule(std::string prefix, std::string folder) {
    for (auto& r : m_Rules)
        if (r.prefix == prefix) {
            // The prefix length is unchanged, so the order still holds without sorting.
            r.folder = std::move(folder);
            return;
        }
    m_Rules.push_back({std::move(prefix), std::move(folder)});
    Sort();
}

std::string AssetPathRules::ToDataPath(std::string_view assetName) const {
    for (const Rule& r : m_Rules)
        if (!r.prefix.empty() && assetName.substr(0, r.prefix.size()) == r.prefix)
            return r.folder + std::string(assetName.substr(r.prefix.size()));
    return std::string(assetName);
}

bool IsSafeRelativePath(std::string_view path, std::string* why) {
    auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (path.empty()) return refuse("the name is empty");
    if (path.front() == '/') return refuse("the name is an absolute path");
    for (char c : path) {
        if (c == '\\') return refuse("the name holds a backslash");
        if (c == ':') return refuse("the name holds a ':'");
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
        // be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return refuse("the name holds a control character");
    }
    size_t start = 0;
    // The <= lets a trailing slash be seen: for "a/" start reaches 2, equal to the size, and the
    // empty last segment is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) return refuse("the name has an empty segment");
        if (segment == "." || segment == "..") return refuse("the name climbs out of its folder");
        start = end + 1;
    }
    return true;
}

bool SplitAtlasSprite(std::string_view name, std::string& atlas, std::string& sprite) {
    size_t colon = name.rfind(':');
    // Splits at the last colon, so "a:b:c" gives atlas "a:b" and sprite "c". On failure both
    // outputs stay untouched.
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= name.size()) return false;
    std::string_view s = name.substr(colon + 1);
    // Keeps names such as "C:/x.png" from being read as sprites.
    if (s.find('/') != std::string_view::npos) return false;
    atlas = std::string(name.substr(0, colon));
    sprite = std::string(s);
    return true;
}

}  // namespace Framework

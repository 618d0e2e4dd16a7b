/*
 * Converts asset kinds to extension texts and back through one fixed table, in which a kind's
 * number is its index. Both directions read the same table, so a text changed there changes for
 * path building and parsing alike.
 */
#include "foundations/asset/AssetExtension.h"

#include <array>
#include <cctype>

#include "framework/resource/AssetKind.h"

namespace DrelkGame {

namespace {

// Filled once, in value order; every AssetInfo reads its extension text from here.
const std::array<std::string_view, kAssetExtensionCount>& Texts() {
    // The order must match the enum's numbers. A missing last line would still compile and leave
    // an empty text at the end.
    static const std::array<std::string_view, kAssetExtensionCount> texts = {
        "",                                   // None
        "meta",                               // Meta
        Framework::AssetExtension::Template,  // Template
        "asset",                              // Asset
        "bytes",
        "txt",
        "xml",
        "clip",      // AnimationClip
        "animator",  // AnimatorController
        "material",  // Material
        "otf",
        "ttf",
        Framework::AssetExtension::Shader,  // Shader
        "fbx",
        Framework::AssetExtension::Scene,  // Scene
        "png",
        "tga",
        "jpg",
        "jpeg",
        "exr",
        "ogg",
        "mp3",
        "wav",
    };
    return texts;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: tolower is undefined for negative values, which a plain char may hold.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view AssetExtensionText(AssetExtension extension) {
    // An enum variable can hold numbers without a named value, so the range is checked before
    // indexing.
    auto v = static_cast<int32_t>(extension);
    if (v < 0 || v >= kAssetExtensionCount) return {};
    return Texts()[static_cast<size_t>(v)];
}

AssetExtension ParseAssetExtension(std::string_view text) {
    if (text.empty()) return AssetExtension::None;
    bool digits = true;
    for (char c : text) digits = digits && c >= '0' && c <= '9';
    if (digits) {
        int v = 0;
        for (char c : text) {
            v = v * 10 + (c - '0');
            // Checked after each digit, so long input cannot overflow v: "999" stops at 99.
            // Leading zeros do no harm: "015" gives 15, Png.
            if (v >= kAssetExtensionCount) return AssetExtension::None;
        }
        return static_cast<AssetExtension>(v);
    }
    const auto& texts = Texts();
    for (size_t i = 1; i < texts.size(); ++i)
        if (EqualsIgnoreCase(text, texts[i])) return static_cast<AssetExtension>(i);
    return AssetExtension::None;
}

}  // namespace DrelkGame

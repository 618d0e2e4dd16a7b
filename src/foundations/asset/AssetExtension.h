#pragma once
// The file kinds an asset table entry can name, by number. Each value's text is what paths append
// after the "."; the engine's own files use our formats (templates and scenes are JSON files, see
// Framework::AssetExtension), the others the usual file extensions.
#include <cstdint>
#include <string_view>

namespace DrelkGame {

enum class AssetExtension : int32_t {
    None = 0,
    Meta = 1,
    Template = 2,
    Asset = 3,
    Bytes = 4,
    Txt = 5,
    Xml = 6,
    AnimationClip = 7,
    AnimatorController = 8,
    Material = 9,
    Otf = 10,
    Ttf = 11,
    Shader = 12,
    Fbx = 13,
    Scene = 14,
    Png = 15,
    Tga = 16,
    Jpg = 17,
    Jpeg = 18,
    Exr = 19,
    Ogg = 20,
    Mp3 = 21,
    Wav = 22,
};

inline constexpr int32_t kAssetExtensionCount = 23;

// The text appended to paths; empty for None and for values outside the table.
std::string_view AssetExtensionText(AssetExtension extension);

// An entry's extension as the asset table file writes it: an extension text of the table in any
// letter case (the first value with that text when two share it), or the value's decimal number.
// Empty text, a number outside 0 to 22 and any other text give None.
AssetExtension ParseAssetExtension(std::string_view text);

}  // namespace DrelkGame

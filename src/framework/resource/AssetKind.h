#pragma once
// What a loaded asset is. A load that names no kind (Auto) takes it from the file extension:
//   .txt .csv .xml .tsv .md           text
//   .bytes .dat .bin and anything else bytes
//   .png .jpg .jpeg                    texture (ask for Sprite to get a sprite over the whole image)
//   .json                              template (ask for Atlas or Scene for those JSON files)
//   .ttf .otf                          font
//   .ogg .wav                          audio clip
//   "atlas:sprite"                     sprite cut from an atlas
#include <string_view>

namespace Framework {

enum class AssetKind { Auto, Text, Bytes, Texture, Sprite, Template, Atlas, Scene, Font, AudioClip };

// The file extensions the engine's files use, without the dot.
namespace AssetExtension {
inline constexpr const char* Template = "json";
inline constexpr const char* Scene = "json";
inline constexpr const char* Shader = "shader";
}  // namespace AssetExtension

const char* AssetKindName(AssetKind kind);
AssetKind GuessAssetKind(std::string_view assetName);
// Raw data files (text and bytes), as opposed to decoded assets.
inline bool IsBinaryKind(AssetKind kind) {
    return kind == AssetKind::Text || kind == AssetKind::Bytes;
}

}  // namespace Framework

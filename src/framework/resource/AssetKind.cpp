/*
 * Names asset kinds for messages and guesses a kind from an asset name alone, without opening the
 * file. The guess never gives Auto, Atlas or Scene, so those two JSON kinds must be asked for
 * explicitly.
 */
#include "framework/resource/AssetKind.h"

#include <cctype>
#include <string>

#include "framework/resource/AssetPathRules.h"

namespace Framework {

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Auto:
            return "auto";
        case AssetKind::Text:
            return "text";
        case AssetKind::Bytes:
            return "bytes";
        case AssetKind::Texture:
            return "texture";
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::Template:
            return "template";
        case AssetKind::Atlas:
            return "atlas";
        case AssetKind::Scene:
            return "scene";
        case AssetKind::Font:
            return "font";
        case AssetKind::AudioClip:
            return "audio clip";
    }
    // Reached only by a value outside the enum, such as a bad cast.
    return "?";
}

AssetKind GuessAssetKind(std::string_view assetName) {
    std::string atlas, sprite;
    // Tested before the extension, so "ui/common:btn.png" is a sprite and not a texture.
    if (SplitAtlasSprite(assetName, atlas, sprite)) return AssetKind::Sprite;
    size_t slash = assetName.find_last_of('/');
    size_t dot = assetName.find_last_of('.');
    // A dot before the last slash belongs to a folder: "v1.2/readme" has no extension. The npos
    // test matters, as any dot position is below npos and every name without a slash would end up
    // here.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return AssetKind::Bytes;
    std::string ext;
    for (char c : assetName.substr(dot + 1))
        ext.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (ext == "txt" || ext == "csv" || ext == "xml" || ext == "tsv" || ext == "md") return AssetKind::Text;
    if (ext == "png" || ext == "jpg" || ext == "jpeg") return AssetKind::Texture;
    if (ext == "json") return AssetKind::Template;
    if (ext == "ttf" || ext == "otf") return AssetKind::Font;
    if (ext == "ogg" || ext == "wav") return AssetKind::AudioClip;
    return AssetKind::Bytes;
}

}  // namespace Framework

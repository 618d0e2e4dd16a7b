#pragma once
// drelk-art tiles DATA_DIR [EMOJI_FONT]: the tile game's atlases (see TileArt.cpp).
#include <string>

#include "app/tools/art/EmojiSource.h"

namespace DrelkGame::Art {

// 0 when every atlas was written.
int DrawTileArt(const std::string& dataDir, const std::string& fontPath = EmojiSource::DefaultFont);

}  // namespace DrelkGame::Art

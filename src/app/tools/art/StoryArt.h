#pragma once
// drelk-art story OUTDIR: the story's pictures, music and video (see StoryArt.cpp).
#include <string>

namespace DrelkGame::Art {

// 0 when everything was written, 1 when the video could not be encoded.
int DrawStoryArt(const std::string& outDir);

}  // namespace DrelkGame::Art

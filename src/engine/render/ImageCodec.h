#pragma once
// Image file bytes to and from RGBA8 pixels. PNG goes through libpng; JPEG and the rest through
// SDL_image. Pixels here run top row first, as files store them; Texture2D flips to its bottom-up rows.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

struct DecodedImage {
    int width = 0, height = 0;
    std::vector<Color32> pixels;  // top row first
};

class ImageCodec {
  public:
    // The largest picture the game draws; larger ones (a corrupt or hostile header can claim up to
    // 4 billion pixels) are refused before their pixels are allocated.
    static constexpr int64_t kMaxSide = 8192, kMaxPixels = 4096LL * 4096LL;
    // False when the bytes are not an image we can read; `error` says why.
    static bool Decode(const std::vector<uint8_t>& bytes, DecodedImage& out, std::string* error = nullptr);
    // PNG bytes of `pixels` (top row first when topFirst, else bottom row first); empty on failure.
    static std::vector<uint8_t> EncodePng(const Color32* pixels, int width, int height, bool topFirst);
    static bool IsPng(const std::vector<uint8_t>& bytes);
    static bool IsJpeg(const std::vector<uint8_t>& bytes);
};

}  // namespace Engine

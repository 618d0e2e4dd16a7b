/*
 * Turns encoded image bytes into RGBA pixels and back. Decode picks its path by the leading bytes:
 * PNG data goes to libpng, anything else to SDL_image. Both paths pass the size through
 * SizeAllowed and fill the output only once decoding has succeeded, so a refused or broken picture
 * leaves the caller's image as it was. EncodePng goes the other way and reports failure with an
 * empty vector.
 */
#include "engine/render/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <cstring>

#include "engine/log/Log.h"

namespace Engine {

bool ImageCodec::IsPng(const std::vector<uint8_t>& b) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}

bool ImageCodec::IsJpeg(const std::vector<uint8_t>& b) {
    // The third byte is the 0xFF that opens the marker after the start-of-image pair.
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

namespace {

bool SizeAllowed(int64_t w, int64_t h, std::string* error) {
    // 8192x2048 is exactly kMaxPixels and passes; 8192x2049 does not. The sides are bounded first,
    // so the 64-bit product cannot overflow.
    if (w > 0 && h > 0 && w <= ImageCodec::kMaxSide && h <= ImageCodec::kMaxSide &&
        w * h <= ImageCodec::kMaxPixels)
        return true;
    if (error)
        *error = Str("image size ", w, "x", h, " is out of range (a game picture is at most ",
                     ImageCodec::kMaxSide, " pixels a side and ", ImageCodec::kMaxPixels, " pixels)");
    return false;
}

// The frame size a JPEG's header claims, read before anything is decoded; false when none is found.
bool JpegSize(const std::vector<uint8_t>& b, int64_t& w, int64_t& h) {
    // Starts past the two-byte start-of-image marker; each turn needs four bytes, a marker and its
    // length.
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return false;
        uint8_t marker = b[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        // These markers stand alone without a length field, so only their two bytes are skipped.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        size_t len = (size_t(b[i + 2]) << 8) | b[i + 3];
        // Start-of-frame markers (C0..CF but C4, C8 and CC) carry the size.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (i + 9 > b.size()) return false;
            // Height comes before width, both high byte first: 04 38 gives 4 * 256 + 56 = 1080.
            h = (int64_t(b[i + 5]) << 8) | b[i + 6];
            w = (int64_t(b[i + 7]) << 8) | b[i + 8];
            return true;
        }
        if (len < 2) return false;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next marker at 20.
        i += 2 + len;
    }
    return false;
}

bool DecodePng(const std::vector<uint8_t>& bytes, DecodedImage& out, std::string* error) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    // Reads only the header, so the size can be checked before the pixel buffer is allocated.
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
        if (error) *error = img.message;
        return false;
    }
    if (!SizeAllowed(img.width, img.height, error)) {
        png_image_free(&img);
        return false;
    }
    img.format = PNG_FORMAT_RGBA;
    std::vector<Color32> px(size_t(img.width) * img.height);
    // A row stride of 0 means tightly packed rows, top first, which is how the vector is laid out.
    if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) {
        if (error) *error = img.message;
        png_image_free(&img);
        return false;
    }
    out.width = int(img.width);
    out.height = int(img.height);
    out.pixels = std::move(px);
    return true;
}

bool DecodeWithSdlImage(const std::vector<uint8_t>& bytes, DecodedImage& out, std::string* error) {
    int64_t jw = 0, jh = 0;
    if (ImageCodec::IsJpeg(bytes) && JpegSize(bytes, jw, jh) && !SizeAllowed(jw, jh, error)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // The 1 makes SDL_image close rw, even when loading fails.
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) {
        if (error) *error = IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return false;
    }
    bool ok = SizeAllowed(rgba->w, rgba->h, error);
    if (ok) {
        out.width = rgba->w;
        out.height = rgba->h;
        out.pixels.resize(size_t(rgba->w) * rgba->h);
        SDL_LockSurface(rgba);
        // Copied row by row because SDL may pad its rows: pitch can be more than width * 4.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&out.pixels[size_t(y) * rgba->w],
                        static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, size_t(rgba->w) * 4);
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return ok;
}

}  // namespace

bool ImageCodec::Decode(const std::vector<uint8_t>& bytes, DecodedImage& out, std::string* error) {
    if (bytes.empty()) {
        if (error) *error = "no bytes";
        return false;
    }
    if (IsPng(bytes)) return DecodePng(bytes, out, error);
    return DecodeWithSdlImage(bytes, out, error);
}

std::vector<uint8_t> ImageCodec::EncodePng(const Color32* pixels, int width, int height, bool topFirst) {
    std::vector<uint8_t> out;
    if (!pixels || width <= 0 || height <= 0) return out;
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(width);
    img.height = png_uint_32(height);
    img.format = PNG_FORMAT_RGBA;
    // A negative stride tells libpng the rows run bottom-up in memory.
    png_int_32 stride = topFirst ? png_int_32(width * 4) : -png_int_32(width * 4);
    png_alloc_size_t size = 0;
    // Without a buffer this call only works out the size needed; the second call writes the bytes.
    if (!png_image_write_to_memory(&img, nullptr, &size, 0, pixels, stride, nullptr)) return out;
    out.resize(size);
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, pixels, stride, nullptr)) {
        out.clear();
        return out;
    }
    out.resize(size);
    return out;
}

}  // namespace Engine

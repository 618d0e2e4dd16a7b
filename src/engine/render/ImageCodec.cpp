#include "engine/render/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <cstring>

namespace Engine {

bool ImageCodec::IsPng(const std::vector<uint8_t>& b) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}

bool ImageCodec::IsJpeg(const std::vector<uint8_t>& b) {
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

namespace {

// Images larger than this are refused rather than allocated (a corrupt header can claim anything).
constexpr int64_t kMaxPixels = 16384LL * 16384LL;

bool DecodePng(const std::vector<uint8_t>& bytes, DecodedImage& out, std::string* error) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
        if (error) *error = img.message;
        return false;
    }
    if (img.width == 0 || img.height == 0 || int64_t(img.width) * img.height > kMaxPixels) {
        if (error) *error = "image size out of range";
        png_image_free(&img);
        return false;
    }
    img.format = PNG_FORMAT_RGBA;
    std::vector<Color32> px(size_t(img.width) * img.height);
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
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) {
        if (error) *error = SDL_GetError();
        return false;
    }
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
    bool ok = rgba->w > 0 && rgba->h > 0 && int64_t(rgba->w) * rgba->h <= kMaxPixels;
    if (ok) {
        out.width = rgba->w;
        out.height = rgba->h;
        out.pixels.resize(size_t(rgba->w) * rgba->h);
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&out.pixels[size_t(y) * rgba->w],
                        static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, size_t(rgba->w) * 4);
        SDL_UnlockSurface(rgba);
    } else if (error) {
        *error = "image size out of range";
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

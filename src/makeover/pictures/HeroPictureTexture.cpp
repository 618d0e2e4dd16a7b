/*
 * Keeps one picture's pixels in a CPU-side texture and moves them between the picture camera's
 * target, a PNG file and the GPU. A capture is written to disk at once, while its upload may wait
 * until the picture is first asked for; mRendered and mApplied track this. With no capture in this
 * run, the file is the source. Init must run first, because the capture and read steps use the
 * texture it makes.
 */
#include "makeover/pictures/HeroPictureTexture.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLoader.h"
#include "makeover/pictures/HeroPictureTextureUtil.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

void HeroPictureTexture::Init(std::pair<int, int> size, const std::string& path) {
    mSize = size;
    mPersistPath = path;
    mTexture = std::make_shared<Engine::Texture2D>(size.first, size.second);
    mTexture->SetName(path);
}

void HeroPictureTexture::CaptureFrom(Engine::RenderTexture& renderTarget, bool bApply) {
    HeroPictureTextureUtil::ReadRenderTexture(*mTexture, renderTarget);
    SaveTexture2D();
    // Set even when the save failed, since the pixels in memory serve this run all the same.
    mRendered = true;
    if (bApply) mTexture->Apply();
    // Assigned rather than only raised: a second capture with bApply false clears an earlier true,
    // so the new pixels are uploaded when next asked for.
    mApplied = bApply;
}

bool HeroPictureTexture::TryPrepareTexture() {
    if (mRendered) {
        if (!mApplied) {
            mApplied = true;
            mTexture->Apply();
        }
        return true;
    }
    // A read does not set mRendered, so until a capture happens each call reads the file again.
    if (!ReadTexture2D()) return false;
    mTexture->Apply();
    return true;
}

void HeroPictureTexture::EnsureDirectory() {
    const size_t slash = mPersistPath.rfind('/');
    if (slash == std::string::npos || slash < 1) return;
    Engine::SafeFile::MakeFolders(mPersistPath.substr(0, slash));
}

void HeroPictureTexture::SaveTexture2D() {
    EnsureDirectory();
    const std::vector<uint8_t> png = mTexture->EncodeToPNG();
    std::string error = png.empty() ? "the picture did not encode" : "";
    // A kill mid-write leaves the earlier picture, never half a file.
    if (error.empty() && Engine::WriteFileAtomically(mPersistPath, png, &error)) return;
    Log::Error(Str("SaveTexture2D Failed! mPersistPath: ", mPersistPath, ", StackTrace: ", error));
}

bool HeroPictureTexture::ReadTexture2D() {
    std::error_code ec;
    // The usual case for a character not yet photographed, hence no log.
    if (!std::filesystem::is_regular_file(mPersistPath, ec)) return false;
    std::vector<uint8_t> bytes;
    if (!Engine::ReadFileBytes(mPersistPath, bytes)) {
        Log::Error(Str("ReadTexture2D Failed! mPersistPath: ", mPersistPath,
                       ", StackTrace: the file cannot be read"));
        return false;
    }
    if (bytes.empty()) {
        Log::Error(Str("ReadTexture2D Failed! bytes is null. mPersistPath: ", mPersistPath));
        return false;
    }
    Engine::DecodedImage image;
    std::string error;
    if (!Engine::ImageCodec::Decode(bytes, image, &error)) {
        // A corrupt or cut-off file: the card shows the outline picture instead.
        Log::Error(Str("ReadTexture2D Failed! mPersistPath: ", mPersistPath, ", StackTrace: ", error));
        return false;
    }
    // The texture takes the file's size; files run top row first, textures bottom row first.
    mTexture->Resize(image.width, image.height);
    std::vector<Engine::Color32>& pixels = mTexture->mutablePixels();
    // Flips the rows: with height 4, row 0 takes file row 3 and row 3 takes file row 0. The size_t
    // casts keep the index product out of int arithmetic.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&image.pixels[size_t(image.height - 1 - y) * image.width], image.width,
                    &pixels[size_t(y) * image.width]);
    return true;
}

void HeroPictureTexture::Dispose() {
    mTexture.reset();
}

}  // namespace DrelkGame

/*
 * Manages the frame's colour and mask buffers and carries the finished colours out, either into a
 * texture or through ImageCodec into a PNG file. Resize gives both buffers one entry per pixel, so
 * the same index serves both. Saving runs from EncodeToPNG to WriteFileAtomically, and the mask is
 * never exported.
 */
#include "engine/render/OffscreenTarget.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"

namespace Engine {
namespace fs = std::filesystem;

void OffscreenTarget::Resize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    // At an unchanged size both buffers keep their contents, so a fresh frame still needs Clear.
    if (width == m_Width && height == m_Height) return;
    m_Width = width;
    m_Height = height;
    m_Pixels.assign(size_t(width) * height, Color32{0, 0, 0, 0});
    m_Mask.assign(size_t(width) * height, 0);
}

void OffscreenTarget::Clear(Color32 c) {
    // Only the colours are filled; mask levels stay as they are.
    std::fill(m_Pixels.begin(), m_Pixels.end(), c);
}

Color32 OffscreenTarget::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return {0, 0, 0, 0};
    return m_Pixels[size_t(y) * m_Width + x];
}

void OffscreenTarget::CopyTo(Texture2D& tex) const {
    if (tex.width() != m_Width || tex.height() != m_Height) tex.Resize(m_Width, m_Height);
    // Replaces the whole array, so the texture must already have the matching size set above.
    tex.mutablePixels() = m_Pixels;
}

std::shared_ptr<Texture2D> OffscreenTarget::ToTexture() const {
    auto t = std::make_shared<Texture2D>();
    CopyTo(*t);
    return t;
}

std::vector<uint8_t> OffscreenTarget::EncodeToPNG() const {
    // Row 0 is the bottom of the picture, hence topFirst is false.
    return ImageCodec::EncodePng(m_Pixels.data(), m_Width, m_Height, /*topFirst=*/false);
}

bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    fs::path p(path);
    if (p.has_parent_path()) SafeFile::MakeFolders(p.parent_path().string());
    // Through a fresh temporary: a link planted at "<path>.tmp" is replaced, never written through.
    if (!SafeFile::WriteReplacing(path, bytes.data(), bytes.size(), ".tmp")) {
        if (error) *error = std::string("cannot write ") + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    auto png = EncodeToPNG();
    // An empty result covers both a target without pixels and a failed encode.
    std::string error = png.empty() ? "nothing to encode" : "";
    if (png.empty() || !WriteFileAtomically(path, png, &error)) {
        Log::Error(Str("screenshot ", path, " failed: ", error));
        return false;
    }
    return true;
}

}  // namespace Engine

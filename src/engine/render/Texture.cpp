/*
 * Stores, samples and fills RGBA8 pixel buffers. Reads outside the picture follow the wrap mode,
 * and bilinear sampling is built on those single reads, while writes outside it are dropped. The
 * functions here keep the buffer at exactly width times height pixels and raise the version
 * whenever they change it. Image files hold their rows the other way up, so rows are turned over
 * on loading and again on encoding.
 */
#include "engine/render/Texture.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"

namespace Engine {

Texture2D::Texture2D(int width, int height, Color32 fill)
    : m_Width(std::max(0, width)),
      m_Height(std::max(0, height)),
      m_Pixels(size_t(m_Width) * m_Height, fill) {}

namespace {
// `n` must be above zero. For n = 4, Repeat maps -1 to 3 and 5 to 1, the addition being needed
// because C++ % keeps the sign; any other mode clamps them to 0 and 3.
int WrapIndex(int i, int n, WrapMode mode) {
    if (mode == WrapMode::Repeat) {
        i %= n;
        return i < 0 ? i + n : i;
    }
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
}
}  // namespace

Color32 Texture2D::GetPixel(int x, int y) const {
    if (m_Width <= 0 || m_Height <= 0) return {0, 0, 0, 0};
    x = WrapIndex(x, m_Width, m_Wrap);
    y = WrapIndex(y, m_Height, m_Wrap);
    return m_Pixels[size_t(y) * m_Width + x];
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
    m_Pixels[size_t(y) * m_Width + x] = c;
    ++m_Version;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (m_Width <= 0 || m_Height <= 0) return Color::clear();
    // Texel centres lie at +0.5. At width 4, u = 0.5 gives fx = 1.5, an even mix of texels 1 and
    // 2.
    float fx = u * m_Width - 0.5f, fy = v * m_Height - 0.5f;
    // Point sampling takes the texel that contains the coordinate, so it uses no half-texel shift.
    if (m_Filter == FilterMode::Point)
        return GetPixel(int(std::floor(u * m_Width)), int(std::floor(v * m_Height)));
    // A cast would round towards zero. At u = 0, fx is -0.5 and floor gives x0 = -1 with tx = 0.5,
    // which keeps the weights within 0..1 as the unclamped lerps need.
    int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    Color a = GetPixel(x0, y0), b = GetPixel(x0 + 1, y0), c = GetPixel(x0, y0 + 1),
          d = GetPixel(x0 + 1, y0 + 1);
    return Color::LerpUnclamped(Color::LerpUnclamped(a, b, tx), Color::LerpUnclamped(c, d, tx), ty);
}

void Texture2D::SetPixels(std::vector<Color32> px) {
    if (px.size() != size_t(m_Width) * m_Height) {
        Log::Warning(Str("texture '", m_Name, "': SetPixels with ", px.size(), " pixels for ", m_Width, "x",
                         m_Height, ", ignored"));
        return;
    }
    m_Pixels = std::move(px);
    ++m_Version;
}

void Texture2D::Resize(int width, int height) {
    m_Width = std::max(0, width);
    m_Height = std::max(0, height);
    // The old picture is discarded, not scaled; every pixel becomes transparent black.
    m_Pixels.assign(size_t(m_Width) * m_Height, Color32{0, 0, 0, 0});
    ++m_Version;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
    DecodedImage img;
    if (!ImageCodec::Decode(bytes, img)) return false;
    m_Width = img.width;
    m_Height = img.height;
    m_Pixels.resize(img.pixels.size());
    // Files store the top row first; ours run bottom-up.
    for (int y = 0; y < m_Height; ++y)
        std::copy_n(&img.pixels[size_t(m_Height - 1 - y) * m_Width], m_Width, &m_Pixels[size_t(y) * m_Width]);
    ++m_Version;
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    return ImageCodec::EncodePng(m_Pixels.data(), m_Width, m_Height, /*topFirst=*/false);
}

std::shared_ptr<Texture2D> Texture2D::White() {
    // Built on first use and shared by every caller, so a change to its pixels shows wherever it
    // is drawn.
    static std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>(4, 4, Color32{255, 255, 255, 255});
        t->SetName("white");
        return t;
    }();
    return white;
}

Color32 Texture2D::PlaceholderColor(const std::string& name) {
    // FNV-1a: stable across runs and builds, unlike std::hash.
    uint32_t h = 2166136261u;
    // The multiplication wraps at 32 bits, as the hash intends. Reading bytes as unsigned keeps
    // non-ASCII names the same where plain char is signed.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Hue runs from 0 to just under 6, saturation from 0.45 to 0.74 and value from 0.70 to 0.94,
    // taken from different bits of the hash.
    float hue = float(h % 360u) / 60.0f;
    float sat = 0.45f + float((h >> 9) % 30u) / 100.0f;
    float val = 0.70f + float((h >> 17) % 25u) / 100.0f;
    // HSV to RGB: `c` is the strongest channel, `x` the middle one and `m` the amount added to all
    // three. A hue of 1.5 lands in case 1 with x = c / 2, a yellowish green.
    float c = val * sat, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = val - c;
    float r = 0, g = 0, b = 0;
    switch (int(hue)) {
        case 0:
            r = c;
            g = x;
            break;
        case 1:
            r = x;
            g = c;
            break;
        case 2:
            g = c;
            b = x;
            break;
        case 3:
            g = x;
            b = c;
            break;
        case 4:
            r = x;
            b = c;
            break;
        default:
            r = c;
            b = x;
            break;
    }
    auto to8 = [m](float v) { return uint8_t(std::lround((v + m) * 255.0f)); };
    return {to8(r), to8(g), to8(b), 255};
}

std::shared_ptr<Texture2D> Texture2D::Placeholder(const std::string& name, int w, int h) {
    auto t = std::make_shared<Texture2D>(std::max(1, w), std::max(1, h), PlaceholderColor(name));
    // TextureLoader::IsPlaceholder() knows a placeholder by this prefix alone, so renaming the
    // texture makes it pass for a real image.
    t->SetName("placeholder:" + name);
    return t;
}

}  // namespace Engine

#include "engine/render/Graphics.h"

#include <algorithm>
#include <vector>

#include "engine/render/BandPool.h"

namespace Engine {

static_assert(sizeof(Color32) == 4, "the blur reads colours as four bytes");

namespace {
struct Pool {
    std::vector<std::shared_ptr<RenderTexture>> free;
    int lent = 0;
};
Pool& ThePool() {
    static Pool p;
    return p;
}

void Copy(const Texture2D& src, RenderTexture& dst) {
    const int w = dst.width(), h = dst.height();
    auto& out = dst.mutablePixels();
    if (src.width() == w && src.height() == h) {
        out = src.pixels();
        return;
    }
    if (src.width() <= 0 || src.height() <= 0) {
        std::fill(out.begin(), out.end(), Color32{0, 0, 0, 0});
        return;
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out[size_t(y) * w + x] = src.GetPixel(x * src.width() / w, y * src.height() / h);
}

// Box passes on the bytes of RGBA rows, with running sums. Division by the box's span is a
// multiply and shift (off by one at most, which a blur does not show).
struct Box {
    int r;
    uint32_t mul;  // sums stay below 2^16 (255 x 129), so the product fits 32 bits
    explicit Box(int radius) : r(radius), mul((1u << 16) / uint32_t(2 * radius + 1) + 1u) {}
    uint8_t Mean(uint32_t sum) const { return uint8_t(std::min<uint32_t>((sum * mul) >> 16, 255)); }
};

// Rows [y0, y1) across.
void BoxAcross(const uint8_t* in, uint8_t* out, int w, int y0, int y1, const Box& b) {
    for (int y = y0; y < y1; ++y) {
        const uint8_t* row = in + size_t(y) * w * 4;
        uint8_t* dst = out + size_t(y) * w * 4;
        uint32_t sum[4];
        for (int c = 0; c < 4; ++c) {
            sum[c] = uint32_t(b.r + 1) * row[c];
            for (int k = 1; k <= b.r; ++k) sum[c] += row[std::min(k, w - 1) * 4 + c];
        }
        auto step = [&](int x, const uint8_t* add, const uint8_t* sub) {
            for (int c = 0; c < 4; ++c) {
                dst[x * 4 + c] = b.Mean(sum[c]);
                sum[c] += add[c];
                sum[c] -= sub[c];
            }
        };
        // The middle needs no clamping at either end.
        const int lo = std::min(b.r, w), hi = std::max(lo, w - b.r - 1);
        for (int x = 0; x < lo; ++x) step(x, row + std::min(x + b.r + 1, w - 1) * 4, row);
        for (int x = lo; x < hi; ++x) step(x, row + (x + b.r + 1) * 4, row + (x - b.r) * 4);
        for (int x = hi; x < w; ++x) step(x, row + (w - 1) * 4, row + std::max(x - b.r, 0) * 4);
    }
}

// Rows [y0, y1) down, whole rows at a time so memory is read in order.
void BoxDown(const uint8_t* in, uint8_t* out, int w, int h, int y0, int y1, const Box& b) {
    const size_t n = size_t(w) * 4;
    std::vector<uint32_t> sum(n, 0);
    for (int k = y0 - b.r; k <= y0 + b.r; ++k) {
        const uint8_t* row = in + size_t(std::clamp(k, 0, h - 1)) * n;
        for (size_t i = 0; i < n; ++i) sum[i] += row[i];
    }
    for (int y = y0; y < y1; ++y) {
        const uint8_t* add = in + size_t(std::min(y + b.r + 1, h - 1)) * n;
        const uint8_t* sub = in + size_t(std::max(y - b.r, 0)) * n;
        uint8_t* dst = out + size_t(y) * n;
        for (size_t i = 0; i < n; ++i) {
            dst[i] = b.Mean(sum[i]);
            sum[i] += add[i];
            sum[i] -= sub[i];
        }
    }
}

void BlurPass(const Texture2D& src, RenderTexture& dst, int radius, int iterations, bool across) {
    const int w = dst.width(), h = dst.height();
    if (radius <= 0 || w <= 0 || h <= 0 || src.width() != w || src.height() != h) {
        Copy(src, dst);
        if (radius <= 0 || w <= 0 || h <= 0) return;
    }
    const Box box(radius);
    const bool direct = &src != &dst && src.width() == w && src.height() == h;
    // One pass reads the source as it is; more ping-pong through a copy.
    std::vector<Color32> spare;
    if (!direct || iterations > 1) spare = direct ? src.pixels() : dst.pixels();
    std::vector<Color32>& to = dst.mutablePixels();
    to.resize(size_t(w) * size_t(h));
    const int chunks = std::max(1, std::min(h, BandPool::Get().threads() * 2));
    for (int it = 0; it < iterations; ++it) {
        if (it > 0) spare.swap(to);
        const Color32* from = it == 0 && direct && iterations == 1 ? src.pixels().data() : spare.data();
        const auto* in = reinterpret_cast<const uint8_t*>(from);
        auto* out = reinterpret_cast<uint8_t*>(to.data());
        BandPool::Get().Run(chunks, [&](int c) {
            if (across)
                BoxAcross(in, out, w, c * h / chunks, (c + 1) * h / chunks, box);
            else
                BoxDown(in, out, w, h, c * h / chunks, (c + 1) * h / chunks, box);
        });
    }
}
}  // namespace

std::shared_ptr<RenderTexture> RenderTexturePool::GetTemporary(int width, int height) {
    Pool& p = ThePool();
    ++p.lent;
    for (size_t i = 0; i < p.free.size(); ++i)
        if (p.free[i]->width() == width && p.free[i]->height() == height) {
            auto t = p.free[i];
            p.free.erase(p.free.begin() + static_cast<std::ptrdiff_t>(i));
            return t;
        }
    return std::make_shared<RenderTexture>(std::max(0, width), std::max(0, height));
}

void RenderTexturePool::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    Pool& p = ThePool();
    p.lent = std::max(0, p.lent - 1);
    // A few spare targets are enough for the blits of one frame.
    if (p.free.size() < 4) p.free.push_back(texture);
}

int RenderTexturePool::inUse() {
    return ThePool().lent;
}

void RenderTexturePool::Clear() {
    ThePool() = Pool{};
}

namespace Graphics {

void Blit(const Texture2D& source, RenderTexture& dest) {
    Copy(source, dest);
}

void Blit(const Texture2D& source, RenderTexture& dest, const Material* material, int pass) {
    if (material && material->shader().find("Blur") != std::string::npos) {
        const int radius = std::clamp(static_cast<int>(material->GetFloat("_BlurSize", 4)), 0, 64);
        const int iterations = std::clamp(static_cast<int>(material->GetFloat("_Iterations", 1)), 1, 4);
        BlurPass(source, dest, radius, iterations, pass == 0);
        return;
    }
    Copy(source, dest);
}

}  // namespace Graphics
}  // namespace Engine

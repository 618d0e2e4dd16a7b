#include "engine/render/Graphics.h"

#include <algorithm>
#include <vector>

#include "engine/render/BandPool.h"

namespace Engine {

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

// One box pass along a line of `n` pixels `stride` apart, edges clamped.
void BoxLine(const Color32* in, Color32* out, int n, int stride, int r) {
    int sum[4] = {0, 0, 0, 0};
    auto at = [&](int i) -> const Color32& { return in[size_t(std::clamp(i, 0, n - 1)) * stride]; };
    for (int i = -r; i <= r; ++i) {
        const Color32& c = at(i);
        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
    }
    const int span = 2 * r + 1;
    for (int i = 0; i < n; ++i) {
        Color32& o = out[size_t(i) * stride];
        o = {uint8_t(sum[0] / span), uint8_t(sum[1] / span), uint8_t(sum[2] / span), uint8_t(sum[3] / span)};
        const Color32 &add = at(i + r + 1), &sub = at(i - r);
        sum[0] += add.r - sub.r, sum[1] += add.g - sub.g, sum[2] += add.b - sub.b, sum[3] += add.a - sub.a;
    }
}

void BlurPass(const Texture2D& src, RenderTexture& dst, int radius, int iterations, bool across) {
    Copy(src, dst);
    const int w = dst.width(), h = dst.height();
    if (radius <= 0 || w <= 0 || h <= 0) return;
    std::vector<Color32>& px = dst.mutablePixels();
    std::vector<Color32> tmp(px.size());
    const int lines = across ? h : w;
    const int chunks = std::min(lines, 16);
    for (int it = 0; it < iterations; ++it) {
        BandPool::Get().Run(chunks, [&](int c) {
            for (int l = c * lines / chunks; l < (c + 1) * lines / chunks; ++l) {
                if (across)
                    BoxLine(px.data() + size_t(l) * w, tmp.data() + size_t(l) * w, w, 1, radius);
                else
                    BoxLine(px.data() + l, tmp.data() + l, h, w, radius);
            }
        });
        px.swap(tmp);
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

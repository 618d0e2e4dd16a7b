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

// Runs fn over [0, n) in bands on the pool.
template <class Fn>
void InBands(int n, Fn&& fn) {
    const int chunks = std::max(1, std::min(n, BandPool::Get().threads() * 2));
    BandPool::Get().Run(chunks, [&](int c) { fn(c * n / chunks, (c + 1) * n / chunks); });
}

// Half-size rows [y0, y1) of a w x h image into `out` (row y0 first): each pixel the mean of a
// 2x2 block, the last row or column repeated at odd edges.
void HalveRows(const uint8_t* in, int w, int h, int y0, int y1, uint8_t* out) {
    const int hw = (w + 1) / 2, pairs = w / 2;
    for (int y = y0; y < y1; ++y) {
        const uint8_t* a = in + size_t(2 * y) * w * 4;
        const uint8_t* b = in + size_t(std::min(2 * y + 1, h - 1)) * w * 4;
        uint8_t* o = out + size_t(y - y0) * hw * 4;
        for (int x = 0; x < pairs; ++x)
            for (int c = 0; c < 4; ++c) {
                const int i = 8 * x + c;
                o[4 * x + c] = uint8_t((a[i] + a[i + 4] + b[i] + b[i + 4] + 2) >> 2);
            }
        if (w % 2)
            for (int c = 0; c < 4; ++c) {
                const int i = 4 * (w - 1) + c;
                o[4 * pairs + c] = uint8_t((a[i] + b[i] + 1) >> 1);
            }
    }
}

// Pass 0 at half size. Every step is row by row, so each band halves, blurs and writes its own
// rows; each half-size pixel goes out as a 2x2 block, which pass 1's halving reads back exactly.
void HalfAcross(const Texture2D& src, RenderTexture& dst, const Box& b, int iterations) {
    const int w = dst.width(), h = dst.height(), hw = (w + 1) / 2, hh = (h + 1) / 2;
    const auto* in = reinterpret_cast<const uint8_t*>(src.pixels().data());
    std::vector<Color32>& to = dst.mutablePixels();
    to.resize(size_t(w) * size_t(h));
    InBands(hh, [&](int y0, int y1) {
        thread_local std::vector<uint8_t> half, spare;
        half.resize(size_t(y1 - y0) * hw * 4);
        spare.resize(half.size());
        HalveRows(in, w, h, y0, y1, half.data());
        for (int it = 0; it < iterations; ++it) {
            BoxAcross(half.data(), spare.data(), hw, 0, y1 - y0, b);
            half.swap(spare);
        }
        const auto* from = reinterpret_cast<const Color32*>(half.data());
        for (int y = 2 * y0; y < std::min(2 * y1, h); ++y) {
            const Color32* row = from + size_t(y / 2 - y0) * hw;
            Color32* o = to.data() + size_t(y) * w;
            for (int x = 0; x < w; ++x) o[x] = row[x / 2];
        }
    });
}

// Pass 1 at half size: halve, blur down, scale up bilinearly (weights 3:1 towards the nearer
// half-size pixel each way). A band halves and blurs the rows around its own as well (the box's
// reach per iteration, and one row for the scaling), so the bands need not wait for each other.
void HalfDown(const Texture2D& src, RenderTexture& dst, const Box& b, int iterations) {
    const int w = dst.width(), h = dst.height(), hw = (w + 1) / 2, hh = (h + 1) / 2;
    const auto* in = reinterpret_cast<const uint8_t*>(src.pixels().data());
    std::vector<Color32>& to = dst.mutablePixels();
    to.resize(size_t(w) * size_t(h));
    const int reach = b.r * iterations + 1;
    InBands(h, [&](int y0, int y1) {
        const int a = y0 / 2, e = (y1 - 1) / 2 + 1;  // half rows that this band's rows sit on
        const int lo = std::max(0, a - reach), hi = std::min(hh, e + reach), rows = hi - lo;
        thread_local std::vector<uint8_t> half, spare;
        thread_local std::vector<uint16_t> v;
        half.resize(size_t(rows) * hw * 4);
        spare.resize(half.size());
        v.resize(size_t(hw) * 4);
        HalveRows(in, w, h, lo, hi, half.data());
        // Rows near a cut edge come out wrong, but no further than the reach kept as margin.
        for (int it = 0; it < iterations; ++it) {
            BoxDown(half.data(), spare.data(), hw, rows, 0, rows, b);
            half.swap(spare);
        }
        const uint8_t* from = half.data();
        for (int y = y0; y < y1; ++y) {
            const int near = y / 2, far = std::clamp(y % 2 ? near + 1 : near - 1, 0, hh - 1);
            const uint8_t* rn = from + size_t(near - lo) * hw * 4;
            const uint8_t* rf = from + size_t(far - lo) * hw * 4;
            for (size_t i = 0; i < v.size(); ++i) v[i] = uint16_t(3 * rn[i] + rf[i]);
            auto* o = reinterpret_cast<uint8_t*>(to.data() + size_t(y) * w);
            // Output pixel 2i leans on half pixel i - 1, 2i + 1 on i + 1 (clamped at the ends).
            auto put = [&](int x, int i, int other) {
                for (int c = 0; c < 4; ++c)
                    o[4 * x + c] = uint8_t((3 * v[4 * i + c] + v[4 * other + c] + 8) >> 4);
            };
            put(0, 0, 0);
            if (w > 1) put(1, 0, std::min(1, hw - 1));
            const int last = (w - 1) / 2;  // half pixels 1 .. last - 1 have both neighbours
            for (int i = 1; i < last; ++i)
                for (int c = 0; c < 4; ++c) {
                    const int m = 3 * v[4 * i + c] + 8;
                    o[8 * i + c] = uint8_t((m + v[4 * i - 4 + c]) >> 4);
                    o[8 * i + 4 + c] = uint8_t((m + v[4 * i + 4 + c]) >> 4);
                }
            for (int i = std::max(1, last); i < hw; ++i) {
                put(2 * i, i, i - 1);
                if (2 * i + 1 < w) put(2 * i + 1, i, std::min(i + 1, hw - 1));
            }
        }
    });
}

void BlurPass(const Texture2D& src, RenderTexture& dst, int radius, int iterations, bool across) {
    const int w = dst.width(), h = dst.height();
    // Wide blurs run at half size: the picture is soft anyway, and it is a quarter of the work.
    if (radius >= 2 && w >= 4 && h >= 4 && &src != &dst && src.width() == w && src.height() == h) {
        const Box half((radius + 1) / 2);
        if (across)
            HalfAcross(src, dst, half, iterations);
        else
            HalfDown(src, dst, half, iterations);
        return;
    }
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

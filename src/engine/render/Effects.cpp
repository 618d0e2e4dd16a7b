/*
 * Sorts shader names into effect kinds and builds, on the CPU, the blurred halo textures for glow
 * sources. GlowTexture turns a source's pixels into a coverage image, softens it with the box
 * passes and writes the result out as the alpha of a single-coloured texture. Finished halos and
 * the names already warned about live in function-local statics shared by all callers until
 * ClearCaches empties both.
 */
#include "engine/render/Effects.h"

#include <cmath>
#include <map>
#include <set>

#include "engine/log/Log.h"

namespace Engine {

namespace {
bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// The source is held weakly so the cache does not keep it alive; the other inputs are kept to tell
// whether the halo still fits.
struct GlowEntry {
    std::weak_ptr<Texture2D> source;
    uint64_t version = 0;
    float size = 0, strength = 0;
    Color color;
    std::shared_ptr<Texture2D> result;
};
std::map<const Texture2D*, GlowEntry>& GlowCache() {
    static std::map<const Texture2D*, GlowEntry> c;
    return c;
}
std::set<std::string>& ReportedShaders() {
    static std::set<std::string> s;
    return s;
}

// One horizontal and one vertical running-sum box pass over a single-channel float image.
void BoxPass(std::vector<float>& img, int w, int h, int r) {
    std::vector<float> tmp(img.size());
    float inv = 1.0f / float(2 * r + 1);
    for (int y = 0; y < h; ++y) {
        const float* src = &img[size_t(y) * w];
        float* dst = &tmp[size_t(y) * w];
        float sum = 0;
        // First window, with reads past the edge clamped: for r = 2 it is src[0] three times, then
        // src[1] and src[2].
        for (int k = -r; k <= r; ++k) sum += src[std::clamp(k, 0, w - 1)];
        for (int x = 0; x < w; ++x) {
            dst[x] = sum * inv;
            sum += src[std::min(x + r + 1, w - 1)] - src[std::max(x - r, 0)];
        }
    }
    for (int x = 0; x < w; ++x) {
        float sum = 0;
        for (int k = -r; k <= r; ++k) sum += tmp[size_t(std::clamp(k, 0, h - 1)) * w + x];
        for (int y = 0; y < h; ++y) {
            img[size_t(y) * w + x] = sum * inv;
            sum += tmp[size_t(std::min(y + r + 1, h - 1)) * w + x] - tmp[size_t(std::max(y - r, 0)) * w + x];
        }
    }
}
}  // namespace

EffectKind Effects::Classify(const std::string& shader) {
    // Matching is case-sensitive and the first hit wins, so a name holding both Glow and Outline
    // is a Glow.
    if (Contains(shader, "Gray") || Contains(shader, "Grey")) return EffectKind::Gray;
    if (Contains(shader, "Glow")) return EffectKind::Glow;
    if (Contains(shader, "Outline")) return EffectKind::Outline;
    if (Contains(shader, "Blur")) return EffectKind::Blur;
    if (Contains(shader, "Emoji")) return EffectKind::Emoji;
    static const std::set<std::string> plain = {"", "UI/Default"};
    if (!plain.count(shader) && ReportedShaders().insert(shader).second)
        Log::Warning(Str("shader '", shader, "' is not one of the renderer's effects; drawing plainly"));
    return EffectKind::Plain;
}

std::shared_ptr<Texture2D> Effects::GlowTexture(const std::shared_ptr<Texture2D>& source, float size,
                                                float strength, Color color) {
    if (!source || source->width() <= 0 || source->height() <= 0) return source;
    auto& cache = GlowCache();
    // Drop halos whose sources are gone.
    for (auto it = cache.begin(); it != cache.end();)
        it = it->second.source.expired() ? cache.erase(it) : ++it;
    // An address can be reused by a later texture, so a hit also needs the weak pointer to lead to
    // this very source.
    auto it = cache.find(source.get());
    if (it != cache.end() && it->second.source.lock() == source && it->second.version == source->version() &&
        it->second.size == size && it->second.strength == strength && it->second.color == color)
        return it->second.result;

    int w = source->width(), h = source->height();
    std::vector<float> cover(size_t(w) * h);
    const auto& px = source->pixels();
    for (size_t i = 0; i < cover.size(); ++i) {
        Color32 c = px[i];
        bool outside = c.a == 0 || (c.r == 0 && c.g == 0 && c.b == 0 && c.a == 255);
        cover[i] = outside ? 0.0f : c.a / 255.0f;
    }
    // Size 1.5 gives radius 15 and r = 7, so the two passes reach 14 texels; the floors of 1 keep
    // a slight blur at size 0.
    int radius = std::max(1, int(std::lround(size * 10.0f)));
    // Two box passes of half the radius each reach the full radius with a soft, rounded falloff.
    int r = std::max(1, radius / 2);
    BoxPass(cover, w, h, r);
    BoxPass(cover, w, h, r);
    auto out = std::make_shared<Texture2D>(w, h);
    out->SetName(source->name() + "_glow");
    auto& dst = out->mutablePixels();
    Color32 rgb = color;
    // The colour's alpha goes into the gain: cover 0.4 with strength 1 and alpha 0.5 has gain 1
    // and is written as 102.
    float gain = std::max(0.0f, strength) * 2.0f * Mathf::Clamp01(color.a);
    for (size_t i = 0; i < dst.size(); ++i) {
        float a = Mathf::Clamp01(cover[i] * gain);
        dst[i] = Color32(rgb.r, rgb.g, rgb.b, uint8_t(std::lround(a * 255.0f)));
    }
    // One halo per source: other settings or a newer version replace it.
    cache[source.get()] = {source, source->version(), size, strength, color, out};
    return out;
}

void Effects::ClearCaches() {
    GlowCache().clear();
    ReportedShaders().clear();
}

}  // namespace Engine

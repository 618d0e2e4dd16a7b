/*
 * Rebuilds a text mesh so that a colour gradient runs across each character. ModifyMesh hands the
 * mesh to BuildGradientBands, which takes it apart into a triangle stream, clears it and adds
 * every character again as bands. ApplyKeyColor colours a character's outer edges, LerpVertex
 * makes the vertices of the cuts between them, and both either replace the text's colour or
 * multiply it.
 */
#include "ui/effects/TextGradientColor.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/UIColor.h"

namespace DrelkGame {

using Engine::Color;
using Engine::Color32;
using Engine::UIVertex;

TextGradientColor::TextGradientColor() {
    // The platform's default: white all along.
    gradientColor.SetKeys({{Color::white(), 0.0f}, {Color::white(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
}

void TextGradientColor::Reflect(Engine::FieldVisitor& v) {
    // Keys travel as parallel lists: colours (alpha included) and their times.
    std::vector<Color> colors;
    std::vector<float> times;
    for (const auto& k : gradientColor.colorKeys()) {
        colors.push_back(k.color);
        times.push_back(k.time);
    }
    v.Field("gradientColors", colors);
    v.Field("gradientTimes", times);
    v.Field("isVertical", isVertical);
    v.Field("isMultiplyTextColor", isMultiplyTextColor);
    if (v.reading()) {
        std::vector<Engine::GradientColorKey> keys;
        std::vector<Engine::GradientAlphaKey> alphas;
        for (size_t i = 0; i < colors.size(); ++i) {
            // A colour without a matching time gets time 0, so a short time list is not read past
            // its end.
            float t = i < times.size() ? times[i] : 0.0f;
            keys.push_back({colors[i], t});
            // Each colour's alpha also becomes an alpha key at the same time, which keeps the two
            // key lists paired.
            alphas.push_back({colors[i].a, t});
        }
        gradientColor.SetKeys(std::move(keys), std::move(alphas));
        SetGraphicDirty();
    }
}

Color32 TextGradientColor::Multiply(Color32 a, Color32 b) {
    // The bytes are multiplied as int, so the product does not wrap; the shift rounds down: 128 ×
    // 255 = 32640 gives 127.
    auto m = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y) >> 8); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

void TextGradientColor::ModifyMesh(Engine::VertexHelper& vh) {
    if (!IsActive()) return;
    BuildGradientBands(vh);
}

UIVertex& TextGradientColor::ApplyKeyColor(UIVertex& vertex, Color color) const {
    const Color32 c = Engine::ToColor32Even(color);
    vertex.color = isMultiplyTextColor ? Multiply(vertex.color, c) : c;
    return vertex;
}

UIVertex TextGradientColor::LerpVertex(const UIVertex& s, const UIVertex& e, float time) const {
    const float t = std::clamp(time, 0.0f, 1.0f);
    auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    UIVertex v;
    v.position = {lerp(s.position.x, e.position.x), lerp(s.position.y, e.position.y),
                  lerp(s.position.z, e.position.z)};
    v.normal = {lerp(s.normal.x, e.normal.x), lerp(s.normal.y, e.normal.y), lerp(s.normal.z, e.normal.z)};
    v.tangent = {lerp(s.tangent.x, e.tangent.x), lerp(s.tangent.y, e.tangent.y),
                 lerp(s.tangent.z, e.tangent.z), lerp(s.tangent.w, e.tangent.w)};
    v.uv0 = {lerp(s.uv0.x, e.uv0.x), lerp(s.uv0.y, e.uv0.y), 0, 0};
    v.uv1 = {lerp(s.uv1.x, e.uv1.x), lerp(s.uv1.y, e.uv1.y), 0, 0};
    v.uv2 = v.uv3 = {0, 0, 0, 0};
    const Color32 key = Engine::ToColor32Even(gradientColor.Evaluate(time));
    if (isMultiplyTextColor) {
        // Blends the text's own colour in the 0 to 1 range; it goes back to bytes before the key
        // colour is multiplied in.
        auto ch = [&](uint8_t a, uint8_t b) { return lerp(a / 255.0f, b / 255.0f); };
        Color own{ch(s.color.r, e.color.r), ch(s.color.g, e.color.g), ch(s.color.b, e.color.b),
                  ch(s.color.a, e.color.a)};
        v.color = Multiply(Engine::ToColor32Even(own), key);
    } else {
        v.color = key;
    }
    return v;
}

void TextGradientColor::BuildGradientBands(Engine::VertexHelper& vh) {
    std::vector<UIVertex> list;
    list.reserve(static_cast<size_t>(vh.currentVertCount()));
    vh.GetUIVertexStream(list);
    // The stream is a copy, so the mesh can be emptied here and refilled below.
    vh.Clear();
    const auto& keys = gradientColor.colorKeys();
    const int K = static_cast<int>(keys.size());
    // Six stream vertices make one character quad: of 15 vertices, 12 are cut into bands and 3 are
    // left over.
    const size_t whole = list.size() - list.size() % 6;
    for (size_t i = 0; i < whole; i += 6) {
        // The stream runs round the quad as corners 0, 1, 2, 2, 3, 0, so index 4 is corner 3. s1
        // and s2 span the start edge, e1 and e2 lie opposite them on the end edge.
        UIVertex s1 = list[i], s2, e1, e2;
        if (isVertical) {
            s2 = list[i + 1], e1 = list[i + 4], e2 = list[i + 3];
        } else {
            s2 = list[i + 4], e1 = list[i + 1], e2 = list[i + 2];
        }
        for (int k = 0; k < K; ++k) {
            if (k == 0) {
                ApplyKeyColor(s1, keys[0].color);
                ApplyKeyColor(s2, keys[0].color);
            } else if (k == K - 1) {
                ApplyKeyColor(e1, keys[static_cast<size_t>(k)].color);
                ApplyKeyColor(e2, keys[static_cast<size_t>(k)].color);
                // Closes the character with the band from the last cut to the end edge; with two
                // keys it is the only band.
                for (const UIVertex* v : {&s1, &s2, &e2, &e2, &e1, &s1}) vh.AddVert(*v);
            } else {
                // The time is applied to what remains after earlier cuts: with middle keys at 0.25
                // and 0.5, the second cut lies at 0.25 + 0.5 × 0.75 = 0.625 of the character.
                const float t = keys[static_cast<size_t>(k)].time;
                UIVertex c = LerpVertex(s2, e2, t);
                vh.AddVert(s1), vh.AddVert(s2), vh.AddVert(c);
                UIVertex d = LerpVertex(s1, e1, t);
                vh.AddVert(c), vh.AddVert(d), vh.AddVert(s1);
                // The next band starts on the vertices of this cut, so no gap opens between the
                // two.
                s1 = d;
                s2 = c;
            }
        }
    }
    // Counted before the leftover vertices are added, so it covers whole characters only. Three
    // keys give a step of 12, four triangles per character.
    const int count = vh.currentVertCount();
    const int step = 6 * (K - 1);
    if (count > 0 && step > 0)
        for (int base = 0; base < count; base += step)
            for (int o = 0; o < step; o += 3) vh.AddTriangle(base + o, base + o + 1, base + o + 2);
    // What is not a whole character (a stray triangle) stays as it was built.
    std::vector<UIVertex> rest(list.begin() + static_cast<std::ptrdiff_t>(whole), list.end());
    vh.AddUIVertexTriangleStream(rest);
}

}  // namespace DrelkGame

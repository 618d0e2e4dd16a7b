/*
 * Builds the mesh of a sprite or plain coloured rect as a simple, sliced, tiled or filled image,
 * reports its preferred size and can refine hits by the sprite's alpha. Setters store a value and
 * mark what must be rebuilt; OnPopulateMesh later picks the generator for the current type.
 * pixelsPerUnit() is the shared scale between sprite pixels and canvas units for borders, tiles
 * and layout sizes. AlphaHitAtLocalPoint walks from a point back to a sprite pixel using the same
 * borders and drawn rect as the generators, so a change to either side must be carried over to the
 * other.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIAssetResolver.h"

namespace Engine {

namespace {

void AddQuad(VertexHelper& vh, Vector2 p0, Vector2 p1, Color32 c, Vector2 uv0, Vector2 uv1) {
    // Taken before adding, so quads can be appended to a mesh that already has vertices: with 4
    // present, the triangles are 4, 5, 6 and 6, 7, 4.
    int start = vh.currentVertCount();
    vh.AddVert({p0.x, p0.y, 0}, c, {uv0.x, uv0.y, 0, 0});
    vh.AddVert({p0.x, p1.y, 0}, c, {uv0.x, uv1.y, 0, 0});
    vh.AddVert({p1.x, p1.y, 0}, c, {uv1.x, uv1.y, 0, 0});
    vh.AddVert({p1.x, p0.y, 0}, c, {uv1.x, uv0.y, 0, 0});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// The part of the unit square swept from `center` by a ray turning from `startDeg` through
// `sweepDeg` (negative: clockwise), as a fan: the centre, then the boundary in sweep order.
std::vector<Vector2> Sector(Vector2 center, float startDeg, float sweepDeg) {
    // Finds where a ray leaves the unit square by taking the nearest side it heads for. From (0.5,
    // 0.5) at 0 degrees, t is 0.5 and the point is (1, 0.5).
    auto exitPoint = [&](float deg) {
        float rad = deg * Mathf::Deg2Rad;
        Vector2 d{std::cos(rad), std::sin(rad)};
        float t = 1e9f;
        // Tiny components count as zero. At 90 degrees the cosine comes out slightly off zero, and
        // from a centre on the left side that could end the ray at once instead of letting it run
        // up the side.
        if (d.x > 1e-6f) t = std::min(t, (1 - center.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, -center.x / d.x);
        if (d.y > 1e-6f) t = std::min(t, (1 - center.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, -center.y / d.y);
        Vector2 p = center + d * t;
        return Vector2{Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
    };
    std::vector<Vector2> pts{center, exitPoint(startDeg)};
    struct Corner {
        float rel;
        Vector2 p;
    };
    std::vector<Corner> corners;
    float span = std::fabs(sweepDeg), dir = sweepDeg < 0 ? -1.0f : 1.0f;
    for (Vector2 q : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        Vector2 v = q - center;
        // A corner that is the centre itself, as in quarter fills, has no direction.
        if (v.sqrMagnitude() < 1e-10f) continue;
        // Degrees from the start, measured in the direction of the sweep. Clockwise from 90 about
        // the middle, corner (1, 1) at 45 gives 45, while (0, 1) at 135 gives -45 and wraps to
        // 315.
        float rel = std::fmod((std::atan2(v.y, v.x) * Mathf::Rad2Deg - startDeg) * dir, 360.0f);
        if (rel < 0) rel += 360.0f;
        // Corners on the first or last ray are left out because the exit points already supply
        // them; a repeat would add an empty triangle.
        if (rel > 1e-3f && rel < span - 1e-3f) corners.push_back({rel, q});
    }
    // The fan needs its boundary in sweep order, or its triangles would overlap.
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.rel < b.rel; });
    for (auto& c : corners) pts.push_back(c.p);
    pts.push_back(exitPoint(startDeg + sweepDeg));
    return pts;
}

}  // namespace

void Image::Reflect(FieldVisitor& v) {
    MaskableGraphic::Reflect(v);
    // A sprite set from code has no stored key, so a transient key stands in for it while fields
    // are visited.
    std::string key = m_SpriteKey.empty() && m_Sprite ? UIAssetResolver::TransientKey(m_Sprite) : m_SpriteKey;
    const std::string before = key;
    v.Field("sprite", key);
    v.Enum("imageType", m_Type);  // "type" names the component in templates
    v.Field("preserveAspect", m_PreserveAspect);
    v.Field("fillCenter", m_FillCenter);
    v.Enum("fillMethod", m_FillMethod);
    v.Field("fillAmount", m_FillAmount);
    v.Field("fillClockwise", m_FillClockwise);
    v.Field("fillOrigin", m_FillOrigin);
    v.Field("pixelsPerUnitMultiplier", m_PixelsPerUnitMultiplier);
    v.Field("alphaHitTestMinimumThreshold", m_AlphaHitThreshold);
    if (v.reading()) {
        // Reading bypasses SetFillAmount, so the range is enforced here as well.
        m_FillAmount = Mathf::Clamp01(m_FillAmount);
        // Resolves again if the key changed or a named sprite is still absent; reading the same
        // key otherwise keeps the current sprite.
        if (key != before || (!key.empty() && !m_Sprite)) {
            m_Sprite = UIAssetResolver::ResolveSprite(key);
            // Keys starting with '#' are not stored, so the next visit asks for a transient key
            // again.
            m_SpriteKey = !key.empty() && key[0] == '#' ? std::string() : key;
        }
        SetAllDirty();
    }
}

void Image::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    if (m_Sprite == s) return;
    m_Sprite = std::move(s);
    // The key names the previous sprite; if it were kept, Reflect would write that one out.
    m_SpriteKey.clear();
    SetAllDirty();
    SetLayoutDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> s) {
    if (m_OverrideSprite == s) return;
    m_OverrideSprite = std::move(s);
    SetAllDirty();
    SetLayoutDirty();
}

void Image::SetType(Type t) {
    if (m_Type == t) return;
    m_Type = t;
    SetVerticesDirty();
    // The type affects layout as well as the mesh, since sliced and tiled images prefer just the
    // size of their borders.
    SetLayoutDirty();
}
void Image::SetPreserveAspect(bool on) {
    if (m_PreserveAspect == on) return;
    m_PreserveAspect = on;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool on) {
    if (m_FillCenter == on) return;
    m_FillCenter = on;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
    if (m_FillMethod == m) return;
    m_FillMethod = m;
    // The same origin number means a different side or corner for each method, so the old one is
    // not carried over.
    m_FillOrigin = 0;
    SetVerticesDirty();
}
void Image::SetFillAmount(float a) {
    a = Mathf::Clamp01(a);
    if (m_FillAmount == a) return;
    m_FillAmount = a;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool on) {
    if (m_FillClockwise == on) return;
    m_FillClockwise = on;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int o) {
    if (m_FillOrigin == o) return;
    m_FillOrigin = o;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float m) {
    // The lower bound keeps a zero multiplier out of the divisions by pixelsPerUnit().
    m_PixelsPerUnitMultiplier = std::max(0.01f, m);
    SetVerticesDirty();
    SetLayoutDirty();
}

// Sprite pixels per canvas unit: a sprite at 200 on a canvas with reference 100 gives 2, so 64
// pixels cover 32 units. A missing sprite or canvas counts as 100.
float Image::pixelsPerUnit() const {
    float spritePpu = activeSprite() ? activeSprite()->pixelsPerUnit() : 100.0f;
    Canvas* c = canvas();
    float refPpu = c ? c->referencePixelsPerUnit() : 100.0f;
    return spritePpu / refPpu * m_PixelsPerUnitMultiplier;
}

bool Image::hasBorder() const {
    auto& s = activeSprite();
    if (!s) return false;
    Vector4 b = s->border();
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

std::shared_ptr<Texture2D> Image::mainTexture() const {
    auto& s = activeSprite();
    if (s && s->texture()) return s->texture();
    // White leaves the vertex colour unchanged, so an image without a sprite shows as a plain
    // colour.
    return Texture2D::White();
}

void Image::SetNativeSize() {
    auto& s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    float ppu = pixelsPerUnit();
    // Bringing the anchors together makes the size delta the whole size rather than an addition to
    // a stretched one.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
    SetAllDirty();
}

float Image::preferredWidth() const {
    auto& s = activeSprite();
    if (!s) return 0;
    // The middle can shrink to nothing, so just the two borders count: 10 and 10 pixels at a scale
    // of 1 give 20.
    if (m_Type == Type::Sliced || m_Type == Type::Tiled)
        return (s->border().x + s->border().z) / pixelsPerUnit();
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    auto& s = activeSprite();
    if (!s) return 0;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled)
        return (s->border().y + s->border().w) / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

// Returns the low and high corners, not a position and size. To keep the aspect, the side that is
// too long is shortened and the spare room divided by the pivot: a square sprite in a 200 by 100
// rect becomes 100 wide and, with pivot 0.5, moves in by 50.
Vector4 Image::DrawingDimensions(bool preserveAspect) const {
    Rect r = GetPixelAdjustedRect();
    auto& s = activeSprite();
    if (preserveAspect && s && s->rect().height > 0 && r.height > 0) {
        float spriteRatio = s->rect().width / s->rect().height, rectRatio = r.width / r.height;
        Vector2 pivot = rectTransform()->pivot();
        if (spriteRatio > rectRatio) {
            float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    return {r.x, r.y, r.xMax(), r.yMax()};
}

// Texture coordinates of the part inside the borders: a sprite 64 wide at x 0, with borders of 16
// in a texture 128 wide, runs from 0.125 to 0.375. Without a usable texture the full range is
// returned, which avoids dividing by zero.
Vector4 Image::InnerUV() const {
    auto& s = activeSprite();
    if (!s || !s->texture() || s->texture()->width() <= 0 || s->texture()->height() <= 0) return {0, 0, 1, 1};
    float w = static_cast<float>(s->texture()->width()), h = static_cast<float>(s->texture()->height());
    Rect r = s->rect();
    Vector4 b = s->border();
    return {(r.x + b.x) / w, (r.y + b.y) / h, (r.xMax() - b.z) / w, (r.yMax() - b.w) / h};
}

// Borders in canvas units, shrunk evenly when the rect is too small to hold both sides.
Vector4 Image::AdjustedBorders(Rect r) const {
    auto& s = activeSprite();
    Vector4 b = s ? s->border() : Vector4{};
    float ppu = pixelsPerUnit();
    b = {b.x / ppu, b.y / ppu, b.z / ppu, b.w / ppu};
    float hx = b.x + b.z, hy = b.y + b.w;
    // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5, so they meet without
    // crossing. The test against zero avoids a division when there is no border.
    if (hx > r.width && hx > 0) {
        float k = r.width / hx;
        b.x *= k, b.z *= k;
    }
    if (hy > r.height && hy > 0) {
        float k = r.height / hy;
        b.y *= k, b.w *= k;
    }
    return b;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    // The generators append, so the previous mesh has to go first.
    vh.Clear();
    if (!activeSprite()) {
        // A filled image shows its fill amount with or without a sprite: a progress bar made of a
        // plain colour must not look full from the start.
        if (m_Type == Type::Filled)
            GenerateFilled(vh);
        else
            Graphic::OnPopulateMesh(vh);
        return;
    }
    switch (m_Type) {
        case Type::Simple:
            GenerateSimple(vh, m_PreserveAspect);
            break;
        case Type::Sliced:
            GenerateSliced(vh);
            break;
        case Type::Tiled:
            GenerateTiled(vh);
            break;
        case Type::Filled:
            GenerateFilled(vh);
            break;
    }
}

// Needs an active sprite, which OnPopulateMesh checks before it gets here.
void Image::GenerateSimple(VertexHelper& vh, bool preserveAspect) const {
    Vector4 d = DrawingDimensions(preserveAspect);
    Vector4 uv = activeSprite()->outerUV();
    AddQuad(vh, {d.x, d.y}, {d.z, d.w}, m_Color, {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::GenerateSliced(VertexHelper& vh) const {
    // With no border there is nothing to hold fixed, so the sprite is stretched as a whole; the
    // aspect setting is not applied to this type.
    if (!hasBorder()) {
        GenerateSimple(vh, false);
        return;
    }
    Rect r = GetPixelAdjustedRect();
    Vector4 outer = activeSprite()->outerUV(), inner = InnerUV(), b = AdjustedBorders(r);
    // Four lines per axis cut the rect into 3 by 3 cells, and the texture is cut at the matching
    // places. Cell (1, 1) is the middle.
    float xs[4] = {r.x, r.x + b.x, r.xMax() - b.z, r.xMax()};
    float ys[4] = {r.y, r.y + b.y, r.yMax() - b.w, r.yMax()};
    float us[4] = {outer.x, inner.x, inner.z, outer.z};
    float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!m_FillCenter && x == 1 && y == 1) continue;
            AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, m_Color, {us[x], vs[y]},
                    {us[x + 1], vs[y + 1]});
        }
}

void Image::GenerateTiled(VertexHelper& vh) const {
    auto& s = activeSprite();
    Rect r = GetPixelAdjustedRect();
    float ppu = pixelsPerUnit();
    Vector4 border = s->border();
    // One tile is the sprite without its borders, in canvas units.
    float tileW = (s->rect().width - border.x - border.z) / ppu;
    float tileH = (s->rect().height - border.y - border.w) / ppu;
    // Borders that use up the sprite leave nothing to repeat, and a tile size of zero would keep
    // the loops below from advancing.
    if (tileW <= 0 || tileH <= 0) {
        GenerateSliced(vh);
        return;
    }
    Vector4 outer = s->outerUV(), inner = InnerUV(), b = hasBorder() ? AdjustedBorders(r) : Vector4{};
    float x0 = r.x + b.x, x1 = r.xMax() - b.z, y0 = r.y + b.y, y1 = r.yMax() - b.w;
    if (hasBorder()) {
        // Corners and edges as in a sliced image; only the middle repeats.
        float xs[4] = {r.x, x0, x1, r.xMax()}, ys[4] = {r.y, y0, y1, r.yMax()};
        float us[4] = {outer.x, inner.x, inner.z, outer.z}, vs[4] = {outer.y, inner.y, inner.w, outer.w};
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (x != 1 || y != 1)
                    AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, m_Color, {us[x], vs[y]},
                            {us[x + 1], vs[y + 1]});
        if (!m_FillCenter) return;
    }
    float w = x1 - x0, h = y1 - y0;
    // The borders may already fill the rect, leaving no middle to tile.
    if (w <= 0 || h <= 0) return;
    // Keep the mesh bounded: a tiny tile on a huge rect is tiled coarser.
    while (std::ceil(w / tileW) * std::ceil(h / tileH) > 16000.0f) tileW *= 2, tileH *= 2;
    // The last row is cut at the edge and its texture range shortened to match: with tiles of 40,
    // a height of 100 gives rows of 40, 40 and 20, the last using half the range. The small margin
    // stops rounding from adding a sliver; columns work the same way.
    for (float ty = y0; ty < y1 - 1e-4f; ty += tileH) {
        float ty1 = std::min(ty + tileH, y1);
        float v1 = inner.y + (inner.w - inner.y) * (ty1 - ty) / tileH;
        for (float tx = x0; tx < x1 - 1e-4f; tx += tileW) {
            float tx1 = std::min(tx + tileW, x1);
            float u1 = inner.x + (inner.z - inner.x) * (tx1 - tx) / tileW;
            AddQuad(vh, {tx, ty}, {tx1, ty1}, m_Color, {inner.x, inner.y}, {u1, v1});
        }
    }
}

void Image::GenerateFilled(VertexHelper& vh) const {
    if (m_FillAmount < 0.001f) return;
    Vector4 d = DrawingDimensions(m_PreserveAspect);
    Vector4 uv = activeSprite() ? activeSprite()->outerUV() : Vector4{0, 0, 1, 1};
    if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
        float a = m_FillAmount;
        if (m_FillMethod == FillMethod::Horizontal) {
            // The rect and the texture range are cut by the same fraction, so the picture is
            // revealed and not squeezed. An amount of 0.25 on a width of 200 leaves 50 units, kept
            // at the right edge for the right origin and at the left edge otherwise.
            float dw = (d.z - d.x) * a, uw = (uv.z - uv.x) * a;
            if (m_FillOrigin == static_cast<int>(OriginHorizontal::Right))
                d.x = d.z - dw, uv.x = uv.z - uw;
            else
                d.z = d.x + dw, uv.z = uv.x + uw;
        } else {
            float dh = (d.w - d.y) * a, uh = (uv.w - uv.y) * a;
            if (m_FillOrigin == static_cast<int>(OriginVertical::Top))
                d.y = d.w - dh, uv.y = uv.w - uh;
            else
                d.w = d.y + dh, uv.w = uv.y + uh;
        }
        AddQuad(vh, {d.x, d.y}, {d.z, d.w}, m_Color, {uv.x, uv.y}, {uv.z, uv.w});
        return;
    }
    // A full pie is the whole rect, so one quad does without the fan.
    if (m_FillAmount >= 1.0f) {
        AddQuad(vh, {d.x, d.y}, {d.z, d.w}, m_Color, {uv.x, uv.y}, {uv.z, uv.w});
        return;
    }
    // Pies are cut in the unit square and stretched onto the rect, so half a fill always reaches
    // the opposite corner, whatever the rect's shape.
    int o = std::clamp(m_FillOrigin, 0, 3);
    Vector2 center;
    float start, sweep;
    if (m_FillMethod == FillMethod::Radial360) {
        // Start angles in degrees, counter-clockwise from the positive x axis.
        const float dirs[4] = {270, 0, 90, 180};  // bottom, right, top, left
        center = {0.5f, 0.5f};
        start = dirs[o];
        sweep = 360.0f * m_FillAmount;
    } else {
        bool quarter = m_FillMethod == FillMethod::Radial90;
        const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};            // BL, TL, TR, BR
        const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
        // Each range holds the directions that point from that centre into the square; the tables
        // share one index and must keep the same order.
        const float lows[4] = {0, -90, 180, 90};  // the span is [low, low + 90 or 180]
        float span = quarter ? 90.0f : 180.0f;
        center = quarter ? corners[o] : edges[o];
        // Both directions cover the same range but start at opposite ends. For the bottom left
        // quarter at 0.5, clockwise runs from 90 down to 45, the other way from 0 up to 45.
        start = m_FillClockwise ? lows[o] + span : lows[o];
        sweep = span * m_FillAmount;
    }
    if (m_FillClockwise) sweep = -sweep;
    std::vector<Vector2> pts = Sector(center, start, sweep);
    int base = vh.currentVertCount();
    Color32 c = m_Color;
    for (Vector2 p : pts)
        vh.AddVert({d.x + (d.z - d.x) * p.x, d.y + (d.w - d.y) * p.y, 0}, c,
                   {uv.x + (uv.z - uv.x) * p.x, uv.y + (uv.w - uv.y) * p.y, 0, 0});
    // Each triangle joins the first point, the pie's centre, to two neighbouring boundary points.
    // A clockwise bottom left quarter at 0.75 gives 4 points, (0, 0), (0, 1), (1, 1) and about (1,
    // 0.41), and so 2 triangles.
    for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) vh.AddTriangle(base, base + i, base + i + 1);
}

bool Image::Raycast(Vector2 screenPoint, Camera* eventCamera) const {
    if (!MaskableGraphic::Raycast(screenPoint, eventCamera)) return false;
    // The base test has accepted the point by now; a threshold of zero or less skips the pixel
    // lookup.
    if (m_AlphaHitThreshold <= 0) return true;
    Vector2 local;
    RectTransform* rt = rectTransform();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local) &&
           AlphaHitAtLocalPoint(local);
}

bool Image::AlphaHitAtLocalPoint(Vector2 local) const {
    if (m_AlphaHitThreshold <= 0) return true;
    auto& s = activeSprite();
    // Without a texture there is no alpha to read, so the point counts as a hit.
    if (!s || !s->texture() || s->texture()->width() <= 0) return true;
    Rect sr = s->rect();
    float px, py;
    if ((m_Type == Type::Sliced || m_Type == Type::Tiled) && hasBorder()) {
        // Borders map one to one, the middle stretches (or repeats).
        Rect r = GetPixelAdjustedRect();
        Vector4 b = AdjustedBorders(r), pb = s->border();
        // Maps one coordinate to a sprite pixel in three parts: low border, high border and
        // middle. If a border of 20 pixels is drawn 10 units wide, a point 5 units in lands on
        // pixel 10 of the sprite. The zero tests cover sides without a border.
        auto axis = [&](float v, float lo, float hi, float bLo, float bHi, float pLo, float pHi,
                        float spriteLo, float spriteSize) {
            if (v < lo + bLo) return spriteLo + (bLo > 0 ? (v - lo) / bLo * pLo : 0);
            if (v > hi - bHi) return spriteLo + spriteSize - (bHi > 0 ? (hi - v) / bHi * pHi : 0);
            float mid = hi - lo - bLo - bHi, pmid = spriteSize - pLo - pHi;
            float t = mid > 0 ? (v - lo - bLo) / mid : 0;
            // A repeated middle wraps instead of stretching: 30 pixels into a middle of 24 is
            // pixel 6, so t is 0.25.
            if (m_Type == Type::Tiled && pmid > 0)
                t = std::fmod((v - lo - bLo) * pixelsPerUnit(), pmid) / pmid;
            return spriteLo + pLo + t * pmid;
        };
        px = axis(local.x, r.x, r.xMax(), b.x, b.z, pb.x, pb.z, sr.x, sr.width);
        py = axis(local.y, r.y, r.yMax(), b.y, b.w, pb.y, pb.w, sr.y, sr.height);
    } else {
        Vector4 d = DrawingDimensions(m_PreserveAspect);
        if (d.z <= d.x || d.w <= d.y) return false;
        float nx = (local.x - d.x) / (d.z - d.x), ny = (local.y - d.y) / (d.w - d.y);
        // With the aspect kept, the picture may be smaller than the rect; the empty strips beside
        // it do not take hits.
        if (nx < 0 || nx > 1 || ny < 0 || ny > 1) return false;
        px = sr.x + nx * sr.width;
        py = sr.y + ny * sr.height;
    }
    const Texture2D& tex = *s->texture();
    // A point on the far edge maps one pixel past the end, such as 64 in a texture 64 wide, and is
    // brought back to 63.
    int ix = std::clamp(static_cast<int>(px), 0, tex.width() - 1),
        iy = std::clamp(static_cast<int>(py), 0, tex.height() - 1);
    // Alpha is scaled to 0 to 1 before comparing: a threshold of 0.5 accepts 128 (0.502) and
    // rejects 127 (0.498).
    return tex.GetPixel(ix, iy).a / 255.0f >= m_AlphaHitThreshold;
}

}  // namespace Engine

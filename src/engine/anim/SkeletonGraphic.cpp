/*
 * Shows a skeleton as one UI mesh, which has a single texture for all attachments. Update advances
 * the animation and marks the vertices dirty only when the visible attachments or their tints
 * differ from the last look. OnPopulateMesh then gets the quads, has PrepareTexture choose or
 * build the texture, and writes the vertices. m_PackedSprites and m_PackedUVs are parallel lists:
 * an entry's place in one is its place in the other.
 */
#include "engine/anim/SkeletonGraphic.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/time/Time.h"

namespace Engine {

SkeletonGraphic* SkeletonGraphic::NewSkeletonGraphicGameObject(std::shared_ptr<SkeletonData> data,
                                                               Transform* parent,
                                                               std::shared_ptr<Material> material) {
    GameObject* go =
        GameObject::CreateUI(data ? "SkeletonGraphic (" + data->name() + ")" : "SkeletonGraphic", parent);
    auto* view = go->AddComponent<SkeletonGraphic>();
    // Without a material the component keeps the one it has.
    if (material) view->SetMaterial(std::move(material));
    view->SetSkeletonData(std::move(data));
    return view;
}

void SkeletonGraphic::Reflect(FieldVisitor& v) {
    MaskableGraphic::Reflect(v);
    m_Skel.ReflectFields(v);
    // Only reading can change the fields; writing them out needs no new mesh.
    if (v.reading()) SetVerticesDirty();
}

void SkeletonGraphic::Awake() {
    Initialize(false);
}

void SkeletonGraphic::Initialize(bool overwrite) {
    m_Skel.Initialize(overwrite);
    // The old look holds raw attachment pointers. After a rebuild a new attachment could have an
    // old address and pass for unchanged.
    m_LastLook.clear();
    SetVerticesDirty();
}

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
    m_Skel.SetData(std::move(data));
    Initialize(true);
}

// Slots without an attachment are left out, and the rest keep slot order. The pointers serve only
// as identities to compare.
std::vector<SkeletonGraphic::Shown> SkeletonGraphic::CurrentLook() const {
    std::vector<Shown> look;
    if (Skeleton* s = m_Skel.skeleton())
        for (const Slot& slot : s->slots())
            if (slot.attachment()) look.push_back({slot.attachment().get(), s->color() * slot.color()});
    return look;
}

void SkeletonGraphic::Update() {
    m_Skel.Tick(m_Skel.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    // Slots and skins are changed by game code between frames too; compare what shows.
    auto look = CurrentLook();
    if (look != m_LastLook) {
        m_LastLook = std::move(look);
        SetVerticesDirty();
    }
}

std::shared_ptr<Texture2D> SkeletonGraphic::mainTexture() const {
    return m_Texture ? m_Texture : Texture2D::White();
}

void SkeletonGraphic::PrepareTexture(const std::vector<AttachmentQuad>& quads, std::vector<Vector4>& uvs) {
    // Each sprite once, in order of first use, so an unchanged set compares equal to
    // m_PackedSprites and the pack is reused.
    std::vector<const Sprite*> sprites;
    for (auto& q : quads)
        if (q.sprite && std::find(sprites.begin(), sprites.end(), q.sprite.get()) == sprites.end())
            sprites.push_back(q.sprite.get());
    // Captures by reference, so the calls at the end see the lists as filled below. Sprites not in
    // the list get the white corner.
    auto uvOf = [&](const Sprite* s) {
        auto it = std::find(m_PackedSprites.begin(), m_PackedSprites.end(), s);
        return it == m_PackedSprites.end() ? m_WhiteUV : m_PackedUVs[size_t(it - m_PackedSprites.begin())];
    };
    bool oneTexture = !sprites.empty() && std::all_of(sprites.begin(), sprites.end(), [&](const Sprite* s) {
        return s->texture() == sprites[0]->texture();
    });
    if (oneTexture) {
        // The usual case (one atlas): draw from it directly.
        m_Texture = sprites[0]->texture();
        m_PackedSprites.clear();
        m_PackedUVs.clear();
        for (auto* s : sprites) m_PackedSprites.push_back(s), m_PackedUVs.push_back(s->outerUV());
    } else if (sprites != m_PackedSprites) {
        // Shelf-pack the sprites' pixels (and a white corner for sprites without pixels).
        const int maxWidth = 2048, pad = 1;
        struct Place {
            int x, y, w, h;
        };
        std::vector<Place> places;
        // The first shelf starts beside the 4 by 4 white block: a sprite 100 wide goes to x 5, the
        // next to x 106, with one empty pixel between them.
        int x = 4 + pad, y = 0, shelf = 4, width = 4;
        for (auto* s : sprites) {
            Rect r = s->rect();
            int w = std::max(1, int(r.width)), h = std::max(1, int(r.height));
            // A full shelf is closed and the next starts below its tallest sprite. A sprite wider
            // than the limit still gets a shelf, and `width` grows to hold it.
            if (x + w > maxWidth) x = 0, y += shelf + pad, shelf = 0;
            places.push_back({x, y, w, h});
            x += w + pad;
            shelf = std::max(shelf, h);
            width = std::max(width, x);
        }
        // At least 4, so the white block fits even without sprites.
        int height = std::max(4, y + shelf);
        auto tex = std::make_shared<Texture2D>(width, height, Color32(0, 0, 0, 0));
        tex->SetName("skeleton graphic pack");
        auto& px = tex->mutablePixels();
        for (int yy = 0; yy < 4; ++yy)
            for (int xx = 0; xx < 4; ++xx) px[size_t(yy) * width + xx] = Color32(255, 255, 255, 255);
        m_PackedSprites = sprites;
        m_PackedUVs.clear();
        for (size_t i = 0; i < sprites.size(); ++i) {
            const Sprite* s = sprites[i];
            const Place& p = places[i];
            const Texture2D* src = s->texture().get();
            Rect r = s->rect();
            for (int yy = 0; yy < p.h; ++yy)
                for (int xx = 0; xx < p.w; ++xx) {
                    Color32 c =
                        src ? src->GetPixel(int(r.x) + xx, int(r.y) + yy) : Color32(255, 255, 255, 255);
                    px[size_t(p.y + yy) * width + (p.x + xx)] = c;
                }
            m_PackedUVs.push_back({float(p.x) / width, float(p.y) / height, float(p.x + p.w) / width,
                                   float(p.y + p.h) / height});
        }
        // Runs between the centres of the block's outer pixels, so blending with neighbours stays
        // within white.
        m_WhiteUV = {0.5f / width, 0.5f / height, 3.5f / width, 3.5f / height};
        tex->Apply();
        m_Texture = tex;
        // The texture object is new, so the material has to be refreshed as well as the mesh.
        SetMaterialDirty();
    }
    uvs.clear();
    for (auto& q : quads) uvs.push_back(q.sprite ? uvOf(q.sprite.get()) : m_WhiteUV);
}

void SkeletonGraphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    if (!m_Skel.valid()) {
        // No data: a flat placeholder over the rect.
        Rect r = GetPixelAdjustedRect();
        Color32 c = Color(Texture2D::PlaceholderColor("skeleton " + m_Skel.dataRef())) * m_Color;
        // mainTexture now falls back to white, so the vertex colour alone gives the placeholder
        // its look.
        m_Texture.reset();
        UIVertex quad[4];
        const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
        for (int i = 0; i < 4; ++i) {
            quad[i].position = {corners[i].x, corners[i].y, 0};
            quad[i].color = c;
            quad[i].uv0 = {0.5f, 0.5f, 0, 0};
        }
        vh.AddUIVertexQuad(quad);
        return;
    }
    // The usual scale of 0.01 gives 1 UI unit per skeleton unit; 0.02 gives 2.
    float unit = m_Skel.data()->scale() * 100.0f;
    auto quads = m_Skel.Quads(unit);
    std::vector<Vector4> uvs;
    // Must come before the loop: it fills `uvs` with one entry per quad, matched by index.
    PrepareTexture(quads, uvs);
    for (size_t i = 0; i < quads.size(); ++i) {
        const auto& q = quads[i];
        Color32 c = q.color * m_Color;
        // Tested after conversion to bytes, so a tint too faint to register is skipped too.
        if (c.a == 0) continue;
        const Rect& r = q.rect;
        Vector4 uv = uvs[i];
        UIVertex quad[4];
        const Vector3 corners[4] = {{r.xMin(), r.yMin(), 0},
                                    {r.xMin(), r.yMax(), 0},
                                    {r.xMax(), r.yMax(), 0},
                                    {r.xMax(), r.yMin(), 0}};
        // Same corner order as `corners`; x, y hold the low UV corner and z, w the high one.
        const Vector4 cornerUV[4] = {
            {uv.x, uv.y, 0, 0}, {uv.x, uv.w, 0, 0}, {uv.z, uv.w, 0, 0}, {uv.z, uv.y, 0, 0}};
        for (int k = 0; k < 4; ++k) {
            quad[k].position = q.placement.MultiplyPoint(corners[k]);
            // The placement may move a corner in depth; the mesh is kept flat in the plane of its
            // rect.
            quad[k].position.z = 0;
            quad[k].color = c;
            quad[k].uv0 = cornerUV[k];
        }
        vh.AddUIVertexQuad(quad);
    }
}

}  // namespace Engine

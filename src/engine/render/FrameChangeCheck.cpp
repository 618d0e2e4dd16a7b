#include "engine/render/FrameChangeCheck.h"

#include <cstring>

#include "engine/render/Material.h"

namespace Engine {

bool FrameChangeCheck::Command::operator==(const Command& o) const {
    return texture == o.texture && material == o.material && textureVersion == o.textureVersion &&
           materialVersion == o.materialVersion && emoji == o.emoji && emojiVersion == o.emojiVersion &&
           vertices == o.vertices && indices == o.indices && std::memcmp(clip, o.clip, sizeof clip) == 0 &&
           stencilLevel == o.stencilLevel && stencil == o.stencil && stencilInvert == o.stencilInvert &&
           showMaskGraphic == o.showMaskGraphic && alpha == o.alpha && softTexture == o.softTexture &&
           softVersion == o.softVersion && std::memcmp(softMap, o.softMap, sizeof softMap) == 0 &&
           std::memcmp(softRect, o.softRect, sizeof softRect) == 0 && softInvert == o.softInvert;
}

bool FrameChangeCheck::Changed(const DrawList& list, int width, int height, Color32 clear) {
    bool same = m_Valid && width == m_Width && height == m_Height && clear == m_Clear &&
                list.commands.size() == m_Commands.size();
    m_Width = width, m_Height = height, m_Clear = clear;
    m_Commands.resize(list.commands.size());
    size_t v = 0, i = 0;
    for (size_t k = 0; k < list.commands.size(); ++k) {
        const DrawCommand& c = list.commands[k];
        Command d;
        d.texture = c.texture.get();
        d.textureVersion = c.texture ? c.texture->version() : 0;
        d.material = c.material.get();
        if (c.material) {
            d.materialVersion = c.material->version();
            if (auto e = c.material->GetTexture("_EmojiTex"))
                d.emoji = e.get(), d.emojiVersion = e->version();
        }
        d.vertices = c.vertices.size();
        d.indices = c.indices.size();
        if (c.clip)
            d.clip[0] = 1, d.clip[1] = c.clip->x, d.clip[2] = c.clip->y, d.clip[3] = c.clip->width,
            d.clip[4] = c.clip->height;
        d.stencilLevel = c.stencilLevel;
        d.stencil = int(c.stencil);
        d.stencilInvert = c.stencilInvert;
        d.showMaskGraphic = c.showMaskGraphic;
        d.alpha = c.alpha;
        if (const SoftMaskArea* soft = c.softMask.get()) {
            d.softTexture = soft->texture.get();
            d.softVersion = soft->texture ? soft->texture->version() : 0;
            const double map[6] = {soft->ux, soft->uy, soft->u0, soft->vx, soft->vy, soft->v0};
            std::memcpy(d.softMap, map, sizeof map);
            const float rect[4] = {soft->tx0, soft->ty0, soft->tx1, soft->ty1};
            std::memcpy(d.softRect, rect, sizeof rect);
            d.softInvert = soft->invert;
        }
        if (same && !(d == m_Commands[k])) same = false;
        m_Commands[k] = d;

        const size_t vBytes = c.vertices.size() * sizeof(UIVertex),
                     iBytes = c.indices.size() * sizeof(uint32_t);
        if (m_Vertices.size() < v + c.vertices.size()) m_Vertices.resize(v + c.vertices.size());
        if (m_Indices.size() < i + c.indices.size()) m_Indices.resize(i + c.indices.size());
        if (same && (std::memcmp(m_Vertices.data() + v, c.vertices.data(), vBytes) != 0 ||
                     std::memcmp(m_Indices.data() + i, c.indices.data(), iBytes) != 0))
            same = false;
        if (!same) {
            if (vBytes) std::memcpy(static_cast<void*>(m_Vertices.data() + v), c.vertices.data(), vBytes);
            if (iBytes) std::memcpy(m_Indices.data() + i, c.indices.data(), iBytes);
        }
        v += c.vertices.size();
        i += c.indices.size();
    }
    m_Vertices.resize(v);
    m_Indices.resize(i);
    m_Valid = true;
    return !same;
}

}  // namespace Engine

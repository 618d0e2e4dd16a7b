#pragma once
// Tells whether a frame's draw list would draw anything different from the last one it saw: the
// same commands with the same vertices, textures at the same versions and materials unchanged
// draw the same picture, so the frame need not be composed or shown again. When only some commands
// changed, it also tells where: the pixels the changed commands covered before and cover now, so
// a small motion (a bobbing arrow, a spinning ring) redraws its own corner and not the screen.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"

namespace Engine {

class FrameChangeCheck {
  public:
    // Pixels drawn around a changed mesh's own by its material (outlines); a mesh without one
    // draws inside its vertices' bounds, give or take a pixel.
    static constexpr int kMargin = 20, kPlainMargin = 1;

    // Compares with the last list seen and remembers this one.
    bool Changed(const DrawList& list, int width, int height, Color32 clear);
    // The next call reports a change (the window was exposed, a screenshot needs a fresh frame).
    void Invalidate() { m_Valid = false; }
    // After a change: the part of the frame that must be drawn again, the whole frame when the
    // change cannot be placed (a new list, a blur, a mask pop that moved) or covers most of it.
    const IntRect& dirty() const { return m_Dirty; }
    bool dirtyIsWholeFrame() const { return m_Whole; }
    // The same as a few rectangles that do not overlap, so that changes far apart (twinkles in
    // two corners) redraw their own pixels and not the box around both; the whole frame when
    // dirtyIsWholeFrame().
    const std::vector<IntRect>& dirtyRects() const { return m_Rects; }
    // At most this many rectangles: past it the two whose box grows least are joined.
    static constexpr size_t kMaxRects = 8;

  private:
    struct Command {
        const void* texture = nullptr;
        const void* material = nullptr;
        uint64_t textureVersion = 0, materialVersion = 0, emojiVersion = 0;
        const void* emoji = nullptr;
        size_t vertexOffset = 0, vertices = 0, indexOffset = 0, indices = 0;
        int clip[5] = {0, 0, 0, 0, 0};
        int stencilLevel = 0, stencil = 0;
        bool stencilInvert = false, showMaskGraphic = true, blur = false;
        int margin = kMargin;
        float alpha = 1;
        const void* softTexture = nullptr;
        uint64_t softVersion = 0;
        double softMap[6] = {0, 0, 0, 0, 0, 0};
        float softRect[4] = {0, 0, 0, 0};
        bool softInvert = false;
        bool SameLook(const Command& o) const;
    };
    // The pixels a stored command covers, or empty when it has no vertices.
    static IntRect Cover(const Command& c, const std::vector<UIVertex>& vertices, int width, int height);
    void AddDirty(const IntRect& r);
    void AddRect(IntRect r);

    std::vector<Command> m_Commands, m_Next;
    std::vector<UIVertex> m_Vertices, m_NextVertices;
    std::vector<uint32_t> m_Indices, m_NextIndices;
    int m_Width = 0, m_Height = 0;
    Color32 m_Clear;
    bool m_Valid = false;
    IntRect m_Dirty;
    std::vector<IntRect> m_Rects;
    bool m_Whole = true;
};

}  // namespace Engine

#pragma once
// Tells whether a frame's draw list would draw anything different from the last one it saw: the
// same commands with the same vertices, textures at the same versions and materials unchanged
// draw the same picture, so the frame need not be composed or shown again.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

class FrameChangeCheck {
  public:
    // Compares with the last list seen and remembers this one.
    bool Changed(const DrawList& list, int width, int height, Color32 clear);
    // The next call reports a change (the window was exposed, a screenshot needs a fresh frame).
    void Invalidate() { m_Valid = false; }

  private:
    struct Command {
        const void* texture = nullptr;
        const void* material = nullptr;
        uint64_t textureVersion = 0, materialVersion = 0, emojiVersion = 0;
        const void* emoji = nullptr;
        size_t vertices = 0, indices = 0;
        int clip[5] = {0, 0, 0, 0, 0};
        int stencilLevel = 0, stencil = 0;
        bool stencilInvert = false, showMaskGraphic = true;
        float alpha = 1;
        const void* softTexture = nullptr;
        uint64_t softVersion = 0;
        double softMap[6] = {0, 0, 0, 0, 0, 0};
        float softRect[4] = {0, 0, 0, 0};
        bool softInvert = false;
        bool operator==(const Command& o) const;
    };
    std::vector<Command> m_Commands;
    std::vector<UIVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    int m_Width = 0, m_Height = 0;
    Color32 m_Clear;
    bool m_Valid = false;
};

}  // namespace Engine

#pragma once
// Builds a graphic's mesh: vertices and triangles, readable and writable by index, so mesh
// modifiers (shadow, outline, gradients) can rework what a graphic produced.
#include <cstdint>
#include <vector>

#include "engine/render/UIVertex.h"

namespace Engine {

class VertexHelper {
  public:
    void Clear() {
        m_Verts.clear();
        m_Indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(m_Verts.size()); }
    int currentIndexCount() const { return static_cast<int>(m_Indices.size()); }

    void AddVert(const UIVertex& v) { m_Verts.push_back(v); }
    void AddVert(Vector3 pos, Color32 color, Vector4 uv0) {
        UIVertex v;
        v.position = pos;
        v.color = color;
        v.uv0 = uv0;
        m_Verts.push_back(v);
    }
    void AddTriangle(int a, int b, int c) {
        m_Indices.push_back(static_cast<uint32_t>(a));
        m_Indices.push_back(static_cast<uint32_t>(b));
        m_Indices.push_back(static_cast<uint32_t>(c));
    }
    // Four corners in order; triangles 0-1-2 and 2-3-0.
    void AddUIVertexQuad(const UIVertex quad[4]) {
        int start = currentVertCount();
        for (int i = 0; i < 4; ++i) AddVert(quad[i]);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    void PopulateUIVertex(UIVertex& v, int i) const { v = m_Verts.at(static_cast<size_t>(i)); }
    void SetUIVertex(const UIVertex& v, int i) { m_Verts.at(static_cast<size_t>(i)) = v; }

    // Triangle stream: three vertices per triangle, as modifiers like to work on them.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const {
        stream.clear();
        stream.reserve(m_Indices.size());
        for (uint32_t i : m_Indices) stream.push_back(m_Verts[i]);
    }
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
        int start = currentVertCount();
        for (size_t i = 0; i + 2 < stream.size(); i += 3) {
            for (int k = 0; k < 3; ++k) m_Verts.push_back(stream[i + k]);
            AddTriangle(start, start + 1, start + 2);
            start += 3;
        }
    }
    // Replaces the mesh with a triangle stream.
    void SetFromTriangleStream(const std::vector<UIVertex>& stream) {
        Clear();
        AddUIVertexTriangleStream(stream);
    }

    const std::vector<UIVertex>& vertices() const { return m_Verts; }
    const std::vector<uint32_t>& indices() const { return m_Indices; }

  private:
    std::vector<UIVertex> m_Verts;
    std::vector<uint32_t> m_Indices;
};

// A component that reworks the mesh of the graphic on its object, in component order.
class IMeshModifier {
  public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace Engine

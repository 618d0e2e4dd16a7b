#pragma once
// A running hash of the values a layout pass reads, so watchers can tell when something outside
// layout changed them.
#include <cstdint>
#include <cstring>

#include "engine/math/Vector.h"

namespace Engine {

class LayoutSignature {
  public:
    void Add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            m_Hash ^= (v >> (i * 8)) & 0xff;
            m_Hash *= 1099511628211ull;
        }
    }
    void Add(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Add(static_cast<uint64_t>(bits));
    }
    void Add(Vector2 v) { Add(v.x), Add(v.y); }
    void Add(Vector3 v) { Add(v.x), Add(v.y), Add(v.z); }
    void Add(const Rect& r) { Add(r.x), Add(r.y), Add(r.width), Add(r.height); }
    void Add(const void* p) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
    uint64_t value() const { return m_Hash; }

  private:
    uint64_t m_Hash = 1469598103934665603ull;
};

}  // namespace Engine

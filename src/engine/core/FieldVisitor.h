#pragma once
// Reflection of a component's plain-value fields. One Reflect(visitor) method serves both
// directions: a writer reads the fields out (templates saved, Instantiate copying), a reader fills
// them in. Anything not listed here travels as JSON.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

// Every type a reflected field may have, written once: X(type) for each. A visitor declares its
// overrides from this list, so adding a type here makes every visitor that lacks it fail to build.
#define DRELK_FIELD_TYPES(X)    \
    X(bool)                     \
    X(int)                      \
    X(int64_t)                  \
    X(float)                    \
    X(double)                   \
    X(std::string)              \
    X(Vector2)                  \
    X(Vector3)                  \
    X(Vector4)                  \
    X(Quaternion)               \
    X(Color)                    \
    X(Rect)                     \
    X(std::vector<int>)         \
    X(std::vector<float>)       \
    X(std::vector<std::string>) \
    X(std::vector<Vector2>)     \
    X(std::vector<Vector3>)     \
    X(std::vector<Color>)       \
    X(nlohmann::json)

// Declares a visitor's overrides of every field type; the definitions are the visitor's own.
#define DRELK_FIELD_OVERRIDE(T) void Field(const char* name, T& v) override;
#define DRELK_FIELD_OVERRIDES DRELK_FIELD_TYPES(DRELK_FIELD_OVERRIDE)

namespace Engine {

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;
    // True when the visitor fills fields in.
    virtual bool reading() const = 0;

#define DRELK_FIELD_DECLARE(T) virtual void Field(const char* name, T& v) = 0;
    DRELK_FIELD_TYPES(DRELK_FIELD_DECLARE)
#undef DRELK_FIELD_DECLARE

    // Enums travel as their integer value.
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    void Enum(const char* name, E& e) {
        int v = static_cast<int>(e);
        Field(name, v);
        if (reading()) e = static_cast<E>(v);
    }
};

}  // namespace Engine

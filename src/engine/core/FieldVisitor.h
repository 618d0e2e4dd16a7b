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

namespace Engine {

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;
    // True when the visitor fills fields in.
    virtual bool reading() const = 0;

    virtual void Field(const char* name, bool& v) = 0;
    virtual void Field(const char* name, int& v) = 0;
    virtual void Field(const char* name, int64_t& v) = 0;
    virtual void Field(const char* name, float& v) = 0;
    virtual void Field(const char* name, double& v) = 0;
    virtual void Field(const char* name, std::string& v) = 0;
    virtual void Field(const char* name, Vector2& v) = 0;
    virtual void Field(const char* name, Vector3& v) = 0;
    virtual void Field(const char* name, Vector4& v) = 0;
    virtual void Field(const char* name, Quaternion& v) = 0;
    virtual void Field(const char* name, Color& v) = 0;
    virtual void Field(const char* name, Rect& v) = 0;
    virtual void Field(const char* name, std::vector<int>& v) = 0;
    virtual void Field(const char* name, std::vector<float>& v) = 0;
    virtual void Field(const char* name, std::vector<std::string>& v) = 0;
    virtual void Field(const char* name, std::vector<Vector2>& v) = 0;
    virtual void Field(const char* name, std::vector<Vector3>& v) = 0;
    virtual void Field(const char* name, std::vector<Color>& v) = 0;
    virtual void Field(const char* name, nlohmann::json& v) = 0;

    // Enums travel as their integer value.
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    void Enum(const char* name, E& e) {
        int v = static_cast<int>(e);
        Field(name, v);
        if (reading()) e = static_cast<E>(v);
    }
};

}  // namespace Engine

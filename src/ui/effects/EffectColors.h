#pragma once
// Byte colours in layouts travel as float colours (byte / 255), which convert back exactly.
#include "engine/core/FieldVisitor.h"
#include "engine/ui/UIColor.h"

namespace DrelkGame {

inline void ReflectColor32(Engine::FieldVisitor& v, const char* name, Engine::Color32& c) {
    Engine::Color f{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    v.Field(name, f);
    if (v.reading()) c = Engine::ToColor32Even(f);
}

}  // namespace DrelkGame

#pragma once
// What the level editor's files share: whole numbers read from its fields, a text set, a tile's face.
#include <charconv>
#include <optional>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "match/board/TileItem.h"

namespace DrelkGame::TileEditParts {

inline std::optional<int> WholeNumber(const std::string& text) {
    int v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && *b == ' ') ++b;
    while (e > b && e[-1] == ' ') --e;
    if (b < e && *b == '+') ++b;
    auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr != e || b == e) return std::nullopt;
    return v;
}

inline std::optional<int> FieldNumber(const Engine::InputField* field) {
    return field ? WholeNumber(field->text()) : std::nullopt;
}

inline void SetText(Engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

inline int Face(const TileItem* t) {
    return t->tileInfo.type;
}

}  // namespace DrelkGame::TileEditParts

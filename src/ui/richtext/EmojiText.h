#pragma once
// A text label that draws bracketed emoji tags ("[ok]") as pictures: the text is laid out with each
// tag as "%%", and the two percent glyphs of a tag found in the emoji table become one square quad
// whose second UVs name the emoji's cell of the atlas; an "Emoji" material draws those from its
// "_EmojiTex". The table is the text asset "Material/Emoji/emoji": a header line, then tab-separated
// fields (1: the tag with brackets; 3, 4, 5: x, y and size of the cell).
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/UIVertex.h"
#include "engine/ui/Text.h"

namespace DrelkGame {

struct EmojiInfo {
    float x = 0;
    float y = 0;
    float size = 0;
};

class EmojiText : public Engine::Text {
  public:
    static constexpr float EmojiScale = 0.7f;
    static constexpr const char* kTableAsset = "Material/Emoji/emoji.txt";
    static constexpr const char* kAtlasPicture = "Material/Emoji/emoji.png";
    static constexpr const char* kTagPattern = R"(\[[a-z0-9A-Z]+\])";

    void Awake() override;

    // The text with every tag replaced by "%%", known or not.
    std::string emojiText() const;  // design name

    float preferredWidth() const override;
    float preferredHeight() const override;

    // The shared table; read on the first mesh build of any instance.
    static const std::unordered_map<std::string, EmojiInfo>& EmojiTable();
    // Adds the rows of `text`; false (with `error`) when a bad row ended the reading.
    static bool ParseTable(const std::string& text, std::unordered_map<std::string, EmojiInfo>& table,
                           std::string* error = nullptr);
    static void ResetTableForTests() { s_EmojiTable.reset(); }

  protected:
    void OnPopulateMesh(Engine::VertexHelper& vh) override;

  private:
    // Index in emojiText() of the first "%" of each known tag.
    std::unordered_map<int, EmojiInfo> KeyPositions() const;
    void AppendEmojiQuad(Engine::VertexHelper& vh, const std::vector<Engine::UIVertex>& verts, size_t i,
                         const EmojiInfo& info, float u, Engine::Vector2 r);

    static inline std::optional<std::unordered_map<std::string, EmojiInfo>> s_EmojiTable;
    Engine::UIVertex tempVerts[4];  // design name
};

}  // namespace DrelkGame

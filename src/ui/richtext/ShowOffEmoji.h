#pragma once
// Shows the emoji of the text label on the same object as small pictures cut from the shared emoji
// atlas. Story texts write emoji as escape codes ("\U0001F600"); emoji written directly are found
// too. SetText writes one U+2001 placeholder per emoji into the label at once, and one frame later
// lays a copy of the picture template "EmojiInfo/RawImage" over each placeholder.
//
// A later SetText cancels a run still waiting for its second step, and a run whose label or
// component is gone by then places nothing.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector.h"

namespace Engine {
class Text;
}

namespace DrelkGame {

struct EmojiReplacement {
    EmojiReplacement(int position_, std::u16string emoji_) : position(position_), emoji(std::move(emoji_)) {}
    int position = 0;      // UTF-16 index of the placeholder in the label's text
    std::u16string emoji;  // the atlas key: 1, 2 or 4 UTF-16 units
};

class ShowOffEmoji : public Engine::MonoBehaviour {
  public:
    static constexpr const char* kPictureTemplate = "EmojiInfo/RawImage";

    void Reflect(Engine::FieldVisitor& v) override;

    // Clears every child of this object, converts the escape codes and starts the layout run.
    void SetText(const std::string& s);
    // True when the first "U000" of the raw text is at index 1 or later.
    static bool HasEmoji(std::string_view inputString);
    // The converted text with each emoji as "XX", for measuring.
    static std::string GetPlaceHolderString(std::string_view inputString);
    void DestroyAllChildren();
    // The two-step run: placeholders now, pictures one frame later.
    Engine::Coroutine SetUITextThatHasEmoji(Engine::Text* textToEdit, std::string inputString);

    // The emoji scan over an already converted text: each found key is replaced by `emit(key)`.
    // Keys of 4, then 2, then 1 UTF-16 units are tried at each position.
    static std::u16string ScanEmoji(std::u16string_view text,
                                    const std::function<void(std::u16string&, std::u16string_view)>& emit);

    Engine::Vector2 size;    // design name; every picture's size in the label's local units
    Engine::Vector2 offset;  // design name; added to each placeholder's centre, in layout pixels

  private:
    static Engine::Coroutine Run(Engine::Ref<ShowOffEmoji> self, Engine::Ref<Engine::Text> label,
                                 std::string inputString, uint64_t serial);
    void PlacePictures(Engine::Text& label, const std::vector<EmojiReplacement>& replacements,
                       bool softMasked);

    uint64_t m_RunSerial = 0;
    Engine::CoroutineHandle m_Pending;
};

}  // namespace DrelkGame

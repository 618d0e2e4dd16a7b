#pragma once
// Small pictures inside a label's text: SetText takes a text with "{key}" tags and a dictionary from
// key to sprite path; each tag becomes a run of `imageCharLength` spaces at once, and one frame
// later a copy of the template "EmbeddedImg/Image" showing the key's sprite lies over each run.
//
// Keys whose tag is not in the text are skipped (the later keys still get their pictures). A tag
// written more than once becomes spaces everywhere; only its first place gets a picture, and every
// picture is placed by its own run of spaces. A later SetText cancels a run still waiting, and a
// run whose label is gone places nothing.
#include <map>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector.h"

namespace Engine {
class Text;
}

namespace DrelkGame {

struct ImageReplacement {
    int position = 0;  // UTF-16 index of the tag's first space in the label's text
    std::string tag;   // "{key}"
    std::string imagePath;
};

class TextEmbeddedImg : public Engine::MonoBehaviour {
  public:
    static constexpr const char* kImageTemplate = "EmbeddedImg/Image";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    void SetText(const std::string& s, const std::map<std::string, std::string>& dict);
    Engine::Coroutine SetUITextThatHasImg(Engine::Text* textToEdit, std::string inputString);

    // Step one without the label: the text with every tag as spaces, and the pictures to place in
    // left-to-right order.
    struct Layout {
        std::string text;
        std::vector<ImageReplacement> replacements;
    };
    static Layout Replace(const std::string& inputString, const std::map<std::string, std::string>& imgDict,
                          int imageCharLength);

    // design names
    Engine::Vector2 size;
    Engine::Vector2 offset;
    int imageCharLength = 4;
    std::map<std::string, std::string> imgDict;
    Engine::Text* targetText = nullptr;

  private:
    static Engine::Coroutine Run(Engine::Ref<TextEmbeddedImg> self, Engine::Ref<Engine::Text> label,
                                 std::string inputString, uint64_t serial);
    void PlaceImages(Engine::Text& label, const std::vector<ImageReplacement>& replacements);

    uint64_t m_RunSerial = 0;
    Engine::CoroutineHandle m_Pending;
};

// Fills the TextEmbeddedImg of its object with a fixed sentence when it starts.
class TextEmbeddedImgSample : public Engine::MonoBehaviour {
  public:
    void Start() override;
};

}  // namespace DrelkGame

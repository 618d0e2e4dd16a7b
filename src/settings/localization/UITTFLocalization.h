#pragma once
// Draws the text on its object in the font of Thai, Japanese or Korean while one of them is the
// language, and in the text's own font otherwise; follows language changes (event 202).
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "shell/event/EventDelegate.h"

namespace Engine {
class Text;
}

namespace DrelkGame {

class UITTFLocalization : public Engine::MonoBehaviour {
  public:
    void Start() override;
    void OnDestroy() override;
    void ApplyFont(const EventArgs& args);
    const std::string& FontPath() const { return fontPath; }

  private:
    Engine::Text* text = nullptr;  // design name
    std::string defaultFont;       // design name (the font's name in the font list)
    std::string fontPath;          // design name
    bool m_Started = false;
};

}  // namespace DrelkGame

#pragma once
// A UI text whose content is a dictionary key: every time the text is drawn anew it shows the
// key's text in the current language (the stored text is the cache of the last lookup). With no
// key, or localization off, it shows whatever it was given.
#include <string>

#include "engine/ui/Text.h"

namespace DrelkGame {

class LocalizationText : public Engine::Text {
  public:
    // design names
    std::string KeyString;
    bool IsOpenLocalize = true;

    void Reflect(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    // The key's text (stored as the text) when localized, else the stored text.
    std::string LocalizedText();

  protected:
    void OnPopulateMesh(Engine::VertexHelper& vh) override;
};

}  // namespace DrelkGame

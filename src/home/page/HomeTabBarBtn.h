#pragma once
// One tab of the home page's dress panel: clothing or make-up for a person, room or decor for a
// room. Its picture and title follow the chapter's character; the chosen tab is lit.
//
// Template fields are paths below the button (sprites are atlas keys).
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class DRCharacters;

class HomeTabBarBtn : public Engine::MonoBehaviour {
  public:
    // design names
    std::string Icon = "Icon";
    std::string Title = "Title";
    std::string BgImage = "Bg";
    std::string SelectedSprite, DeselectSprite;
    std::string ManSelectedSprite, ManDeselectSprite;
    std::string RoomOfficeSelect, RoomOfficeDeselect;
    std::string HumanText, RoomText;

    struct Look {
        std::string icon;
        std::string titleKey;
        bool lit = false;
    };
    // The look for a character row (none: a person) and the selection.
    Look LookFor(const DRCharacters* character, bool isSelect) const;

    void Reflect(Engine::FieldVisitor& v) override;
    void Selected(bool isSelect);
};

}  // namespace DrelkGame

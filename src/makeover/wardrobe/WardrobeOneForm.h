#pragma once
// The wardrobe's character picker (form 10144): one head icon per wardrobe character, the chosen
// one marked, and one card per character with its picture, lock and charm. A tap on a head icon
// chooses an unlocked character; confirming shows it in the wardrobe, cancelling restores the
// one shown before. A tap on an unlocked card opens that character's wardrobe.
// The icons and cards are made at the first opening and kept; later openings refresh them.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class CharaShowItem;
class DRCharacters;
class WardrobeRole;

class WardrobeOneForm : public BaseDialog {
  public:
    static constexpr int FormId = 10144;
    static constexpr int WardrobeDialogId = 10142;
    static constexpr int FirstCharacterId = 2003;

    // Layout paths (design names, then the cards').
    std::string listGroup = "Panel/Roles";
    std::string wardrobeRole = "Templates/Role";
    std::string cardGroup = "Panel/Cards";
    std::string cardTemplate = "Templates/Card";
    std::string cardName = "Name/Label";
    std::string confirmButton = "Panel/BtnOk";
    std::string closeButton = "Panel/BtnClose";

    // State (design names).
    int savedCharacterId = 0;
    std::vector<Engine::Ref<WardrobeRole>> roles;
    bool rolesMade = false;
    std::vector<Engine::Ref<CharaShowItem>> cards;

    void OnClickRole();
    void OnClickClose();
    void RefreshRoles();
    // The wardrobe characters as the cards show them: table order, 2003 first.
    static std::vector<const DRCharacters*> WardrobeCharacters();

    Engine::GameObject* Find(const std::string& path) const;
    void Reflect(Engine::FieldVisitor& v) override;

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

  private:
    void MakeRoles();
    void MakeCards();
    void RefreshCards();
};

}  // namespace DrelkGame

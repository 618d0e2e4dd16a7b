#pragma once
// One head icon of the wardrobe's character picker: the character's head, or its locked head while
// its wardrobe is locked, the selection mark and the new-character red dot. With isHead set it is
// the head button inside the wardrobe: it shows the shown character and opens the picker.
// Follows ChangeWardrobeRole (806) while it exists.
#include <functional>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/MonoBehaviour.h"
#include "shell/event/EventDelegate.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class DRCharacters;

class WardrobeRole : public Engine::MonoBehaviour {
  public:
    static constexpr int WardrobeOneForm = 10144;
    static constexpr int DefaultCharacterId = 2003;
    static constexpr const char* ShowCharacterKey = "ShowCharcterId";
    static constexpr const char* PictureFolder = "Sprites/Wardrobe/";
    static constexpr const char* LockedToastKey = "20203";

    // Layout paths (design names).
    std::string role = "Head";
    std::string select = "Select";
    bool isHead = false;
    std::string lockImg = "Lock";
    std::string redDot = "RedDot";

    // Run time (design names).
    int roleId = 0;
    const DRCharacters* dR = nullptr;
    std::function<void()> ClickAction;

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnClick();
    void UpdateData(const DRCharacters* row);
    void ChangeWardrobe();

    // The toast text of a locked character: key 20203 with the character's name.
    static std::string LockedText(int characterId);

  private:
    void OnChangeWardrobe(const EventArgs&) { ChangeWardrobe(); }
    Engine::GameObject* Child(const std::string& path) const;
};

}  // namespace DrelkGame

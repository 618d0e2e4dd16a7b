#pragma once
// One avatar of the story directory's character row: the character's icon, a lock (not met yet)
// or its name on a banner, and while selected a border, a top light and the selected banner and
// outline colour. A tap reports the character type to the directory.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
class GameObject;
}  // namespace Engine

namespace DrelkGame {

class Outline8;

class StoryCharacterCell : public Engine::MonoBehaviour {
  public:
    using CharacterClickDelegate = std::function<void(int32_t characterType)>;
    static constexpr float SelectedBorderSize = 78.0f;
    // The icon of a character without a directory row.
    static constexpr const char* kDefaultIcon = "default";

    // Parts, found by name under the cell.
    Engine::RectTransform* cellRT = nullptr;
    Engine::Image* avatar = nullptr;
    Engine::RectTransform* avatarRT = nullptr;
    Engine::Image* border = nullptr;
    Engine::Image* banner = nullptr;
    Engine::Text* characterNameTxt = nullptr;
    Engine::GameObject* lockIcon = nullptr;
    Outline8* textOuline = nullptr;  // design name
    Engine::Button* btn = nullptr;
    Engine::GameObject* topLight = nullptr;
    // Set on the template.
    std::vector<Engine::Color> textOulineColors;  // 0 not selected, 1 selected
    std::string spriteLocked, spriteSelected, spriteUnlocked;

    bool isSelected = false;
    bool isLocked = false;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return false; }

    // `chapterId` is not read.
    void RefreshData(int32_t characterType, int32_t chapterId, CharacterClickDelegate clickAction,
                     bool selected);
    // Switches the selection look when the state changes.
    void UpdateSelectedState(bool selected);

    int32_t CharacterType() const { return m_CharacterType; }

  private:
    void ApplySelection(bool selected);
    void FindParts();
    int32_t m_CharacterType = 0;
    bool m_Found = false;
};

}  // namespace DrelkGame

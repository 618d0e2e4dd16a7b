#pragma once
// One entry of each list of the tile theme dialog: a tile set (TileThemeItem) or a background
// (TileThemeBgItem). An entry shows its record's state and, on a tap, selects it through the
// manager or opens the dialog that leads to it; it never changes a record itself.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "themes/TileThemeManager.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class TileThemeItem : public Engine::MonoBehaviour {
  public:
    // design names
    Engine::Image* bgImg = nullptr;
    Engine::Image* iconImg = nullptr;
    Engine::Image* collectImg = nullptr;
    Engine::GameObject* useGo = nullptr;
    Engine::GameObject* selectGo = nullptr;
    Engine::GameObject* processGo = nullptr;
    Engine::GameObject* textGo = nullptr;
    Engine::Text* processNum = nullptr;
    Engine::Text* processName = nullptr;
    std::vector<std::string> bgSprites;    // by theme id - 1
    std::vector<std::string> iconSprites;  // by theme id - 1
    int id = 0;
    TileThemeType tileThemeType = TileThemeType::Use;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void UpdateData(const TileThemeManager::TileThemeData& tileThemeData);
    void Click();

  private:
    Engine::Button* m_Button = nullptr;
};

class TileThemeBgItem : public Engine::MonoBehaviour {
  public:
    // design names
    Engine::Image* headImg = nullptr;
    Engine::Image* iconImg = nullptr;
    Engine::GameObject* useGo = nullptr;
    Engine::GameObject* selectGo = nullptr;
    Engine::GameObject* lockGo = nullptr;
    Engine::GameObject* giftGo = nullptr;
    Engine::GameObject* headGo = nullptr;
    Engine::GameObject* lockMaskGo = nullptr;
    Engine::Text* lockTxt = nullptr;
    Engine::Text* giftTxt = nullptr;
    int id = 0;
    TileThemeType tileThemeType = TileThemeType::Use;
    TileThemeManager::TileThemeBgData tileThemeBgData;

    // The hint key of a character type's locked background.
    static const char* LockHintKey(int unlockRoldId);

    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void UpdateData(const TileThemeManager::TileThemeBgData& tileThemebgData);  // design name
    void Click();

  private:
    Engine::Button* m_Button = nullptr;
};

}  // namespace DrelkGame

#pragma once
// The home page's play button: the next level's number and its difficulty look (normal, hard,
// super hard: background, ribbon text and title outline colour).
//
// Template fields are paths below the button and sprite keys.
#include <array>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "shell/event/EventDelegate.h"

namespace DrelkGame {

class ClickMatchButton : public Engine::MonoBehaviour {
  public:
    // design names
    std::string NormalBg = "atlas/LevelDialogs:btn_green";
    std::string HardBg = "atlas/LevelDialogs:btn_orange";
    std::string SuperHardBg = "atlas/LevelDialogs:btn_purple";
    std::string Title = "Title";
    std::string hardTips = "hardTips";
    std::array<Engine::Color, 3> textColors{Engine::Color{0.12f, 0.42f, 0.1f, 1.0f},
                                            Engine::Color{0.62f, 0.3f, 0.05f, 1.0f},
                                            Engine::Color{0.36f, 0.16f, 0.62f, 1.0f}};

    void Reflect(Engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // Shows `level`; the difficulty comes from the level's strategy position (0 normal, 1 hard,
    // 2 or more super hard; no strategy entry reads as normal).
    void UpdateUI(int level);
    // The colour index UpdateUI picked: 0 normal, 1 hard, 2 super hard.
    int ColourIndex() const { return m_ColourIndex; }
    static int ColourIndexFor(int position) { return position < 1 ? 0 : (position == 1 ? 1 : 2); }

  private:
    void OnWeekendBonusOver(const EventArgs& args);
    int m_ColourIndex = 0;
    bool m_Listening = false;
};

}  // namespace DrelkGame

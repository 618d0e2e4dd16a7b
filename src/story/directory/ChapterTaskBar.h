#pragma once
// The chapter cell's task bar: a fill ("Fill"), the percent ("Percent") and a sparkle
// ("Particle"), showing the player's progress over the current chapter's tasks.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "story/directory/IChapterTaskBar.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class ChapterTaskBar : public Engine::MonoBehaviour, public IChapterTaskBar {
  public:
    static constexpr float kFillSeconds = 0.5f;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    void RefreshUI(bool animation, std::function<void(bool complete)> completion) override;
    void ShowCompletedUI() override;
    void ShowZeroUI() override;

    float shownFill() const { return m_Fill; }
    // The percent of a fill, truncated as the home page shows it (1 of 13 tasks reads 7%).
    static std::string PercentText(float fill);

  private:
    void Show(float fill, bool particle);
    void FindParts();
    Engine::Image* m_FillImage = nullptr;
    Engine::Text* m_Percent = nullptr;
    Engine::GameObject* m_Particle = nullptr;
    float m_Fill = 0;
    bool m_Found = false;
};

}  // namespace DrelkGame

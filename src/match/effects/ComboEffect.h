#pragma once
// A compliment over the board: its word picture pops in, rises and fades in 1.3 s with a burst
// made for its type and a finish burst that is made once and replayed.
#include <map>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "match/effects/ComplimentType.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace DrelkGame {

class ComboEffect : public Engine::MonoBehaviour {
  public:
    static constexpr float kDuration = 1.3f;

    static ComboEffect* Create(Engine::Transform* parent);

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    void Show(ComplimentType type);
    void Hide();
    std::shared_ptr<Engine::Sprite> GetEncourgeSprite(ComplimentType type) const;  // design name
    std::shared_ptr<Engine::Sprite> GetGoalAchieveSpite() const;                   // design name
    // The sound a type plays ("vougue" for IN_VOUGUE).
    static const char* SoundOf(ComplimentType type);

    Engine::Image* m_ComboImg = nullptr;
    Engine::Text* m_ComboText = nullptr;                       // the word, drawn over the picture
    std::vector<std::shared_ptr<Engine::Sprite>> spritesList;  // design name
    Engine::GameObject* wordEffect = nullptr;                  // design name
    Engine::GameObject* m_Effect = nullptr;
    // The finish burst's pieces, collected once.
    std::vector<Engine::Image*> effectParticles;            // design name
    std::map<ComplimentType, std::string> complimentWords;  // design name
    // How many finish bursts were made (once, however often it shows).
    int finishEffectsMade = 0;

  private:
    Engine::GameObject* MakeWordEffect(int type);
    void PlayParticles();
};

}  // namespace DrelkGame

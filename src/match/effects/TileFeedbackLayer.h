#pragma once
// The tile game scene's layer of board feedback, on its own canvas above the board and the HUD:
// the message banner and victory mask, the victory banners, the compliments of quick clears and
// the goal-complete picture. It plays the board's effects (a burst where tiles clear) and shows a
// compliment when triples clear one soon after another.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace DrelkGame {

class ComboEffect;
class EncourgeText;

class TileFeedbackLayer : public Engine::MonoBehaviour {
  public:
    // Triples cleared within this many seconds of the one before count as a combo.
    static constexpr float kComboWindow = 3.0f;

    static TileFeedbackLayer* Instance();

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    // The scene's victory: the mask, then a banner. False when there is no layer to show them on.
    static bool ShowVictory();
    // The board's effect of a name at a world position.
    void PlayEffect(const std::string& name, Engine::Vector3 at);
    // One triple has cleared.
    void OnTripleCleared();

    ComboEffect* comboEffect = nullptr;
    EncourgeText* encourgeText = nullptr;
    int combo = 0;

  private:
    bool VictoryShowing() const;
    void Burst(Engine::Vector3 at, const char* sprite, const std::string& name);

    int m_Explosions = 0;
    float m_LastTripleTime = -1000.0f;
};

}  // namespace DrelkGame

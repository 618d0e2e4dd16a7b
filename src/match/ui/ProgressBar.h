#pragma once
// A score bar with three stars: the fill follows the score, each star lights once the score
// reaches its threshold, and stars 1 and 2 sit along the bar where their thresholds fall (star 3
// at its end).
//
// Template fields are paths below the component's object; a star's lit look is its "On" child.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame::MatchGame::UI {

class ProgressBar : public Engine::MonoBehaviour {
  public:
    // How far a star's marker sits left of its point on the bar.
    static constexpr float kStarInset = 10.0f;

    std::string fillImage = "Fill";
    std::vector<std::string> stars = {"Star1", "Star2", "Star3"};
    int star1 = 0;  // design name
    int star2 = 0;
    int star3 = 0;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }

    void Fill(int s1, int s2, int s3);
    // Fills to score / target; with no target, to the score's whole percent of star 3.
    void UpdateProgressBar(int score, int target = 0);
    // The whole percent of star 3 that `v` is; 0 while star 3 is 0.
    int GetProgressValue(int v) const;
    // The fill UpdateProgressBar gives.
    float FillAmountOf(int score, int target) const;

  private:
    Engine::GameObject* At(const std::string& path) const;
};

}  // namespace DrelkGame::MatchGame::UI

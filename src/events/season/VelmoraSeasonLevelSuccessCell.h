#pragma once
// The season strip of the level success screen: the season clock, the grade worked towards and
// the crowns of the won level flying onto it. The crowns were booked with the win; the strip
// plays them from the progress before, and opens the season screen for a grade-up.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace DrelkGame {

class VelmoraSeasonLevelSuccessCell : public Engine::MonoBehaviour {
  public:
    static constexpr const char* TemplatePath = "ui/VelmoraSeasonLevelSuccessCell";
    // design names
    std::string slider = "Bar/Fill";
    std::string crownTemplate = "FlyCrown";
    std::string icon = "Crown";
    std::string progressText = "Progress";
    std::string txtGrade = "Grade";
    std::string cdText = "CountDown";
    std::string moveParticle = "MoveParticle";
    std::string multiplyText = "Multiply";
    Engine::Vector2 startPos{250, 0};
    Engine::Vector2 endPos{-250, 0};
    bool bonus_level = false;  // design name

    void Update() override;
    // `afterAnim`: redrawn after a grade-up. `snapshot`: draw the progress before a booked win.
    void RefreshUI(bool afterAnim);
    void AddCrownOnTargetLevel(int level, std::function<void()> CompleteCallBack);  // design name
    void Close();
    int CrownsInProgress() const { return crownsInProgress; }
    int SegmentCrowns() const { return segmentCrowns; }
    int GradeAtRefresh() const { return gradeAtRefresh; }

  private:
    Engine::Coroutine Fly(int crowns, std::function<void()> done);
    void SetProgress(float value);

    float countdownTimer = 0;  // design name
    int crownsInProgress = 0;  // design name
    int segmentCrowns = 0;     // design name
    int gradeAtRefresh = 0;    // design name
    bool m_FromBooking = false;
};

}  // namespace DrelkGame

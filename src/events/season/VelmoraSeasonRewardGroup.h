#pragma once
// One grade row of the season screen: its badge, its free and pass cells, and the lock band that
// opens when the grade is reached. Template fields are paths below the row.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "events/season/VelmoraSeasonReward.h"

namespace DrelkGame {

class VelmoraSeasonRewardGroup : public Engine::MonoBehaviour {
  public:
    // design names
    std::string m_LockGo = "LockBand";
    std::string m_LockLeft = "LockBand/Left";
    std::string m_LockRight = "LockBand/Right";
    std::string m_Lock = "LockBand/Lock";
    std::string m_ParticleCurGrade = "ParticleCurGrade";
    std::string m_Grade = "Grade";
    std::string m_GradeLevel = "Grade/Level";
    std::string m_Progress = "Progress";
    std::string m_VipEffect = "VipEffect";
    std::string m_imgLine = "Line";
    std::string m_Free = "Free";
    std::string m_Vip = "Vip";
    float HalfWidth = 200;  // design name

    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void Refresh(std::shared_ptr<VelmoraSeasonGradeReward> row, float width, SeasonTipsAction onClickReward,
                 int curGrade);
    void PlayAnimation(bool open, std::function<void()> finishCb);
    void OnGradClick();
    int Grade() const;
    // The line's colour of the season's look.
    void SetLineColor(Engine::Color color);
    VelmoraSeasonReward* FreeCell() const;
    VelmoraSeasonReward* VipCell() const;

  private:
    void SetHalves(float width);
    std::shared_ptr<VelmoraSeasonGradeReward> m_gradeData;  // design name
    int m_curGrade = 0;                                     // design name
};

}  // namespace DrelkGame

#pragma once
// One cell of a grade row on the season screen: the free cell (with its bonus behind an ad) or the
// pass cell. Claims go through the manager, which grants and records in one write; the popups
// only show what was granted. Template fields are paths below the cell.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "player/item/RewardItem.h"

namespace DrelkGame {

class VelmoraSeasonGradeReward;
class VelmoraSeasonReward;

using SeasonTipsAction = std::function<void(const std::vector<RewardItem>* rewards, const std::string& text,
                                            bool free, VelmoraSeasonReward& cell)>;

class VelmoraSeasonReward : public Engine::MonoBehaviour {
  public:
    // design names
    std::string m_bonusLock = "Bonus/Lock";
    std::string m_Bonus = "Bonus";
    std::string m_BonusCnt = "Bonus/Count";
    std::string m_Completed = "Completed";
    std::string m_Locked = "Locked";
    std::string m_Claim = "Claim";
    std::string m_BonusBtn = "BonusBtn";
    std::string m_Item = "Item";
    std::string m_IconFree = "Item/Icon";
    std::string m_itemCnt = "Item/Count";
    std::string m_Gift = "Gift";
    std::string m_IconVip = "Gift/Icon";
    bool CanHandleClick = true;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return false; }

    void Refresh(std::shared_ptr<VelmoraSeasonGradeReward> gradeReward, bool free, int grade, int globalGrade,
                 SeasonTipsAction onClickReward);
    int Grade() const { return m_Grade; }
    bool IsFree() const { return m_Free; }
    void OnClickClaim();
    void ClickBonusBtn();
    void GetBonusReward();
    void OnClickSubscribe();
    void CompleteFirstRewardGuide();
    void OnClickCell();

  private:
    void Redraw();
    void WiggleLock();

    std::shared_ptr<VelmoraSeasonGradeReward> m_GradeReward;  // design name
    int m_Grade = 0;                                          // design name
    bool m_Free = true;                                       // design name
    int m_globalGrade = 0;                                    // design name
    SeasonTipsAction m_OnClickReward;                         // design name
};

}  // namespace DrelkGame

#pragma once
// Table "Racing". Settings of a racing event with robot racers; loaded, read by nothing.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRRacing final : public DataRow<DRRacing> {
  public:
    int32_t Id() const override { return m_Id; }
    // Reward of the first place.
    const std::string& FristReward() const { return m_FristReward; }  // design name
    // Reward of the second place.
    const std::string& SecondReward() const { return m_SecondReward; }
    // Reward of the third place.
    const std::string& ThirdReward() const { return m_ThirdReward; }
    // Weak robots.
    int32_t WeakRobotNum() const { return m_WeakRobotNum; }
    // Ordinary robots.
    int32_t OrdinaryRobotNum() const { return m_OrdinaryRobotNum; }
    // Powerful robots.
    int32_t PowerfulRobotNum() const { return m_PowerfulRobotNum; }
    // Fastest weak robot, seconds.
    int32_t WeakRobotMinSeconds() const { return m_WeakRobotMinSeconds; }
    // Slowest weak robot, seconds.
    int32_t WeakRobotMaxSeconds() const { return m_WeakRobotMaxSeconds; }
    // Fastest ordinary robot.
    int32_t OrdinaryRobotMinSeconds() const { return m_OrdinaryRobotMinSeconds; }
    // Slowest ordinary robot.
    int32_t OrdinaryRobotMaxSeconds() const { return m_OrdinaryRobotMaxSeconds; }
    // Fastest powerful robot.
    int32_t PowerfulRobotMinSeconds() const { return m_PowerfulRobotMinSeconds; }
    // Slowest powerful robot.
    int32_t PowerfulRobotMaxSeconds() const { return m_PowerfulRobotMaxSeconds; }
    // Jump rate of a weak robot.
    float WeakRobotJumpRate() const { return m_WeakRobotJumpRate; }
    // Jump rate of an ordinary robot.
    float OrdinaryRobotJumpRate() const { return m_OrdinaryRobotJumpRate; }
    // Jump rate of a powerful robot.
    float PowerfulRobotJumpRate() const { return m_PowerfulRobotJumpRate; }

  private:
    friend class DataRow<DRRacing>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    std::string m_FristReward;
    std::string m_SecondReward;
    std::string m_ThirdReward;
    int32_t m_WeakRobotNum = 0;
    int32_t m_OrdinaryRobotNum = 0;
    int32_t m_PowerfulRobotNum = 0;
    int32_t m_WeakRobotMinSeconds = 0;
    int32_t m_WeakRobotMaxSeconds = 0;
    int32_t m_OrdinaryRobotMinSeconds = 0;
    int32_t m_OrdinaryRobotMaxSeconds = 0;
    int32_t m_PowerfulRobotMinSeconds = 0;
    int32_t m_PowerfulRobotMaxSeconds = 0;
    float m_WeakRobotJumpRate = 0;
    float m_OrdinaryRobotJumpRate = 0;
    float m_PowerfulRobotJumpRate = 0;
};

}  // namespace DrelkGame

#pragma once
// The season's entrance on the home page: crown progress, the season clock and the red dot; a
// tap opens the season screen.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class VelmoraSeasonEntry : public Engine::MonoBehaviour {
  public:
    static constexpr const char* TemplatePath = "ui/VelmoraSeasonEntry";
    // design names
    std::string objRedDot = "RedDot";
    std::string imgFillProgress = "Bar/Fill";
    std::string txtCoundDown = "CountDown";

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void RefreshBtn();
    void OnClickPassEntry();

  private:
    float m_Timer = 0;
};

}  // namespace DrelkGame

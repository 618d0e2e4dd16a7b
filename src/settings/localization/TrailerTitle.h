#pragma once
// A title with a highlight and two light spots: when it starts, the highlight's scale and the
// spots' positions are set for the current language from its tables (the first entry of that
// language wins; a language without one keeps the template's values).
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace DrelkGame {

class TrailerTitle : public Engine::MonoBehaviour {
  public:
    struct SetData {
        uint8_t language = 0;
        Engine::Vector3 vector;
    };

    // design names
    std::string HighLightFx;
    std::string LeftLightSpot;
    std::string RightLightSpot;
    std::vector<SetData> HighLightScaleWithLanguage;
    std::vector<SetData> LeftLightSpotPosWithLanguage;
    std::vector<SetData> RightLightSpotPosWithLanguage;

    void Reflect(Engine::FieldVisitor& v) override;
    void Start() override;
    void ApplyLanguageLayout();

  private:
    nlohmann::json m_Tables;
};

}  // namespace DrelkGame

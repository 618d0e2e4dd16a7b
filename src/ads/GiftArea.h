#pragma once
// The gift balloon of a level: a gift box on a balloon floats across the screen and offers one free
// booster for a rewarded ad. The tile game decides when it flies (at most once an attempt); the
// view picks the booster, flies the box along its way points, shows the ad when the box is tapped
// and pays the booster when the ad pays, in the reward's one write.
//
// Template fields are paths below the component's object. Way points that the template leaves out
// are made at the view's own places, `startPos` off the screen.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "player/item/BoosterType.h"
#include "player/lives/IRewardedAds.h"

namespace DrelkGame {

class GiftArea : public Engine::MonoBehaviour {
  public:
    static constexpr const char* Placement = "KZ_level_tool_pop";
    static constexpr float FlightSeconds = 13.25f;

    // design names
    std::string boxGift = "Balloon";
    std::string m_adIcon = "Balloon/AdIcon";
    std::string m_freeText = "Balloon/Free";
    std::string startPos = "StartPos";
    std::string middleR = "MiddleR";
    std::string middleL = "MiddleL";
    std::string endPos = "EndPos";
    std::string endPos2 = "EndPos2";

    // Whether a booster can take effect on the board now (the tile game sets it; unset: all can).
    std::function<bool(BoosterType)> boosterCanEffect;

    // design names
    static const std::vector<BoosterType>& BoosterCandidates();
    static const std::map<BoosterType, int>& BoosterWeights();
    // The booster a draw r (0 to the weights' sum - 1) picks among `candidates`.
    static BoosterType PickForDraw(const std::vector<BoosterType>& candidates, int r);

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    // design names
    void PlayAnimation(std::function<void(BoosterType)> completionHandle);
    void OnBoxGift();
    void StopAnimation();
    void DoLanding(Engine::Transform* target);

    BoosterType pickedBooster() const { return m_pickedBooster; }
    bool isFlying() const { return m_Flying; }

  private:
    Engine::Transform* At(const std::string& path) const;
    Engine::Transform* WayPoint(const std::string& path, Engine::Vector3 fallback);
    void Reward();

    std::function<void(BoosterType)> m_completionHandle;  // design name
    BoosterType m_pickedBooster = BoosterType::Fan;       // design name
    AdRewardCallback adRewardCallback;                    // design name
    bool m_Flying = false;
};

}  // namespace DrelkGame

#pragma once
// The reward flight layer: one object made at start-up that survives scene changes and holds the
// templates of the flying icons, trails and bursts. Its operations start a flight and return at
// once; the flight runs on tweens and calls its completion once, at its end.
//
// A flight only animates. The caller grants the reward (or raises the currency event) in the
// completion, so the top-bar counters move when the icons land. A flight that has begun always
// reaches its completion, also when its source or target form closes on the way.
//
// Positions are world positions of nodes. The design's distances (the arc offset, the hop of the
// extra-reward icons, their spread) are in world units of a portrait screen ten units high, so
// they are scaled by `worldUnit` canvas units each.
//
// Template fields are paths below the layer's root (the icon templates sit under one node of its
// canvas; copies are made beside them).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace DrelkGame {

enum class TrailAnimationType : int {
    Consume = 0,     // a payment: 4 icons fly straight
    NotConsume = 1,  // a gain: 6 icons fly along an arc, with their trail effect shown
    ExtraCoin = 2,   // an extra reward: 3 icons hop out below the source, then fly in
};

class TrailPlayUI : public Engine::MonoBehaviour {
  public:
    using Completion = std::function<void()>;
    using ReachTarget = std::function<void(int arrivedBefore)>;

    static constexpr int ArrivalSound = 2004;
    static constexpr int LiftedOrder = 202;
    static constexpr int FlyingOrder = 30000;
    static constexpr float PopScale = 1.3f;
    static constexpr float PurchasePopScale = 1.05f;
    static constexpr float MultiFlightTime = 0.7f;
    static constexpr float ExtraFlightTime = 1.2f;
    static constexpr const char* TemplatePath = "Prefabs/UI/TrailPlayUI.json";

    // The first layer made; null before start-up made one (unless it is to be made on first use).
    static TrailPlayUI* Instance();
    // While on, the first Instance() that finds no layer makes it (start-up makes it late).
    static void MakeOnFirstUse(bool on);
    // Loads the layer's template from the data folder under `parent` (by default the UI root,
    // which outlives scene loads; a root object is kept across them), once.
    static TrailPlayUI* CreateLayer(Engine::Transform* parent = nullptr);

    std::string trailGotCoin = "Templates/Coin";                          // design name
    std::string trailGotDiamond = "Templates/Diamond";                    // design name
    std::string trailGotMoney = "Templates/Money";                        // design name
    std::string trailGotCrystalCoin = "Templates/Crystal";                // design name
    std::string trailGotSliverCoin = "Templates/SliverCoin";              // design name
    std::string TrailCoinObj = "Templates/ExtraCoin";                     // design name
    std::string TrailDiamondObj = "Templates/ExtraDiamond";               // design name
    std::string boomCoin = "Templates/BoomCoin";                          // design name
    std::string boomDiamond = "Templates/BoomDiamond";                    // design name
    std::string trailBooster = "Templates/TrailBooster";                  // design name
    std::string boomBooster = "Templates/BoomBooster";                    // design name
    std::string StarTrail = "Templates/StarTrail";                        // design name
    std::string StarBurst = "Templates/StarBurst";                        // design name
    std::string LifeImage = "Templates/LifeImage";                        // design name
    std::string MagicImage = "Templates/MagicImage";                      // design name
    std::string RoundBoosterImage = "Templates/RoundBoosterImage";        // design name
    std::string HorizalBoosterImage = "Templates/HorizalBoosterImage";    // design name
    std::string VerticalBoosterImage = "Templates/VerticalBoosterImage";  // design name
    std::string ColorBombImage = "Templates/ColorBombImage";              // design name
    std::string MoneyBoxImage = "Templates/MoneyBoxImage";                // design name
    std::string RewardImagePosition = "RewardImagePosition";              // design name
    std::string StepTrailPool = "Templates/StepTrail";                    // design name
    std::string ItemBgPool = "Templates/ItemBg";                          // design name
    // Canvas units in one of the design's world units.
    float worldUnit = 216.0f;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    // How many icons a multi-icon flight of that type flies.
    static constexpr int IconCount(TrailAnimationType type) {
        return type == TrailAnimationType::Consume ? 4 : type == TrailAnimationType::ExtraCoin ? 3 : 6;
    }
    static constexpr int IconsOfFlight(bool consume) {
        return IconCount(consume ? TrailAnimationType::Consume : TrailAnimationType::NotConsume);
    }

    // Multi-icon flights (0.7 s each icon; `moveOffset` bends the arc of a gain).
    void ShowCoin(Engine::GameObject* from, Engine::GameObject* to, bool consume,
                  Completion completionBlock = {}, bool sound = true, float moveOffset = -2.0f,
                  ReachTarget ReachTargetBlock = {});
    void ShowDiamond(Engine::GameObject* from, Engine::GameObject* to, bool consume,
                     Completion completionBlock = {}, bool sound = true, float moveOffset = -2.0f,
                     ReachTarget ReachTargetBlock = {});
    void ShowMoney(Engine::GameObject* from, Engine::GameObject* to, bool consume,
                   Completion completionBlock = {}, bool sound = true, float moveOffset = -2.0f,
                   ReachTarget ReachTargetBlock = {});
    void ShowCrystal(Engine::GameObject* from, Engine::GameObject* to, bool consume,
                     Completion completionBlock = {}, bool sound = true);
    void ShowSliverCoin(Engine::GameObject* from, Engine::GameObject* to, bool consume,
                        Completion completionBlock = {}, bool sound = true);  // design name
    // Three icons hop out and fly in, whatever `consume` says.
    void ShowExtraCoinAni(Engine::GameObject* from, Engine::GameObject* to, bool consume,
                          Completion completionBlock = {}, bool sound = true,
                          ReachTarget ReachTargetBlock = {});
    void ShowExtraDiamondAni(Engine::GameObject* from, Engine::GameObject* to, bool consume,
                             Completion completionBlock = {}, bool sound = true,
                             ReachTarget ReachTargetBlock = {});
    void ShowFIshAni(Engine::GameObject* TrailFishObj, Engine::GameObject* from, Engine::GameObject* to,
                     float duration, Completion completionBlock = {}, bool sound = true,
                     ReachTarget ReachTargetBlock = {});  // design name

    // Single-object flights: one carried object rides a trail, a burst plays and the target pops.
    // The whole flight takes `duration` + 1 s.
    void ShowBooster(Engine::GameObject* from, Engine::GameObject* to, Engine::GameObject* image,
                     float duration, Completion completionBlock = {});
    void ShowSkinImage(Engine::GameObject* from, Engine::GameObject* to, Engine::GameObject* image,
                       float duration, Completion completionBlock = {});
    void ShowBombTrail(Engine::GameObject* from, Engine::GameObject* to, float duration,
                       Completion completionBlock = {});
    void ShowSingleObj(Engine::GameObject* image, Engine::GameObject* from, Engine::GameObject* to,
                       float duration, Engine::GameObject* endScaleTarget, Completion completionBlock = {});
    void ShowSingleObj(Engine::GameObject* image, Engine::GameObject* from, Engine::GameObject* to,
                       float duration, Completion completionBlock = {});
    void ShowLife(Engine::GameObject* from, Engine::GameObject* to, float duration,
                  Completion completionBlock = {});
    void ShowMagic(Engine::GameObject* from, Engine::GameObject* to, float duration,
                   Completion completionBlock = {});
    void ShowRoundBombBooster(Engine::GameObject* from, Engine::GameObject* to, float duration,
                              Completion completionBlock = {});
    void ShowHorizalBooster(Engine::GameObject* from, Engine::GameObject* to, float duration,
                            Completion completionBlock = {});  // design name
    void ShowVerticalBooster(Engine::GameObject* from, Engine::GameObject* to, float duration,
                             Completion completionBlock = {});
    void ShowColorBombBooster(Engine::GameObject* from, Engine::GameObject* to, float duration,
                              Completion completionBlock = {});
    void ShowMoneyBox(Engine::GameObject* to, float duration, Engine::GameObject* endScaleTarget,
                      Completion completionBlock = {});
    // A copy of `image` on its own top canvas, no trail or burst; the target pops to 1.05.
    void ShowBooster4PurchaseSucceed(Engine::GameObject* from, Engine::GameObject* to,
                                     Engine::GameObject* image, float duration,
                                     Completion completionBlock = {});
    // A pooled step trail between two world positions; back in its pool 0.5 s after it lands.
    void ShowStepTrail(Engine::Vector3 from, Engine::Vector3 to, float duration, Completion completion = {});

    // The particle backgrounds behind reward item cells: taken active, returned inactive under the
    // pool's node.
    Engine::GameObject* TakeItemBg(Engine::Transform* parent);
    void ReturnItemBg(Engine::GameObject* bg);

    // The template object at one of the paths above (null when the layer lacks it).
    Engine::GameObject* Template(const std::string& path) const;

    // The multi-icon flight every multi-icon operation runs (`origin` the icon template, `boom`
    // the optional burst template, `from` a world position).
    static void ShowMultiObj(Engine::GameObject* origin, Engine::GameObject* boom, Engine::Vector3 from,
                             Engine::GameObject* to, float time, TrailAnimationType animationType,
                             Completion completionBlock, bool sound, ReachTarget ReachTargetBlock,
                             float moveOffset);

  private:
    void FlySingle(Engine::GameObject* trailTemplate, Engine::GameObject* burstTemplate,
                   Engine::GameObject* image, bool activateImage, bool shrink, Engine::Vector3 from,
                   Engine::GameObject* to, float duration, Engine::GameObject* popTarget,
                   Completion completionBlock);
    void MultiFrom(const std::string& icon, const std::string& boom, Engine::GameObject* from,
                   Engine::GameObject* to, bool consume, float offset, Completion completion, bool sound,
                   ReachTarget reach);
    float UnitScale() const;

    struct Pool {
        Engine::Ref<Engine::GameObject> templ;
        std::vector<Engine::Ref<Engine::GameObject>> free;
        Engine::GameObject* Take(Engine::Transform* parent);
        void Return(Engine::GameObject* obj);
    };
    Pool m_StepTrails;
    Pool m_ItemBgs;
};

}  // namespace DrelkGame

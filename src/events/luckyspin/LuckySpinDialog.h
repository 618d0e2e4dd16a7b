#pragma once
// The lucky spin wheel (form 10079). The paid tap draws the prize at once (the manager keeps it
// owed); the wheel turns fast for 3 s, slows for 2 s, creeps to the drawn prize and shows it; the
// player collects it, or doubles it by a rewarded ad. Closing with a prize shown pays it plainly.
#include <any>
#include <string>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector.h"
#include "events/luckyspin/LuckySpinCell.h"
#include "foundations/pool/ChildItemPool.h"
#include "player/item/RewardItem.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
class Image;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class LuckySpinDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10079;
    static constexpr const char* AdPlacement = "KZ_lucky_spin";
    enum class SpinStatus { Idle = 0, QuickSpin = 1, SlowDown = 2, WaitResponse = 3, Success = 4 };

    // design names
    int source_type = 0;
    SpinStatus m_status = SpinStatus::Idle;
    float m_during = 0;
    float m_rotateSpeed = 0;
    Engine::Vector2 m_SpinFixedSpeed{-1, -10};
    int responIndex = -1;
    float m_rewardAngle = 0;
    std::vector<RewardItem> m_rewardItems;
    float m_BgUpdateDiff = 0;
    int m_BgSpriteIndex = 0;
    std::string bgSprite0 = "atlas/LuckySpin:bg_a";
    std::string bgSprite1 = "atlas/LuckySpin:bg_b";

    // Each entry into the home scene: opens the wheel by itself once when marked to, at the start level.
    static void WhenEntryHome();

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return true; }
    void Update() override;

    void OnClickSpin();
    void OnClickClose();
    void OnCollectClick();
    void OnDoubleCollectClick();
    void OnPreviewClick();
    void OpenTileThemeDialog();
    void OnClickBecomeVip();

    bool Spinning() const;
    float WheelAngle() const;
    bool ShowsResult() const;

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    void Show(const std::string& path, bool on) const;
    void RefreshWheel();
    void RefreshTopBar();
    void OnResponseSpin(int index);
    Engine::Coroutine StartSpin();
    void SpinOver();
    void CancelSpin();
    void GetReward(bool fromAd);
    void FlyTiles();
    void SilverTip();

    ChildItemPool<LuckySpinCell> m_Pool;
    Engine::Transform* m_Parent = nullptr;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace DrelkGame

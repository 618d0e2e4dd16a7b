#pragma once
// The tips bubble of the timed events: a text, or a row of reward cells, beside a tapped cell,
// above or below it, fading in and out. The season screen, the streak win, the endless treasure
// and the collection screens each keep one on their template.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "player/item/RewardItem.h"

namespace DrelkGame {

class VelmoraSeasonTips : public Engine::MonoBehaviour {
  public:
    // design names: paths below the bubble
    std::string tipsTopSprite = "atlas/FantasyPass:tips_bg";
    std::string tipsDownSprite = "atlas/FantasyPass:tips_bg";
    std::string m_Content = "Content";
    std::string m_GiftHorizonRoot = "Gifts";
    std::string m_GiftTemp = "Gifts/Cell";
    int paddingTop = 20;
    int paddingBottom = 30;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Init();
    void RefreshContext(const std::string& text, bool free, bool top, Engine::Vector2 position,
                        std::function<void()> closeAction);
    void OnlyRefreshContext(const std::string& text, bool free, bool top, Engine::Vector2 position,
                            std::function<void()> closeAction);
    void RefreshContext(const std::vector<RewardItem>& rewards, const std::string& text, bool free, bool top,
                        Engine::Vector2 position, std::function<void()> closeAction);
    void SetBg(bool free, bool top, bool iscontent, Engine::Vector2 position);
    void ShowHide(bool show);
    void UpdatePosition(Engine::Vector3 position);
    void SetGridGroupRowCount(int) {}
    // Reward cells shown now.
    int ShownGifts() const;

  private:
    std::vector<Engine::Ref<Engine::GameObject>> m_GiftsTips;  // design name
    bool isInit = false;                                       // design name
    std::function<void()> m_ClosePageAction;                   // design name
    Engine::Tween m_Fade;
};

}  // namespace DrelkGame

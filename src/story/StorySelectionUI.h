#pragma once
// One choice cell. A paid cell charges its coins and plays a burst before the choice is reported;
// a player without enough coins is sent to the shop and the choice stays open.
#include <functional>
#include <string>

#include "engine/tween/Sequence.h"
#include "story/StorySelection.h"
#include "story/StoryUI.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class StorySelectionUI : public Engine::MonoBehaviour {
  public:
    using ClickAction = std::function<void(const StorySelection*, bool isCostSelection)>;
    static constexpr int kShopSource = 107;
    // Opens the shop for a player short of coins (queued behind a showing dialog); the shop
    // registers it at start-up.
    static inline std::function<void(int source)> OpenShop;

    // design names
    std::string button = "Button";
    std::string text = "Button/Text";
    bool useCostFunction = false;
    std::string costImg = "Button/Cost/Icon";
    std::string diamondCostSprite;
    std::string coinCostSprite;
    std::string costTxt = "Button/Cost/Text";
    std::string effectClick = "Button/Effect";
    float clickExplodeTime = 1.0f;

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    void SetTestMode(bool testMode) { m_TestMode = testMode; }
    // Asked before a press takes the choice (before any coins move): false when another choice of
    // the talk was taken first, and the press is then ignored.
    void SetChoiceGate(std::function<bool()> gate) { m_Gate = std::move(gate); }
    // The talk the choice belongs to, set before SetSelection: a paid choice is charged with the
    // player's place in it (StoryPlace), and one paid before a restart is not charged again.
    void SetTalk(const StoryTalk* talk) { m_Talk = talk; }
    bool paidBefore() const { return m_PaidBefore; }
    // Tells a player short of coins so, where no shop is registered (its dialog does not ship
    // yet); the boot registers it.
    static inline std::function<void(int32_t cost, int32_t coins)> ShortOfCoins;
    void SetSelection(const StorySelection* storySelection, ClickAction clickAction);
    void Hide();
    void Show();
    void ShowClickExplosion(std::function<void()> endAction);
    void OnPress();

    bool isClicked() const { return m_IsClicked; }  // design name
    Engine::RectTransform* rect() const;

  private:
    Engine::Button* m_Button = nullptr;
    Engine::Image* m_ButtonImage = nullptr;
    Engine::Text* m_Text = nullptr;
    Engine::Image* m_CostImg = nullptr;
    Engine::Text* m_CostTxt = nullptr;
    Engine::GameObject* m_Effect = nullptr;
    const StorySelection* m_Selection = nullptr;
    ClickAction m_ClickAction;
    std::function<bool()> m_Gate;
    const StoryTalk* m_Talk = nullptr;
    bool m_PaidBefore = false;
    bool m_IsClicked = false;
    bool m_TestMode = false;
    bool m_Bound = false;
    Engine::Sequence m_FadeSequence;
};

}  // namespace DrelkGame

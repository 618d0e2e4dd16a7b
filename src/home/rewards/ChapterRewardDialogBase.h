#pragma once
// What the two chapter reward forms share: the gift box that flies in from the task dialog's
// chapter box and lands in the middle, the lift of the home page's diamond and coin counters above
// the dark background, the timed steps (owned by the form: closing it cancels those still waiting,
// while flights already under way land), and the way out into the next chapter's story.
//
// Template fields are paths below the form.
#include <any>
#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIFormType.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

struct ChapterRewardOpenData {
    Engine::Vector3 GiftBoxFromPos;     // design name; world position the box starts from
    std::function<void()> CloseAction;  // design name
};

class ChapterRewardDialogBase : public UGuiForm {
  public:
    enum class Status { Empty = 0, Spin = 1, Continue = 2 };  // design name

    static constexpr float kBoxStartScale = 0.15f;
    static constexpr float kBoxEndScale = 0.55f;
    static constexpr float kBoxFlightSeconds = 0.6f;
    static constexpr float kBackgroundFadeSeconds = 0.4f;
    static constexpr float kBackgroundAlpha = 0.9f;
    static constexpr float kLandSeconds = 0.83f;
    static constexpr float kLandEffectSeconds = 1.5f;
    static constexpr float kTapTextFadeSeconds = 0.3f;
    static constexpr float kHighlightSeconds = 0.5f;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kOpenEffectSeconds = 2.0f;
    static constexpr float kReopenTapSeconds = 1.0f;
    static constexpr float kHidePanelSeconds = 0.4f;
    static constexpr float kLeaveCloseSeconds = 1.0f;
    static constexpr float kLifeFlightSeconds = 1.0f;
    static constexpr float kSkinFlightSeconds = 0.8f;
    static constexpr int DiamondCount = 300;  // design name
    static constexpr int CoinCount = 300;     // design name
    static constexpr int EnergyTime = 1200;   // design name (seconds)

    // The home page's children the rewards fly to: the design's path first, then the page's own.
    static constexpr const char* kHomeDiamond = "ValueArea/DiamondCurrentCell/Diamond";
    static constexpr const char* kHomeCoin = "ValueArea/CoinCurrentCell/Coin";
    static constexpr const char* kHomeLife = "ValueArea/LiveCurrentCell/LiveImg";
    static constexpr const char* kHomeLifeIcon = "ValueArea/LiveCurrentCell/LiveIcon";
    static constexpr const char* kHomeBenefit = "RightArea/benefitBtn";

    // design names
    std::string Background = "Background";
    std::string Panel = "Panel";
    std::string GiftBox = "Panel/GiftBox";
    std::string GiftBoxFinalPos = "Panel/GiftBoxFinalPos";
    std::string GiftBoxBgLight = "Panel/GiftBoxBgLight";
    std::string GiftBoxOpen = "Panel/GiftBoxOpen";
    std::string GiftBoxLand = "Panel/GiftBoxLand";
    std::string TitleImg = "Panel/TitleImg";
    std::string TxtTapToContinue = "Panel/TxtTapToContinue";
    std::string TxtTapToOpen = "Panel/TxtTapToOpen";

    int m_State = 0;                // design name
    bool m_ClickDisable = true;     // design name
    ChapterRewardOpenData data;     // design name
    Status status = Status::Empty;  // design name
    float multi = 1.0f;             // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool IsClickDisable() const { return m_ClickDisable; }  // design name
    // Waits `delay` seconds of game time on the form, then runs `action`; closing the form drops it.
    void DelayDo(float delay, std::function<void()> action);
    void SwitchStatus(Status s);  // design name

    // The open home page's child at the first of `paths` that is there and active; null without
    // the page.
    static Engine::GameObject* HomeChild(std::initializer_list<const char*> paths);

    virtual void OnTapToContinue() = 0;  // design name

  protected:
    // Opens the form of `type` with its box starting at `position` (world).
    static void OpenAt(UIFormType type, Engine::Vector3 position);
    // The first call binds a tap on the background to OnTapToContinue and says true; later
    // calls say false, so a form awoken again binds nothing twice.
    bool BindOnce();
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    Engine::GameObject* Obj(const std::string& path) const;
    void Show(const std::string& path, bool on) const;
    void SetText(const std::string& path, const std::string& text) const;
    void SetAlpha(const std::string& path, float alpha) const;
    // The box flies in; taps are taken 0.83 s after it has landed.
    void PlayGiftBoxEntrance();
    // Scales the object from a tenth of its size to full.
    void PopIn(const std::string& path);
    // Next chapter, story scene; the form closes 1 s later. `beforeSwitch` runs first, inside the
    // same save as the chapter switch.
    void LeaveForStory(const std::function<void()>& beforeSwitch);

  private:
    Engine::Tween m_Idle;
    bool m_Bound = false;
};

}  // namespace DrelkGame

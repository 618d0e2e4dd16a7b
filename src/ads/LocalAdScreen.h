#pragma once
// What a player sees while the local ad stand-in shows a full-screen ad: our own poster over the
// game, a countdown to the reward, and after the time a real rewarded ad takes, a close button.
// The stand-in pays the reward at the end of the countdown; the ad stays until the player closes
// it. An interstitial counts down and closes by itself. A real ad service draws its own screen, so
// the screen installs only over the local stand-in.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace DrelkGame {

class LocalAdScreen final : public Engine::MonoBehaviour {
  public:
    static constexpr const char* PosterSprite = "atlas/AdScreen:poster";
    static constexpr const char* CloseSprite = "atlas/AdScreen:close";
    static constexpr const char* BadgeSprite = "atlas/AdScreen:badge";
    static constexpr const char* BannerSprite = "atlas/AdScreen:banner";
    static constexpr int SortingOrder = 30500;  // above the dialogs and the flights

    // Listens to the local stand-in for the whole run. False when the ad service is not the stand-in.
    static bool Install();
    static LocalAdScreen* Instance();
    // Builds the screen (its poster is a large picture); the first ad builds it when nothing has.
    void Prepare();

    void Update() override;
    void OnApplicationPause(bool paused) override;

    // The screen's state, for tests and the driver.
    bool Showing() const;
    bool CloseShown() const;
    std::string CountdownText() const;
    bool BannerShown() const;
    // The banner strip's top edge in screen pixels from the bottom; 0 while it is not shown.
    float BannerTop() const;
    void ClickClose();

  private:
    void Build();
    void Show(bool rewarded, double watchSeconds);
    void Rewarded();
    void Hide();
    void WriteCountdown();

    Engine::GameObject* m_Panel = nullptr;
    Engine::GameObject* m_Banner = nullptr;
    Engine::Text* m_Countdown = nullptr;
    Engine::Text* m_Caption = nullptr;
    Engine::Button* m_Close = nullptr;
    bool m_Rewarded = false;
    bool m_Paid = false;
    double m_EndsAt = 0;
};

}  // namespace DrelkGame

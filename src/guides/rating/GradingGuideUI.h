#pragma once
// Form 10012: the rating prompt, one to five stars. Five stars go on to the store's in-app
// rating, fewer thank the player with a toast; "later" puts it off for at least a day. It stops
// for good after one submission or two "later" answers, and shows only while the remote switch
// allows it (Show decides).
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "shell/ui/UGuiForm.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class GradingGuideUI : public UGuiForm {
  public:
    static constexpr int FormId = 10012;
    // design names
    static constexpr const char* PREFSKEY_SUBMIT_COUNT = "PrefsKey-Submit-Count";
    static constexpr const char* PREFSKEY_LATER_COUNT = "PrefsKey-Later-Count";
    static constexpr const char* PREFSKEY_TIMESTAMP = "PrefsKey-Timestamp";
    static constexpr int SUBMIT_SHOW_TIMES = 1;
    static constexpr int LATER_SHOW_TIMES = 2;
    static constexpr int64_t LATER_SHOW_INTERVAL = 86400;

    // Opens the prompt when it is due, else runs closeAction; an unreadable switch does neither.
    static void Show(std::function<void()> closeAction);
    // Whether the prompt is due at `now` (local seconds) for app version `appVersion`; the switch
    // is the remote text.
    static bool IsDue(const std::string& remoteSwitch, int32_t appVersion, int64_t now, bool& readable);
    static int LaterCnt();
    static int GetAllShowCount();

    void Awake() override;
    void OnLightStar(int count);
    void OnSubmitButton();
    void OnLaterButton();
    void LaterClose();

    int starCount = 0;
    std::function<void()> closeAction;

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    void SetSubmitLook(bool enabled);

    std::vector<Engine::Image*> stars;
    Engine::Text* tipText = nullptr;
    Engine::Text* usText = nullptr;
    Engine::GameObject* submitButton = nullptr;
    Engine::Image* submitImage = nullptr;
    Engine::Text* submitText = nullptr;
    Engine::GameObject* laterButton = nullptr;
    Engine::GameObject* Panle = nullptr;  // design name
    Engine::GameObject* toast = nullptr;
    std::string selectSprite = "atlas/Guides:star_on";
    std::string unSelectSprite = "atlas/Guides:star_off";
};

}  // namespace DrelkGame

#pragma once
// The app's native helper for one-shot vibration (honouring the player's vibration setting) and
// the feedback mail. Both calls do nothing before Init. A call the phone side fails on is logged
// and dropped: it never reaches the game as an error.
#include <string>

#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class NativeAppBridge : public Singleton<NativeAppBridge> {
  public:
    // Takes hold of the phone's helper; the preload calls it before the launch page opens.
    void Init();
    bool IsInitialized() const { return m_Initialized; }
    // Unless the setting "Setting.VibrateMuted" (default false) is true.
    void Vibrate();
    // False when no mail composer opened (before Init, or the phone side failed): the caller then
    // tells the player where to write.
    bool SendMail(const std::string& email, const std::string& subject, const std::string& body);

  private:
    bool m_Initialized = false;
};

}  // namespace DrelkGame

#pragma once
// The progress view of the bundle downloads at start-up: a slider and a loading text with
// the percent, in the player's language.
// The first one made is the instance the update procedure talks to.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/coroutine/Coroutine.h"

namespace Engine {
class GameObject;
class Slider;
class Text;
}  // namespace Engine

namespace DrelkGame {

class DownloadBundleUI : public Engine::MonoBehaviour {
  public:
    static DownloadBundleUI* Instance() { return s_Instance.get(); }

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return false; }

    void Show();
    void Hide();
    // The slider to min(progress, 1) and the text to the slider's percent, cut to an integer.
    void UpdateProgress(float progress);
    // Rebuilds the layout of the fitted texts at the end of the frame (bound to a control).
    Engine::Coroutine setUpLocalization();  // design name

    // The text for a percent: the dictionary's line, or the launch page's word before the
    // dictionary is read.
    static std::string ProgressLine(int percent);
    static constexpr const char* kProgressKey = "39401";

    float Progress() const;
    std::string ProgressText() const;

  private:
    std::string m_ProcessPath = "BottomProgress/Slider";
    std::string m_TextPath = "BottomProgress/Text";
    std::string m_BottomPath = "BottomProgress";
    std::string m_BgPath = "BgView";
    Engine::Ref<Engine::Slider> m_Process;
    Engine::Ref<Engine::Text> loadingText;           // design name
    Engine::Ref<Engine::GameObject> BottomProgress;  // design name
    Engine::Ref<Engine::GameObject> BgView;          // design name
    static inline Engine::Ref<DownloadBundleUI> s_Instance;
};

}  // namespace DrelkGame

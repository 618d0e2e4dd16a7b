#pragma once
// Base of the match scene's root component: the main canvas and a stack of popups, each over its
// own dimming panel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/coroutine/Coroutine.h"

namespace Engine {
class Canvas;
class Image;
class Template;
}  // namespace Engine

namespace DrelkGame {
class UIAdapter;
}

namespace DrelkGame::MatchGame::Core {

class Popup;

class BaseScene : public Engine::MonoBehaviour {
  public:
    static constexpr float LoadTimeout = 10.0f;
    static constexpr float PanelFadeTime = 0.2f;
    static constexpr float PanelAlpha = 0.859375f;

    // design names
    Engine::Ref<Engine::Canvas> canvas;
    // Topmost last.
    std::vector<Engine::Ref<Engine::GameObject>> currentPopups;
    std::vector<Engine::Ref<Engine::GameObject>> currentPanels;

    // One popup template load in progress: polled once a frame until it is done, then asked for
    // its template (none when the template does not exist).
    struct PopupLoad {
        std::function<bool()> isDone;
        std::function<std::shared_ptr<const Engine::Template>()> asset;
    };
    using PopupLoader = std::function<PopupLoad(const std::string& popupName)>;
    // Replaces how popup templates load; empty: from the data folder, done on the next frame.
    static void SetPopupLoader(PopupLoader loader);

    static BaseScene* ActiveScene() { return nullptr; }
    Engine::Canvas* MainCanvas() const { return canvas.get(); }
    DrelkGame::UIAdapter* GetUIAdapter();

    // Loads the popup template (an asset path of the data folder) over a new dimming panel.
    // `darkenBackground` has no effect.
    template <class T>
    void OpenPopup(const std::string& popupName, std::function<void(T*)> onOpened = {},
                   bool darkenBackground = true) {
        (void)darkenBackground;
        StartCoroutine(OpenPopupAsync(popupName, [onOpened](Engine::GameObject* go) {
            if (onOpened) onOpened(go ? go->GetComponent<T>() : nullptr);
        }));
    }
    bool HasPopShowing() const { return !currentPopups.empty(); }
    void CloseCurrentPopup(bool immediately = false);
    void CloseAllPopup(bool immediately = false);
    void ClosePopup(bool immediately = false);
    void CloseUselessNative() {}

    // Raises the image's alpha toward 0.859375 by the fixed step over `time` each frame.
    static Engine::Coroutine FadeIn(Engine::Image* image, float time);
    // Lowers it toward 0 by the frame time; `onComplete` at the end.
    static Engine::Coroutine FadeOut(Engine::Image* image, float time, std::function<void()> onComplete);

  protected:
    Engine::Coroutine OpenPopupAsync(std::string popupName,
                                     std::function<void(Engine::GameObject*)> onOpened);

  private:
    Engine::Ref<DrelkGame::UIAdapter> m_adapter;  // design name
};

}  // namespace DrelkGame::MatchGame::Core

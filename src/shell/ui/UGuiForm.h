#pragma once
// Base of every form's logic. Each form gets its own sorted canvas (sorting at group depth x 10000
// + depth in group x 100 + its template order, child canvases keeping their offsets), a canvas
// group whose alpha fades it out on close, the open and close events (300 and 301, with the form
// id), a table of event handlers it registered that goes when it closes, and the dialog queue's
// close step, which may open the next waiting dialog.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "framework/ui/UIFormLogic.h"
#include "shell/event/EventDelegate.h"
#include "shell/ui/UIFormType.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Font;
class RectTransform;
}  // namespace Engine

namespace DrelkGame {

class UGuiForm : public Framework::UIFormLogic {
  public:
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0.3f;

    // Closes the form, with the 0.3 s fade-out unless `ignoreFade`.
    void Close(bool ignoreFade = false);
    // The fade-then-close sequence that Close starts.
    Engine::Coroutine CloseCo(float duration);

    // A handler owned by this form, one per (id, key): registering again replaces it.
    void AddEventListener(int eventId, const EventDelegate& func, const std::string& key);
    void RemoveEventListener(int eventId, const std::string& key);
    void RemoveAllEventListeners();

    void PlayUISound(int uiSoundId);
    // Opens a form with no data, queued, not at the front.
    void OpenUIForm(int formType);
    void OpenUIForm(UIFormType formType) { OpenUIForm(ToFormId(formType)); }

    static void SetMainFont(std::shared_ptr<Engine::Font> mainFont);
    static const std::shared_ptr<Engine::Font>& MainFont() { return s_MainFont; }
    // Told of every close (and of the game going to the background with the form showing); the
    // tracking registers its form tracker here at start-up. Null: nobody is told.
    static void SetCloseTracker(void (*tracker)(UGuiForm* form)) { s_CloseTracker = tracker; }

    Engine::RectTransform* rectTransform() const;  // design name
    // The sorting order of the form's canvas.
    int Depth() const;
    int OriginalDepth() const { return m_OriginalDepth; }
    void SetOriginalDepth(int depth) { m_OriginalDepth = depth; }
    // The id the form was opened with (0 before its first open).
    int UIFormId() const;
    int64_t ShowTimeStamp() const { return showTimeStamp; }
    Engine::CanvasGroup* CachedCanvasGroup() const { return m_CanvasGroup; }
    // Handlers registered through AddEventListener, by "{id}_{key}".
    size_t EventListenerCount() const { return eventHash ? eventHash->size() : 0; }

  protected:
    // Only concrete forms are made.
    UGuiForm();

    void OnInit(const std::any& userData) override;
    void OnRecycle() override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnPause() override;
    void OnResume() override;
    void OnCover() override;
    void OnReveal() override;
    void OnRefocus(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    void OnApplicationPause(bool paused) override;

    Engine::Canvas* m_CachedCanvas = nullptr;
    Engine::CanvasGroup* m_CanvasGroup = nullptr;

  private:
    void CloseNow();

    static inline std::shared_ptr<Engine::Font> s_MainFont;
    static inline void (*s_CloseTracker)(UGuiForm*) = nullptr;
    std::vector<Engine::Canvas*> m_CachedCanvasContainer;
    int64_t showTimeStamp = 0;  // design name
    int m_OriginalDepth = 0;
    std::unique_ptr<std::unordered_map<std::string, EventDelegate>> eventHash;  // design name
};

}  // namespace DrelkGame

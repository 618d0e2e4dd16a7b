#pragma once
// The desktop window: resizable, showing frames as large as itself, so the game fits its UI to the
// window's shape as it would to a phone's or a tablet's; a tool may ask for frames of a fixed
// aspect, letterboxed into the window. It turns SDL events into Input feeds (pointer positions
// mapped into the frame, origin lower-left, y up) and window state into Application notices.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Rasterizer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace Engine {

class Window {
  public:
    static constexpr int kReferenceWidth = 1125, kReferenceHeight = 2436;
    // The shape the frame keeps inside the window, asked for by a tool (the level editor) before
    // the window opens; 0 by 0, the default, fills the window.
    static void SetFrameAspect(int width, int height);

    ~Window() { Close(); }
    // False (and a log line) when there is no display or the window cannot be made.
    bool Open(int width, int height, const std::string& title);
    void Close();
    bool isOpen() const { return m_Window != nullptr; }

    // Drains SDL's queue: feeds Input, reports focus, minimise and close to Application.
    void PumpEvents();
    // Sleeps until an event arrives or `seconds` pass, then drains the queue; true when woken.
    bool WaitEvents(double seconds);
    void HandleEvent(const SDL_Event& e);
    // Shows `frame` in the letterbox (frame rows run bottom-up; they are written top-down, as the
    // window wants them). With `changed`, only those parts of the frame are new: they alone are copied
    // to the window, so a small motion costs what it covers (where the window draws to its
    // surface; a window drawn through a renderer shows the whole frame).
    void Present(const OffscreenTarget& frame, const std::vector<IntRect>* changed = nullptr);
    // The window lost or resized what it showed (exposed, resized, restored): the next frame must
    // be shown even when it did not change.
    bool needsRedraw() const { return m_NeedsRedraw; }
    // Events handled so far (input, window changes): the frame loop wakes to full pace on one.
    uint64_t eventsHandled() const { return m_EventsHandled; }

    // The letterboxed frame inside the drawable area, in drawable pixels from its top-left.
    IntRect viewport() const { return m_View; }
    int frameWidth() const { return m_View.x1 - m_View.x0; }
    int frameHeight() const { return m_View.y1 - m_View.y0; }
    // A point in window coordinates (top-left origin) in frame pixels (lower-left origin, y up).
    Vector2 WindowToFrame(float x, float y) const;

    // The largest rectangle of the frame's aspect centred in w x h; all of it without an aspect.
    static IntRect Letterbox(int width, int height);
    static KeyCode MapKey(int32_t sdlKey);

  private:
    void UpdateLayout();
    void PresentToSurface(const OffscreenTarget& frame, const std::vector<IntRect>* changed);
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Texture* m_Texture = nullptr;
    int m_TexW = 0, m_TexH = 0;
    int m_WinW = 0, m_WinH = 0, m_DrawW = 0, m_DrawH = 0;
    IntRect m_View;
    std::map<int64_t, int> m_Fingers;
    int m_NextFinger = 0;
    bool m_Minimised = false;
    bool m_NeedsRedraw = true;
    uint64_t m_EventsHandled = 0;
    // Frames are copied to the window's own surface (no renderer): the cheapest way to show a
    // frame composed on the CPU, and the only one that can update part of the window.
    bool m_UseSurface = false;
};

}  // namespace Engine

/*
 * Opens an SDL window, shows finished frames in it and passes its events to Input and Application.
 * UpdateLayout() measures the window and its drawable pixels and places the frame in m_View;
 * pointer conversion and both ways of presenting depend on that result, so it runs on opening and
 * on each size change. Frames go straight to the window surface when SDL offers one, otherwise
 * through a renderer and a streaming texture. m_NeedsRedraw asks the surface path for a full
 * repaint and is cleared once a frame has been shown.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlInit.h"

namespace Engine {

namespace {
// 0 by 0: the frame fills the window.
int s_AspectWidth = 0, s_AspectHeight = 0;
}  // namespace

// One size of zero or less resets both, so Letterbox() need test only the width. An open window
// keeps its present layout until UpdateLayout() next runs.
void Window::SetFrameAspect(int width, int height) {
    const bool fill = width <= 0 || height <= 0;
    s_AspectWidth = fill ? 0 : width;
    s_AspectHeight = fill ? 0 : height;
}

// Largest centred rectangle of the frame's aspect. For 16:9 in 1920 x 1200, 1920 * 9 is less than
// 1200 * 16, so the height becomes (1920 * 9 + 8) / 16 = 1080 and the result is {0, 60, 1920,
// 1140}. In 2560 x 1080 the width is cut to 1920 instead, with bars of 320 at the sides.
IntRect Window::Letterbox(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    if (s_AspectWidth <= 0) return {0, 0, width, height};
    const int64_t aw = s_AspectWidth, ah = s_AspectHeight;
    // Compare w / h with the frame's aspect without rounding.
    int64_t lhs = int64_t(width) * ah, rhs = int64_t(height) * aw;
    int w = width, h = height;
    if (lhs > rhs)
        w = std::max(1, int((int64_t(height) * aw + ah / 2) / ah));
    else
        h = std::max(1, int((int64_t(width) * ah + aw / 2) / aw));
    // When the spare space is odd, the extra pixel goes to the right or bottom bar.
    int x = (width - w) / 2, y = (height - h) / 2;
    return {x, y, x + w, y + h};
}

// The range tests rely on letters, digits and F1 to F12 being consecutive both in SDL's codes and
// in KeyCode; reordering KeyCode would break them.
KeyCode Window::MapKey(int32_t k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        // Android's back button acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        default:
            return KeyCode::None;
    }
}

bool Window::Open(int width, int height, const std::string& title) {
    // Lets Open() be called again without leaking the earlier window.
    Close();
    if (!SdlInit::EnsureVideo()) return false;
    // Asks for linear filtering when a texture is scaled. SDL reads the hint when a texture is
    // created, so it has to be set before that.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The window's surface straight in the display's memory (shared memory on X11), not a texture
    // a GL renderer draws again for every update.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window) {
        Log::Warning(Str("window could not open: ", SDL_GetError()));
        return false;
    }
    // SDL does not allow a window's surface and a renderer to be used together, so a renderer is
    // made only when there is no surface: accelerated first, then software.
    m_UseSurface = SDL_GetWindowSurface(m_Window) != nullptr;
    if (!m_UseSurface) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED);
    if (!m_UseSurface && !m_Renderer) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_UseSurface && !m_Renderer) {
        Log::Warning(Str("window has no renderer: ", SDL_GetError()));
        Close();
        return false;
    }
    // Sizes and m_View must be known before the first frame or pointer event.
    UpdateLayout();
    return true;
}

// Frees the texture before its renderer and the renderer before its window. Null members are
// skipped, so it also serves a window that only half opened. The surface belongs to SDL and goes
// with the window.
void Window::Close() {
    if (m_Texture) SDL_DestroyTexture(m_Texture);
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    if (m_Window) SDL_DestroyWindow(m_Window);
    m_Texture = nullptr;
    m_Renderer = nullptr;
    m_Window = nullptr;
    m_TexW = m_TexH = 0;
    m_UseSurface = false;
    m_Fingers.clear();
}

void Window::UpdateLayout() {
    if (!m_Window) return;
    SDL_GetWindowSize(m_Window, &m_WinW, &m_WinH);
    // On a high-DPI display the output has more pixels than the window has units; if it cannot be
    // read, the two are taken as equal.
    if (m_Renderer && SDL_GetRendererOutputSize(m_Renderer, &m_DrawW, &m_DrawH) != 0)
        m_DrawW = m_WinW, m_DrawH = m_WinH;
    if (m_UseSurface) {
        // A resize invalidates the old surface, so the pointer is fetched on each use and never
        // stored.
        SDL_Surface* surface = SDL_GetWindowSurface(m_Window);  // made anew for the new size
        m_DrawW = surface ? surface->w : m_WinW;
        m_DrawH = surface ? surface->h : m_WinH;
    }
    m_View = Letterbox(m_DrawW, m_DrawH);
    // The bars may have moved, so updating only the changed rectangles would leave old pixels
    // behind.
    m_NeedsRedraw = true;
    Screen::SetSize(frameWidth(), frameHeight());
    // 96 is scaled by pixels per window unit: 1600 pixels across an 800 unit window give 192.
    if (m_WinW > 0) Screen::SetDpi(96.0f * float(m_DrawW) / float(m_WinW));
}

// Window units, counted from the top, to frame pixels counted from the bottom. With an 800 x 600
// window, 1600 x 1200 pixels and a 900 high frame at y0 = 150, the point (400, 150) becomes (800,
// 300), then 150 below the frame's top, so y = 900 - 150 = 750. Points on the bars are not clamped
// and fall outside the frame.
Vector2 Window::WindowToFrame(float x, float y) const {
    float sx = m_WinW > 0 ? float(m_DrawW) / float(m_WinW) : 1.0f;
    float sy = m_WinH > 0 ? float(m_DrawH) / float(m_WinH) : 1.0f;
    float fx = x * sx - float(m_View.x0);
    float fy = y * sy - float(m_View.y0);
    return {fx, float(frameHeight()) - fy};
}

void Window::PumpEvents() {
    if (!m_Window) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

bool Window::WaitEvents(double seconds) {
    if (!m_Window) return false;
    SDL_Event e;
    // Waits at least 1 ms even for zero or negative seconds; false means that no event came.
    if (!SDL_WaitEventTimeout(&e, std::max(1, int(std::lround(seconds * 1000.0))))) return false;
    HandleEvent(e);
    // The wait took only one event; the rest of the queue is handled before returning.
    PumpEvents();
    return true;
}

void Window::HandleEvent(const SDL_Event& e) {
    // Counts every event taken from the queue, including kinds ignored below.
    ++m_EventsHandled;
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    // By default SDL also sends SDL_QUIT when the last window closes, so one click
                    // can call Quit() twice.
                    Application::Quit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Application::NotifyFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Application::NotifyFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    m_Minimised = true;
                    Application::NotifyPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    // SDL also sends this when a maximised window goes back to normal size; the
                    // flag stops a resume that had no pause before it.
                    if (m_Minimised) Application::NotifyPause(false);
                    m_Minimised = false;
                    UpdateLayout();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // The system may have lost what the window showed, so the next surface present
                    // repaints everything.
                    m_NeedsRedraw = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                // A resize by the user brings both events and the layout is simply worked out
                // twice; a resize from code brings only the first.
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateLayout();
                    break;
                default:
                    break;
            }
            break;
        // Touches arrive as finger events; SDL's mouse copies of them would press twice.
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::FeedMouseMove(WindowToFrame(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // Left is 0 and right is 1; the middle button and any extra ones all count as 2.
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            Input::FeedMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                                   WindowToFrame(float(e.button.x), float(e.button.y)));
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                // Undoes the sign change of "natural" scrolling, so the direction is the same on
                // every system.
                float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::FeedScroll({e.wheel.preciseX * dir, e.wheel.preciseY * dir});
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key counts as one press; repeated characters still arrive as text input.
            if (e.key.repeat) break;
            KeyCode k = MapKey(e.key.keysym.sym);
            if (k != KeyCode::None) Input::FeedKey(k, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_TEXTINPUT:
            Input::FeedText(e.text.text);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window, 0..1, so they are scaled to window
            // units first.
            Vector2 p = WindowToFrame(e.tfinger.x * float(m_WinW), e.tfinger.y * float(m_WinH));
            auto it = m_Fingers.find(int64_t(e.tfinger.fingerId));
            if (e.type == SDL_FINGERDOWN) {
                // SDL's finger ids can be any number, so each touch gets a small one. Two fingers
                // become 0 and 1; if the first lifts and another lands, that one is 2, and
                // counting restarts at 0 once all are up.
                int id = m_NextFinger++;
                m_Fingers[int64_t(e.tfinger.fingerId)] = id;
                Input::FeedTouch(id, TouchPhase::Began, p);
            } else if (it != m_Fingers.end()) {
                bool up = e.type == SDL_FINGERUP;
                // Moves and lifts of a finger with no recorded press are dropped. The entry is
                // erased only after its id has been sent.
                Input::FeedTouch(it->second, up ? TouchPhase::Ended : TouchPhase::Moved, p);
                if (up) m_Fingers.erase(it);
                if (m_Fingers.empty()) m_NextFinger = 0;
            }
            break;
        }
        default:
            break;
    }
}

// Copies the changed rectangles of the frame into the window surface and shows just those. A null
// `changed` means the whole frame.
void Window::PresentToSurface(const OffscreenTarget& frame, const std::vector<IntRect>* changed) {
    SDL_Surface* surface = SDL_GetWindowSurface(m_Window);
    if (!surface) {
        Log::Error(Str("window surface lost: ", SDL_GetError()));
        return;
    }
    const int w = frame.width(), h = frame.height();
    // A pending redraw or a frame that does not match the layout also forces a full copy, since
    // the old surface contents cannot be built upon.
    const bool whole = !changed || m_NeedsRedraw || w != frameWidth() || h != frameHeight();
    const std::vector<IntRect> all{IntRect{0, 0, w, h}};
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    // Paints the bars, and whatever a smaller frame leaves uncovered, black.
    if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    const int bytes = surface->format->BytesPerPixel;
    std::vector<SDL_Rect> shown;
    for (IntRect r : whole ? all : *changed) {
        // Clipped to the frame first, so source reads stay in its buffer, then to the surface, so
        // that the row and column worked out below cannot go negative or past its end.
        r = r.Intersect({0, 0, w, h});
        // Rows must stay inside the surface whatever the layout says.
        r = r.Intersect({-m_View.x0, m_View.y0 + h - surface->h, surface->w - m_View.x0, m_View.y0 + h});
        if (r.empty()) continue;
        for (int y = r.y0; y < r.y1; ++y) {  // our rows run bottom-up, the surface's top-down
            const Color32* src = frame.pixels().data() + size_t(y) * size_t(w) + size_t(r.x0);
            // With m_View.y0 = 60 and h = 1080, frame row 0 goes to surface row 1139, the lowest
            // of the view.
            auto* dst = static_cast<uint8_t*>(surface->pixels) +
                        size_t(m_View.y0 + h - 1 - y) * size_t(surface->pitch) +
                        size_t(m_View.x0 + r.x0) * size_t(bytes);
            // Converts one row at a time, because the row order is reversed and the surface may
            // use another pixel format.
            SDL_ConvertPixels(r.x1 - r.x0, 1, SDL_PIXELFORMAT_RGBA32, src, (r.x1 - r.x0) * 4,
                              surface->format->format, dst, surface->pitch);
        }
        // The same flip for the rectangle: rows 100 to 200 of that frame start at 60 + 1080 - 200
        // = 940 and are 100 high.
        shown.push_back({m_View.x0 + r.x0, m_View.y0 + h - r.y1, r.x1 - r.x0, r.y1 - r.y0});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // The bars were repainted as well, so the whole surface has to be shown, not just the frame's
    // part.
    if (whole) shown.assign(1, SDL_Rect{0, 0, surface->w, surface->h});
    if (!shown.empty()) SDL_UpdateWindowSurfaceRects(m_Window, shown.data(), int(shown.size()));
    // The early returns above leave the flag as it was, so a redraw that could not be done stays
    // pending.
    m_NeedsRedraw = false;
}

// Without a surface the whole frame is uploaded each time and `changed` is ignored.
void Window::Present(const OffscreenTarget& frame, const std::vector<IntRect>* changed) {
    if (frame.width() <= 0 || frame.height() <= 0) return;
    if (m_UseSurface) return PresentToSurface(frame, changed);
    if (!m_Renderer) return;
    // The texture is kept between frames and made again only when the frame's size changes.
    if (!m_Texture || m_TexW != frame.width() || m_TexH != frame.height()) {
        if (m_Texture) SDL_DestroyTexture(m_Texture);
        m_Texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                      frame.width(), frame.height());
        if (!m_Texture) {
            Log::Error(Str("window frame texture failed: ", SDL_GetError()));
            return;
        }
        // The frame's alpha must not blend with the black behind it.
        SDL_SetTextureBlendMode(m_Texture, SDL_BLENDMODE_NONE);
        m_TexW = frame.width();
        m_TexH = frame.height();
    }
    // Our rows run bottom-up; the texture's run top-down, so they are copied in its order and the
    // texture is drawn unflipped.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(m_Texture, nullptr, &pixels, &pitch) != 0) {
        Log::Error(Str("window frame texture could not be written: ", SDL_GetError()));
        return;
    }
    // The texture's pitch can be larger than a row of pixels, so rows are copied singly.
    const size_t rowBytes = size_t(frame.width()) * 4;
    for (int y = 0; y < frame.height(); ++y)
        std::memcpy(static_cast<uint8_t*>(pixels) + size_t(y) * size_t(pitch),
                    frame.pixels().data() + size_t(frame.height() - 1 - y) * size_t(frame.width()), rowBytes);
    SDL_UnlockTexture(m_Texture);
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    // Clearing each time paints the bars, as SDL does not promise that the back buffer survives a
    // present.
    SDL_RenderClear(m_Renderer);
    // A frame whose size differs from the view is stretched to fit it.
    SDL_Rect dst{m_View.x0, m_View.y0, frameWidth(), frameHeight()};
    SDL_RenderCopy(m_Renderer, m_Texture, nullptr, &dst);
    SDL_RenderPresent(m_Renderer);
    m_NeedsRedraw = false;
}

}  // namespace Engine

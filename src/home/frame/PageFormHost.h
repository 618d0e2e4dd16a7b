#pragma once
// What the home tabs need of the form manager: open a form (queued behind a showing mutex dialog),
// close it, close it at once without its fade, tell whether it is open and give its canvas. The
// game's host goes through UIExtension; tests install their own.
#include <any>

namespace Engine {
class Canvas;
}

namespace DrelkGame {

class PageFormHost {
  public:
    virtual ~PageFormHost() = default;
    virtual void Open(int formId, std::any userData) = 0;
    virtual void Close(int formId) = 0;
    virtual void CloseNow(int formId) = 0;
    virtual bool IsOpen(int formId) = 0;
    // The open form's canvas; none while the form is not open.
    virtual Engine::Canvas* FormCanvas(int formId) = 0;

    // The installed host, else the game's.
    static PageFormHost& Get();
    // Null puts the game's host back.
    static void Set(PageFormHost* host);
};

}  // namespace DrelkGame

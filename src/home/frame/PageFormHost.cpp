/*
 * Routes the form requests of the home tabs through one replaceable host. Callers fetch it with
 * Get(), which picks the installed host or the static game host on each call, so Set() takes
 * effect from the next Get(). The game host keeps no state and asks UIExtension every time.
 */
#include "home/frame/PageFormHost.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

namespace {

class GameFormHost : public PageFormHost {
  public:
    void Open(int formId, std::any userData) override {
        UIExtension::OpenUIForm(UIExtension::UI(), formId, std::move(userData), true, false);
    }
    void Close(int formId) override { UIExtension::CloseUIForm(UIExtension::UI(), formId); }
    void CloseNow(int formId) override {
        // A form that is not open is skipped without any effect.
        if (UGuiForm* form = UIExtension::GetUIForm(UIExtension::UI(), formId)) form->Close(true);
    }
    bool IsOpen(int formId) override { return UIExtension::HasUIForm(UIExtension::UI(), formId); }
    Engine::Canvas* FormCanvas(int formId) override {
        UGuiForm* form = UIExtension::GetUIForm(UIExtension::UI(), formId);
        return form ? form->gameObject()->GetComponent<Engine::Canvas>() : nullptr;
    }
};

GameFormHost s_GameHost;
PageFormHost* s_Host = nullptr;

}  // namespace

PageFormHost& PageFormHost::Get() {
    return s_Host ? *s_Host : s_GameHost;
}

// Only the pointer is kept, so the caller owns the host and must put null back before destroying
// it.
void PageFormHost::Set(PageFormHost* host) {
    s_Host = host;
}

}  // namespace DrelkGame

#pragma once
// The in-app web view: a page shown over the game, and the page's script bridge. A page talks to
// the game with bridge messages (an action path and text arguments); the game answers by running
// a script in the page. All notices arrive on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Action.h"

namespace Services {

struct WebViewMessage {
    std::string path;                         // the action, compared exactly by the game
    std::map<std::string, std::string> args;  // argument name to text
};

struct WebViewScriptResult {
    std::string resultCode;  // "0" when the script ran
    std::string data;        // what the script returned, as text
};

struct WebViewFrame {
    int x = 0, y = 0, width = 0, height = 0;  // screen pixels
};

class WebViewPage {
  public:
    virtual ~WebViewPage() = default;

    virtual void SetFrame(const WebViewFrame& frame) = 0;
    virtual WebViewFrame Frame() const = 0;
    virtual void SetToolbarShown(bool shown) = 0;
    virtual void SetSpinnerWhileLoading(bool on) = 0;
    virtual void SetRemoteInspection(bool on) = 0;

    // Loads the address exactly as given; PageLoaded or PageError follows in a later frame.
    virtual void Load(const std::string& url) = 0;
    // At once, without a transition.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Hides and releases the page; nothing more is delivered from it.
    virtual void Destroy() = 0;
    virtual bool IsDestroyed() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsLoading() const = 0;
    // The address of the page now shown; empty before the first page has loaded.
    virtual std::string CurrentUrl() const = 0;

    // Runs a script in the page; `done` gets the result in a later frame (never after Destroy).
    virtual void EvaluateScript(const std::string& script,
                                std::function<void(const WebViewScriptResult&)> done) = 0;

    Engine::Action<WebViewPage&, const WebViewMessage&> MessageReceived;
    Engine::Action<WebViewPage&, int, const std::string&> PageError;  // code, platform text
    Engine::Action<WebViewPage&, const std::string&> PageLoaded;      // address
    // The page asks whether it may close itself (the back action inside it); unset means yes.
    // On yes it closes itself and raises Closed.
    std::function<bool(WebViewPage&)> ShouldClose;
    Engine::Action<WebViewPage&> Closed;
};

class WebView {
  public:
    virtual ~WebView() = default;
    virtual std::shared_ptr<WebViewPage> Create() = 0;

    static WebView& Default();
    // Installs a replacement; nullptr drops it, and the next Default() builds a fresh local one.
    static void SetDefault(std::shared_ptr<WebView> webView);
};

}  // namespace Services

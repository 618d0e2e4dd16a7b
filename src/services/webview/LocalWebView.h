#pragma once
// The web view on this computer. It serves the game's own pages from the data folder and runs no
// code of any page: scripts are recorded and answered, and bridge messages come in through
// PostFromPage (tests and the driver act as the page). A page address is allowed when its host is
// one of the local page hosts and its path names a file inside the page folder:
//   https://pages.drelk.local/help.html  ->  <data>/web/help.html
// Settings ("webView" section):
//   "pageHosts"     hosts served from the page folder (default ["pages.drelk.local"])
//   "pageFolder"    folder below the data folder (default "web")
//   "bridgeScheme"  scheme of bridge messages (default "drelk")
//   "loadSeconds"   time a page takes to load (default 0.2); "scriptSeconds" for scripts (default 0)
// The pages stand for the game's web service, so they fail to load while the device is offline.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/device/PendingCalls.h"
#include "services/webview/WebView.h"

namespace Services {

class LocalWebViewPage final : public WebViewPage, public std::enable_shared_from_this<LocalWebViewPage> {
  public:
    // Error codes of failed loads.
    static constexpr int kErrorOffline = -1009;
    static constexpr int kErrorNotAllowed = -1022;
    static constexpr int kErrorNotFound = 404;

    void SetFrame(const WebViewFrame& frame) override { m_Frame = frame; }
    WebViewFrame Frame() const override { return m_Frame; }
    void SetToolbarShown(bool shown) override { m_Toolbar = shown; }
    void SetSpinnerWhileLoading(bool on) override { m_Spinner = on; }
    void SetRemoteInspection(bool on) override { m_Inspection = on; }
    void Load(const std::string& url) override;
    void Show() override;
    void Hide() override { m_Visible = false; }
    void Destroy() override;
    bool IsDestroyed() const override { return m_Destroyed; }
    bool IsVisible() const override { return m_Visible; }
    bool IsLoading() const override { return m_Loading; }
    std::string CurrentUrl() const override { return m_Url; }
    void EvaluateScript(const std::string& script,
                        std::function<void(const WebViewScriptResult&)> done) override;

    // The page sends a bridge message from `fromAddress` (the page's own address when empty). A
    // message that is not well formed, or comes from an address that is not an allowed page, is
    // refused and logged; an accepted one reaches MessageReceived in a later frame.
    bool PostFromPage(const std::string& message, const std::string& fromAddress = "");
    // The back action inside the page: asks ShouldClose in a later frame.
    void BackFromPage();
    // What the page would compute for a script; the default answers "0" with empty data.
    void SetScriptResponder(std::function<WebViewScriptResult(const std::string& script)> responder) {
        m_Responder = std::move(responder);
    }
    const std::vector<std::string>& Scripts() const { return m_Scripts; }
    // The text of the page now shown.
    const std::string& PageText() const { return m_PageText; }
    bool ToolbarShown() const { return m_Toolbar; }
    bool SpinnerWhileLoading() const { return m_Spinner; }
    bool RemoteInspection() const { return m_Inspection; }

  private:
    // Queued work keeps the page alive only while it runs, so a handler may drop the last reference.
    void Later(double seconds, std::function<void(LocalWebViewPage&)> work);

    WebViewFrame m_Frame;
    bool m_Toolbar = true, m_Spinner = false, m_Inspection = false;
    bool m_Visible = false, m_Loading = false, m_Destroyed = false;
    std::string m_Url, m_PageText;
    int m_LoadSerial = 0;
    std::vector<std::string> m_Scripts;
    std::function<WebViewScriptResult(const std::string&)> m_Responder;
    PendingCalls m_Pending;
};

class LocalWebView final : public WebView {
  public:
    std::shared_ptr<WebViewPage> Create() override;

    // The pages made so far that are still referenced, oldest first.
    std::vector<std::shared_ptr<LocalWebViewPage>> Pages() const;

    // The file an address is served from, or "" with the reason when it is not an allowed page.
    static std::string ResolvePage(const std::string& url, std::string& why);
    static bool IsAllowedPage(const std::string& url);

  private:
    std::vector<std::weak_ptr<LocalWebViewPage>> m_Pages;
};

}  // namespace Services

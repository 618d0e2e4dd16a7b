#pragma once
// One page of the game's web service shown over the whole screen, and its script bridge. Only
// pages of the web service's host over HTTPS open (they alone get the player's token and device
// id); remote inspection is on in debug builds only; a second page closes the first before it
// opens. Bridge messages are outside input: one missing its arguments, a callback name that is
// not an identifier or an event whose "dic" is not a flat JSON object is dropped with a log line.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundations/singleton/MonoSingleton.h"

namespace Services {
class WebViewPage;
struct WebViewMessage;
}  // namespace Services

namespace DrelkGame {

class WebViewController : public MonoSingleton<WebViewController> {
  public:
    static constexpr const char* kNoInternet = "Oops! There is no Internet connection.";

    std::function<void()> onCloseWebView;  // design name

    void openWebView(const std::string& url, const std::string& sou);  // design name
    void closeWebView();                                               // design name
    void hideWebView();                                                // design name
    void HandleBridgeMessage(Services::WebViewPage& webView, const Services::WebViewMessage& message);
    void HandlePageError(Services::WebViewPage& webView, int errorCode, const std::string& errorMessage);
    bool AllowClose(Services::WebViewPage& /*webView*/) { return true; }
    void getUserInfoBack(Services::WebViewPage& webView, const std::string& funName);  // design name
    void getABTestCb(Services::WebViewPage& webView, const std::string& key);          // design name

    // The page address may carry the player's token: only https on the web service's host.
    static bool IsWebServicePage(const std::string& url, const std::string& host);
    static bool IsIdentifier(const std::string& name);
    // The user information the page gets, as compact JSON in its fixed key order.
    std::string UserInfoJson() const;
    static std::map<std::string, std::string> DeserializeStringToDictionary(const std::string& jsonStr,
                                                                            bool& ok);
    static std::string SerializeDictionaryToJsonString(const std::map<std::string, std::string>& dict);

    const std::shared_ptr<Services::WebViewPage>& CurrentWebView() const { return currentWebView; }
    bool BackKeyBound() const { return m_BackBound; }
    static void SetInspectionAllowed(bool allowed) { s_Inspection = allowed; }

  private:
    void BindBackKey(bool bind);

    std::shared_ptr<Services::WebViewPage> currentWebView;  // design name
    std::string source;                                     // design name
    bool m_HasSource = false;
    bool m_BackBound = false;
    uint64_t m_BackHandle = 0;
#ifdef NDEBUG
    static inline bool s_Inspection = false;
#else
    static inline bool s_Inspection = true;
#endif
};

}  // namespace DrelkGame

/*
 * Shows pages of the configured web service host over the full screen and serves the messages they
 * send to the app. openWebView checks the network and the address, replaces the open page, wires
 * the callbacks and then loads. HandleBridgeMessage checks a message's arguments before acting,
 * and answers a request for data by running a script in the page that asked. closeWebView, reached
 * from the page's own message or the back key, runs onCloseWebView and releases the key.
 */
#include "settings/WebViewController.h"

#include <nlohmann/json.hpp>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "foundations/native/AndroidNativeBridge.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "services/ServiceLocator.h"
#include "services/device/DeviceInfo.h"
#include "services/webview/WebView.h"
#include "settings/SettingLinks.h"
#include "tracking/GameEventTracker.h"
#include "ui/input/InputManager.h"

namespace DrelkGame {

namespace {

// "1.0.12" becomes "1012".
std::string WithoutDots(std::string s) {
    std::erase(s, '.');
    return s;
}

// Null means the argument is absent, which differs from present but empty. The pointer leads into
// the message and is valid only as long as that is.
const std::string* Arg(const Services::WebViewMessage& m, const char* name) {
    auto it = m.args.find(name);
    return it == m.args.end() ? nullptr : &it->second;
}

}  // namespace

// Compares the whole authority, not a prefix. With host "h", "h" and "h:443" pass, while "h.x",
// "user@h" and "h:8443" do not. The comparison is case-sensitive, and an empty host refuses every
// page.
bool WebViewController::IsWebServicePage(const std::string& url, const std::string& host) {
    const std::string scheme = "https://";
    if (host.empty() || url.rfind(scheme, 0) != 0) return false;
    const size_t end = url.find_first_of("/?#", scheme.size());
    // The scheme is 8 characters long, so for host "h" followed by "/a" end is 9 and the length 1.
    // Without a path, query or fragment the rest of the text is taken.
    const std::string authority =
        url.substr(scheme.size(), end == std::string::npos ? std::string::npos : end - scheme.size());
    return authority == host || authority == host + ":443";
}

// The name is placed in front of a script call, so only ASCII letters, digits, "_" and "$" are
// accepted, with no digit first: "cb1" passes, "1cb" and "a.b" do not.
bool WebViewController::IsIdentifier(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$';
        if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
    }
    return true;
}

// m_BackBound makes repeated calls harmless. Opening a second page binds again without adding a
// second handler, which the single stored handle could not remove.
void WebViewController::BindBackKey(bool bind) {
    InputManager* input = InputManager::Instance();
    if (!input) return;
    if (bind && !m_BackBound) {
        Engine::Ref<WebViewController> self(this);
        m_BackHandle = input->escapeClick.Add([self] {
            if (self) self->closeWebView();
        });
        m_BackBound = true;
    } else if (!bind && m_BackBound) {
        input->escapeClick.Remove(m_BackHandle);
        m_BackBound = false;
    }
}

void WebViewController::openWebView(const std::string& url, const std::string& sou) {
    if (Services::ServiceLocator::Device().Reachability() == Services::NetworkReachability::NotReachable) {
        // No page will open to run this callback, so it is dropped rather than left for a later
        // page's close.
        onCloseWebView = nullptr;
        AndroidNativeBridge::Instance().showNativeToast(kNoInternet);
        return;
    }
    // An empty address skips the check; the page is then created and wired but neither loaded nor
    // shown, and the back key is not bound for it.
    if (!url.empty() && !IsWebServicePage(url, SettingLinks::Get().webHost)) {
        Engine::Log::Error("WebViewController: a page outside the web service (or not https) was refused");
        return;
    }
    // One page at a time: the open one goes first, so nothing of it stays behind the new one.
    if (currentWebView && !currentWebView->IsDestroyed()) {
        currentWebView->Hide();
        currentWebView->Destroy();
    }
    auto page = Services::ServiceLocator::Web().Create();
    if (!page) return;
    page->SetRemoteInspection(s_Inspection);
    page->SetSpinnerWhileLoading(true);
    Engine::Ref<WebViewController> self(this);
    // The callbacks are attached before Load, so early messages and errors are not missed.
    page->MessageReceived.Add([self](Services::WebViewPage& v, const Services::WebViewMessage& m) {
        if (self) self->HandleBridgeMessage(v, m);
    });
    page->PageError.Add([self](Services::WebViewPage& v, int code, const std::string& text) {
        if (self) self->HandlePageError(v, code, text);
    });
    // Once the controller is gone the answer is true, so the page can still close.
    page->ShouldClose = [self](Services::WebViewPage& v) { return !self || self->AllowClose(v); };
    page->SetFrame({0, 0, Engine::Screen::width(), Engine::Screen::height()});
    currentWebView = page;
    source = sou;
    // Tells UserInfoJson to send the given source, even an empty one, instead of null.
    m_HasSource = true;
    page->SetToolbarShown(false);
    if (url.empty()) return;
    page->Load(url);
    page->Show();
    BindBackKey(true);
}

// The callback runs while the page still exists. It must not open another page or set a new
// onCloseWebView: currentWebView is read after it returns and would be destroyed, and the callback
// is cleared at the end.
void WebViewController::closeWebView() {
    if (onCloseWebView) onCloseWebView();
    if (currentWebView && !currentWebView->IsDestroyed()) {
        currentWebView->Hide();
        currentWebView->Destroy();
    }
    onCloseWebView = nullptr;
    BindBackKey(false);
}

// Unlike closeWebView, this neither runs nor clears onCloseWebView and leaves the back key bound.
void WebViewController::hideWebView() {
    if (currentWebView && !currentWebView->IsDestroyed()) {
        currentWebView->Hide();
        currentWebView->Destroy();
    }
}

// Acts on the page that reported the error, which need not be currentWebView if another has
// replaced it.
void WebViewController::HandlePageError(Services::WebViewPage& webView, int,
                                        const std::string& errorMessage) {
    webView.Hide();
    webView.Destroy();
    AndroidNativeBridge::Instance().showNativeToast(errorMessage);
}

void WebViewController::HandleBridgeMessage(Services::WebViewPage& webView,
                                            const Services::WebViewMessage& m) {
    auto drop = [&](const char* why) {
        Engine::Log::Warning(Engine::Str("WebViewController: bridge message '", m.path, "' dropped: ", why));
    };
    // This can destroy the page whose message is being handled, so nothing after the branches may
    // use webView. A path that matches no branch is ignored without a log line.
    if (m.path == "close") {
        closeWebView();
    } else if (m.path == "loading") {
        const std::string* hide = Arg(m, "ishide");
        if (!hide) return drop("no \"ishide\"");
        // Only the exact text "true" dismisses the indicator; "True" or "1" shows it.
        if (*hide == "true")
            AndroidNativeBridge::Instance().dismissNativeLoading();
        else
            AndroidNativeBridge::Instance().showNativeLoading();
    } else if (m.path == "toast") {
        const std::string* text = Arg(m, "text");
        if (!text) return drop("no \"text\"");
        AndroidNativeBridge::Instance().showNativeToast(*text);
        Engine::Log::Info(Engine::Str("WebViewController toast: ", *text));
    } else if (m.path == "showRewardAd") {
        if (!Arg(m, "tag")) return drop("no \"tag\"");
    } else if (m.path == "event_record") {
        const std::string* dic = Arg(m, "dic");
        const std::string* name = Arg(m, "path");
        if (!dic || !name) return drop("no \"dic\" or \"path\"");
        bool ok = false;
        // Parsed only as a check: the result is thrown away and the original text is recorded. An
        // empty "dic" passes.
        DeserializeStringToDictionary(*dic, ok);
        if (!ok) return drop("\"dic\" is not a JSON object of plain values");
        GameEventTracker::RecordWebPageEvent(*name, *dic);
    } else if (m.path == "getUserInfo" || m.path == "getRedeemInfo") {
        const std::string* callback = Arg(m, "callbackId");
        if (!callback) return drop("no \"callbackId\"");
        if (!IsIdentifier(*callback)) return drop("\"callbackId\" is not a function name");
        getUserInfoBack(webView, *callback);
    } else if (m.path == "getABTest") {
        const std::string* key = Arg(m, "key");
        if (!key) return drop("no \"key\"");
        getABTestCb(webView, *key);
    }
}

std::string WebViewController::UserInfoJson() const {
    // ordered_json writes the keys in the order they are assigned; plain json would sort them.
    nlohmann::ordered_json j;
    j["auth_token"] = SettingLinks::Get().webAccessToken;
    j["server"] = SettingLinks::Get().webHost;
    j["version"] = WithoutDots(Services::ServiceLocator::Device().AppVersion());
    if (m_HasSource)
        j["source"] = source;
    else
        j["source"] = nullptr;
    j["init_version"] = WithoutDots(Engine::Preferences::GetString("ActivateVersion", ""));
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    j["language"] =
        localization ? std::string(Framework::LanguageName(localization->GetLanguage())) : "English";
    j["device_id"] = Services::ServiceLocator::Device().UniqueId();
    return j.dump();
}

// For the name "cb" the page runs cb({...}); with the JSON as an object literal. The name is
// checked here as well because this is where it becomes script.
void WebViewController::getUserInfoBack(Services::WebViewPage& webView, const std::string& funName) {
    if (!IsIdentifier(funName)) return;
    webView.EvaluateScript(funName + "(" + UserInfoJson() + ");", [](const Services::WebViewScriptResult& r) {
        if (r.resultCode == "0") Engine::Log::Info(Engine::Str("success = ", r.data));
    });
}

void WebViewController::getABTestCb(Services::WebViewPage& webView, const std::string&) {
    webView.EvaluateScript("getABTestCb(0);", nullptr);
}

// Accepts flat objects only: one nested object or array rejects the whole text, with ok false and
// an empty map. Empty text counts as an empty map with ok true, so callers have to read ok, not
// the size.
std::map<std::string, std::string> WebViewController::DeserializeStringToDictionary(
    const std::string& jsonStr, bool& ok) {
    ok = true;
    std::map<std::string, std::string> out;
    if (jsonStr.empty()) return out;
    nlohmann::json j = nlohmann::json::parse(jsonStr, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        ok = false;
        return {};
    }
    for (auto& [key, value] : j.items()) {
        if (value.is_object() || value.is_array()) {
            ok = false;
            return {};
        }
        // dump would put quotes around a string, so strings are taken directly; 1 becomes "1" and
        // null becomes "null".
        out[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return out;
}

std::string WebViewController::SerializeDictionaryToJsonString(
    const std::map<std::string, std::string>& dict) {
    // An empty map gives empty text, not "{}"; DeserializeStringToDictionary reads both back as an
    // empty map.
    if (dict.empty()) return {};
    return nlohmann::json(dict).dump();
}

}  // namespace DrelkGame

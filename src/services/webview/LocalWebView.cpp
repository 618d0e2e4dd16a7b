/*
 * Serves web pages from a folder of the game's data and imitates a web view's delays, errors and
 * script results. ResolvePage maps an address to a file or gives a reason for refusing it; Load
 * uses it to find the page, and PostFromPage uses it to decide whose messages are accepted. Work
 * that ends in an event or callback goes through Later, so handlers run after the call that caused
 * them, and not at all once the page is destroyed. The address of the last page loaded, m_Url,
 * decides whether scripts and messages have a page to belong to.
 */
#include "services/webview/LocalWebView.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "services/core/ServiceSettings.h"
#include "services/device/DeviceInfo.h"
#include "services/device/SavedFile.h"
#include "services/webview/BridgeMessageParser.h"

namespace Services {
namespace fs = std::filesystem;
namespace {
constexpr const char* kSection = "webView";

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Read from the settings on each call, in lower case to match the lowered host. A value that is
// not a list gives no hosts, so every page is refused; entries that are not strings are skipped.
std::vector<std::string> PageHosts() {
    std::vector<std::string> hosts;
    auto list =
        ServiceSettings::Section(kSection).value("pageHosts", nlohmann::json::array({"pages.drelk.local"}));
    if (list.is_array())
        for (auto& h : list)
            if (h.is_string()) hosts.push_back(Lower(h.get<std::string>()));
    return hosts;
}

// Unlike the decoding of bridge arguments, '+' stays a plus here, because this is a path and not
// form data.
bool PercentDecode(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        if (i + 2 >= in.size() || !std::isxdigit(static_cast<unsigned char>(in[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(in[i + 2])))
            return false;
        out += static_cast<char>(std::stoi(in.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    return true;
}

// Keeps addresses in log lines short and free of query values.
std::string ForLog(const std::string& url) {
    std::string s = url.substr(0, url.find('?'));
    return s.size() > 160 ? s.substr(0, 160) + "..." : s;
}
}  // namespace

// Returns the file path, or an empty string with the reason in `why`. It does not look at the
// disk, so a page that does not exist still resolves; Load finds that out later.
std::string LocalWebView::ResolvePage(const std::string& url, std::string& why) {
    auto sep = url.find("://");
    if (sep == std::string::npos) return why = "not a web address", std::string();
    std::string scheme = Lower(url.substr(0, sep));
    if (scheme != "https" && scheme != "http")
        return why = "scheme " + scheme + " is not served", std::string();
    size_t hostStart = sep + 3;
    // The host ends at the first '/', '?' or '#', so an address with a query but no path still
    // gets its host read correctly and then falls back to index.html.
    size_t pathStart = url.find_first_of("/?#", hostStart);
    std::string authority = Lower(
        url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart));
    if (authority.find_first_of("@:") != std::string::npos)
        return why = "user names and ports are not served", std::string();
    auto hosts = PageHosts();
    if (std::find(hosts.begin(), hosts.end(), authority) == hosts.end())
        return why = "host " + authority + " is not one of the game's pages", std::string();

    std::string rawPath = pathStart == std::string::npos ? "" : url.substr(pathStart);
    rawPath = rawPath.substr(0, rawPath.find_first_of("?#"));
    std::string path;
    // Decoding comes before the checks on the path, so "%2e%2e" is seen as ".." and "%5c" as a
    // backslash.
    if (!PercentDecode(rawPath, path)) return why = "bad percent-encoding in the path", std::string();
    if (path.empty() || path == "/") path = "/index.html";
    if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return why = "bad characters in the path", std::string();
    fs::path rel;
    for (auto& part : fs::path(path.substr(1))) {
        if (part == ".." || part == ".") return why = "the path leaves the page folder", std::string();
        // Empty parts are dropped: "/help/" becomes "help", which Load reports as not found if it
        // is a folder.
        if (!part.empty()) rel /= part;
    }
    if (rel.empty()) return why = "no page named", std::string();
    fs::path root = fs::path(Engine::Application::dataPath()) /
                    ServiceSettings::Get<std::string>(kSection, "pageFolder", "web");
    fs::path file = (root / rel).lexically_normal();
    auto r = root.lexically_normal().string(), f = file.string();
    if (f.compare(0, r.size(), r) != 0) return why = "the path leaves the page folder", std::string();
    return f;
}

bool LocalWebView::IsAllowedPage(const std::string& url) {
    std::string why;
    return !ResolvePage(url, why).empty();
}

std::shared_ptr<WebViewPage> LocalWebView::Create() {
    auto page = std::make_shared<LocalWebViewPage>();
    // The list holds weak references and so does not keep pages alive; the expired ones are
    // cleared whenever a new page is made.
    m_Pages.erase(std::remove_if(m_Pages.begin(), m_Pages.end(), [](auto& w) { return w.expired(); }),
                  m_Pages.end());
    m_Pages.push_back(page);
    return page;
}

std::vector<std::shared_ptr<LocalWebViewPage>> LocalWebView::Pages() const {
    std::vector<std::shared_ptr<LocalWebViewPage>> out;
    for (auto& w : m_Pages)
        if (auto p = w.lock()) out.push_back(p);
    return out;
}

void LocalWebViewPage::Later(double seconds, std::function<void(LocalWebViewPage&)> work) {
    // The queue dies with the page, so `raw` is valid whenever a call starts; the lock keeps a
    // shared page alive until the call is over, even if a handler drops the last reference.
    std::weak_ptr<LocalWebViewPage> weak = weak_from_this();
    LocalWebViewPage* raw = this;
    m_Pending.After(seconds, [weak, raw, work = std::move(work)] {
        std::shared_ptr<LocalWebViewPage> keep = weak.lock();
        LocalWebViewPage& page = keep ? *keep : *raw;
        if (!page.m_Destroyed) work(page);
    });
}

void LocalWebViewPage::Load(const std::string& url) {
    if (m_Destroyed) return;
    m_Loading = true;
    // Each load takes a new number and its delayed work carries it. If load 2 starts before load 1
    // is due, load 1 finds 2 in m_LoadSerial and ends without an event, leaving m_Loading to load
    // 2.
    const int serial = ++m_LoadSerial;
    double seconds = ServiceSettings::Get<double>(kSection, "loadSeconds", 0.2);
    Later(seconds, [url, serial](LocalWebViewPage& page) {
        if (serial != page.m_LoadSerial) return;  // a newer load replaced this one
        page.m_Loading = false;
        std::string why;
        int code = 0;
        std::string file = LocalWebView::ResolvePage(url, why);
        std::string text;
        // The checks run from address to connection to file, so a refused address is reported as
        // such even when offline.
        if (file.empty()) {
            code = kErrorNotAllowed;
            why = "This page cannot be shown: " + why;
        } else if (!DeviceInfo::Default().HasInternet()) {
            code = kErrorOffline;
            why = "The Internet connection appears to be offline.";
        } else if (!fs::is_regular_file(file) || !SavedFile::Read(file, text)) {
            code = kErrorNotFound;
            why = "The page was not found.";
        }
        // A failed load leaves m_Url and m_PageText alone, so a page loaded earlier still counts
        // as the current one.
        if (code != 0) {
            Engine::Log::Warning(Engine::Str("web view: cannot load ", ForLog(url), ": ", why));
            page.PageError.Invoke(page, code, why);
            return;
        }
        // Set before PageLoaded is raised, so a handler can run scripts or post messages against
        // the new page straight away.
        page.m_Url = url;
        page.m_PageText = std::move(text);
        Engine::Log::Info(Engine::Str("web view: loaded ", ForLog(url)));
        page.PageLoaded.Invoke(page, url);
    });
}

void LocalWebViewPage::Show() {
    if (!m_Destroyed) m_Visible = true;
}

void LocalWebViewPage::Destroy() {
    m_Destroyed = true;
    m_Visible = false;
    m_Loading = false;
    // Drops the work still queued, so a pending load raises no event and a pending script never
    // calls its done.
    m_Pending.Clear();
}

void LocalWebViewPage::EvaluateScript(const std::string& script,
                                      std::function<void(const WebViewScriptResult&)> done) {
    if (m_Destroyed) return;
    // Recorded when asked for, whether or not a page is loaded when the script's turn comes.
    m_Scripts.push_back(script);
    double seconds = ServiceSettings::Get<double>(kSection, "scriptSeconds", 0.0);
    Later(seconds, [script, done = std::move(done)](LocalWebViewPage& page) {
        WebViewScriptResult result;
        // Checked when the script's turn comes, not when it was asked for. With the default
        // delays, a script sent right after the first Load runs before the page is there and gets
        // "1".
        if (page.m_Url.empty())
            result = {"1", "no page is loaded"};
        else if (page.m_Responder)
            result = page.m_Responder(script);
        else
            result = {"0", ""};
        if (done) done(result);
    });
}

// True means the message was accepted and queued; MessageReceived is raised later, and not if the
// page is destroyed first.
bool LocalWebViewPage::PostFromPage(const std::string& message, const std::string& fromAddress) {
    if (m_Destroyed) return false;
    // Without a sender address the message counts as coming from the loaded page.
    const std::string from = fromAddress.empty() ? m_Url : fromAddress;
    // Only the game's own pages may talk to the game, and only once one of them is shown.
    if (m_Url.empty() || !LocalWebView::IsAllowedPage(from)) {
        Engine::Log::Warning(
            Engine::Str("web view: refused a bridge message from ",
                        from.empty() ? std::string("a page that has not loaded") : ForLog(from),
                        ": not one of the game's pages"));
        return false;
    }
    WebViewMessage parsed;
    std::string why;
    std::string scheme = ServiceSettings::Get<std::string>(kSection, "bridgeScheme", "drelk");
    if (!BridgeMessageParser::Parse(scheme, message, parsed, why)) {
        Engine::Log::Warning(
            Engine::Str("web view: refused a bridge message from ", ForLog(from), ": ", why));
        return false;
    }
    Later(0, [parsed = std::move(parsed)](LocalWebViewPage& page) {
        page.MessageReceived.Invoke(page, parsed);
    });
    return true;
}

void LocalWebViewPage::BackFromPage() {
    Later(0, [](LocalWebViewPage& page) {
        // Without a ShouldClose handler the page may always close; a handler that returns false
        // keeps it open and no event is raised.
        bool mayClose = !page.ShouldClose || page.ShouldClose(page);
        if (!mayClose) return;
        // Destroyed before Closed is raised, so the handler sees a page that is already hidden and
        // ignores further loads and scripts.
        page.Destroy();
        page.Closed.Invoke(page);
    });
}

}  // namespace Services

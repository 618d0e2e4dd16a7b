/*
 * Keeps one shared web view, built as a LocalWebView on first use.
 */
#include "services/webview/WebView.h"

#include "services/webview/LocalWebView.h"

namespace Services {
namespace {
// The pointer is never freed, so static destructors can still reach the slot at exit.
std::shared_ptr<WebView>& Slot() {
    static auto* slot = new std::shared_ptr<WebView>();
    return *slot;
}
}  // namespace

WebView& WebView::Default() {
    auto& s = Slot();
    if (!s) s = std::make_shared<LocalWebView>();
    return *s;
}

void WebView::SetDefault(std::shared_ptr<WebView> webView) {
    Slot() = std::move(webView);
}

}  // namespace Services

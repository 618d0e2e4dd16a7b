#pragma once
// Reads a bridge message as a page sends it: "<scheme>://<path>?<name>=<value>&...", names and
// values percent-encoded (form style, '+' is a space). Anything else is refused with a reason.
#include <string>

#include "services/webview/WebView.h"

namespace Services {

class BridgeMessageParser {
  public:
    static constexpr size_t kMaxLength = 16 * 1024;
    static constexpr size_t kMaxArgs = 32;

    static bool Parse(const std::string& scheme, const std::string& text, WebViewMessage& out,
                      std::string& why);
};

}  // namespace Services

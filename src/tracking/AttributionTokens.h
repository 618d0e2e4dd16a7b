#pragma once
// The attribution service's event tokens of the launch and home pages: settings of the build
// (DRELK_TOKEN_* in CMakeLists.txt).
#include <string>

namespace DrelkGame {

struct AttributionTokens {
    static std::string MainPageEnter();
    static std::string LoadingPageEnter();
    static std::string LoadingPageShow();
};

}  // namespace DrelkGame

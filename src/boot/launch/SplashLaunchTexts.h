#pragma once
// The launch page's own texts, by key and language. The page cannot use the localization
// dictionary: the preload loads it only after the page has started the loads.
#include <map>
#include <string>

#include "framework/localization/Language.h"

namespace DrelkGame {

using LocationStrsMap = std::map<std::string, std::map<Framework::Language, std::string>>;

class SplashLaunchTexts {
  public:
    // Eleven keys ("policyText_1" .. "policyText_5", "loadingText", "playText", "feedback",
    // "socialSignIn", "accountSignIn", "statement"), each in the fifteen languages the game supports.
    static LocationStrsMap Build();
};

}  // namespace DrelkGame

#pragma once
// The remote switch of the rating prompt ("KScoreGuideShouldShow"): per platform the app
// version below which it may show and whether it shows anyway. Only the android block is used;
// both must be there.
#include <cstdint>
#include <optional>
#include <string>

namespace DrelkGame {

struct GradingGuideShouldShowData {
    int32_t version = 0;
    bool should_show = false;  // design name
};

struct GradingGuideConfigData {
    GradingGuideShouldShowData android;
    GradingGuideShouldShowData ios;
    // None when the text is not JSON or a block (or one of its fields) is missing.
    static std::optional<GradingGuideConfigData> Parse(const std::string& text);
};

}  // namespace DrelkGame

/*
 * Turns the remote switch's text into a config, accepting it only when both platform blocks read
 * in full. ReadBlock tests that a key exists and has the right type before reading it, and writes
 * to out only after both fields pass.
 */
#include "guides/rating/GradingGuideConfigData.h"

#include <nlohmann/json.hpp>

namespace DrelkGame {
namespace {

bool ReadBlock(const nlohmann::json& doc, const char* name, GradingGuideShouldShowData& out) {
    if (!doc.contains(name) || !doc[name].is_object()) return false;
    const nlohmann::json& b = doc[name];
    if (!b.contains("version") || !b["version"].is_number_integer()) return false;
    if (!b.contains("should_show") || !b["should_show"].is_boolean()) return false;
    out.version = b["version"].get<int32_t>();
    out.should_show = b["should_show"].get<bool>();
    return true;
}

}  // namespace

std::optional<GradingGuideConfigData> GradingGuideConfigData::Parse(const std::string& text) {
    // With exceptions off, bad JSON comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    GradingGuideConfigData data;
    if (doc.is_discarded() || !doc.is_object() || !ReadBlock(doc, "android", data.android) ||
        !ReadBlock(doc, "ios", data.ios))
        return std::nullopt;
    return data;
}

}  // namespace DrelkGame

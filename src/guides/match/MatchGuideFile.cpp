/*
 * Turns the text of the guide file into GuideData values and checks it on the way. LoadShipped
 * fetches the text asset and hands it to Parse with a loader for the step templates; Parse walks
 * the guides and gives their steps to ReadStep, which reports a failure through a reason string. A
 * reason that is not empty drops the whole guide, never a single step, and reading goes on with
 * the next guide.
 */
#include "guides/match/MatchGuideFile.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/resource/Asset.h"

namespace DrelkGame {
namespace {

using Json = nlohmann::json;

// Reads one step; false (with `why` set) when a field is unknown or of the wrong kind.
bool ReadStep(const Json& j, GuideStepData& step, std::string& why) {
    // The keys a step may carry. A new step field has to be added here as well as read below, or a
    // guide that uses it is left out.
    static const std::set<std::string> known{
        "swapTileIndexA", "swapTileIndexB",  "highlightTiles", "collectCoinGoal", "guideTemplate",
        "showSkipBtn",    "showContinueBtn", "autoClose",      "guideTips",       "guideTipsNum",
        "waitTime2Next",  "resetDialogPos",  "dialogPosition"};
    if (!j.is_object()) {
        why = "a step is not an object";
        return false;
    }
    for (const auto& [key, value] : j.items())
        if (!known.count(key)) {
            why = "unknown field \"" + key + "\"";
            return false;
        }
    // value() falls back to its default only when the key is absent; a value that cannot be
    // converted throws, and the catch turns that into the reason for the log.
    try {
        step.swapTileIndexA = j.value("swapTileIndexA", 0);
        step.swapTileIndexB = j.value("swapTileIndexB", 0);
        step.highlightTiles = j.value("highlightTiles", std::vector<int32_t>{});
        step.collectCoinGoal = j.value("collectCoinGoal", false);
        step.templatePath = j.value("guideTemplate", std::string());
        step.showSkipBtn = j.value("showSkipBtn", false);
        step.showContinueBtn = j.value("showContinueBtn", false);
        step.autoClose = j.value("autoClose", false);
        step.guideTips = j.value("guideTips", std::string());
        step.guideTipsNum = j.value("guideTipsNum", std::string());
        step.waitTime2Next = j.value("waitTime2Next", 0.0f);
        step.resetDialogPos = j.value("resetDialogPos", false);
        const auto pos = j.value("dialogPosition", std::vector<float>{0, 0});
        // Thrown rather than returned so that the catch below reports it like a field of the wrong
        // kind; it also guards the reads of pos[0] and pos[1].
        if (pos.size() != 2) throw std::runtime_error("dialogPosition is not [x, y]");
        step.dialogPosition = {pos[0], pos[1]};
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
    // Only the lower bound can be tested here. The upper one depends on the running board, which
    // the manager compares with the step before it plays the guide.
    for (int32_t i : step.highlightTiles)
        if (i < 0) {
            why = "a highlighted tile below 0";
            return false;
        }
    if (step.swapTileIndexA < 0 || step.swapTileIndexB < 0 || step.waitTime2Next < 0 ||
        step.waitTime2Next > 60) {
        why = "a tile index below 0 or a wait outside 0 to 60 s";
        return false;
    }
    return true;
}

}  // namespace

std::vector<GuideData> MatchGuideFile::Parse(
    const std::string& text, const std::string& name,
    const std::function<std::shared_ptr<const Engine::Template>(const std::string&)>& loadTemplate) {
    std::vector<GuideData> guides;
    // With exceptions turned off, broken JSON comes back as a discarded value, so that is tested
    // before anything is read from it.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("guides") || !doc["guides"].is_array()) {
        Engine::Log::Error(
            Engine::Str("MatchGuideFile: ", name, " is not a guide file; no level has a guide"));
        return guides;
    }
    std::set<int32_t> ids;
    for (const Json& g : doc["guides"]) {
        if (!g.is_object() || !g.contains("id") || !g["id"].is_number_integer()) {
            Engine::Log::Error(
                Engine::Str("MatchGuideFile: ", name, ": a guide without a whole-number id is left out"));
            continue;
        }
        GuideData guide;
        guide.id = g["id"].get<int32_t>();
        if (!ids.insert(guide.id).second) {
            Engine::Log::Error(Engine::Str("MatchGuideFile: ", name, ": guide ", guide.id,
                                           " is there twice; the first is kept"));
            continue;
        }
        std::string why;
        // An absent key reads as 0, which is NotGuide. The value is held as Json first so that a
        // wrong kind becomes a reason instead of an exception.
        const Json item = g.value("showItemGuide", Json(0));
        if (!item.is_number_integer()) why = "showItemGuide is not a whole number";
        // A whole number outside the enum passes, and IntroducedBooster later answers false for
        // it.
        guide.showItemGuide = static_cast<ItemGuideType>(item.is_number_integer() ? item.get<int32_t>() : 0);
        const Json steps = g.value("steps", Json::array());
        if (why.empty() && !steps.is_array()) why = "steps is not a list";
        // A template that does not load sets `why` without a break; the loop condition then stops
        // the reading, and the guide is dropped below with the steps it has.
        for (size_t i = 0; why.empty() && i < steps.size(); ++i) {
            GuideStepData step;
            if (!ReadStep(steps[i], step, why)) break;
            if (!step.templatePath.empty()) {
                // A step without a path is accepted and keeps a null template; the manager ends
                // the guide when it comes to such a step.
                step.guideTemplate = loadTemplate ? loadTemplate(step.templatePath) : nullptr;
                if (!step.guideTemplate) why = "its template \"" + step.templatePath + "\" does not load";
            }
            guide.steps.push_back(std::move(step));
        }
        if (!why.empty()) {
            Engine::Log::Error(
                Engine::Str("MatchGuideFile: ", name, ": guide ", guide.id, " is left out: ", why));
            continue;
        }
        guides.push_back(std::move(guide));
    }
    return guides;
}

std::vector<GuideData> MatchGuideFile::LoadShipped() {
    Framework::AssetHandle text = AssetUtility::LoadAssetSync(kPath, Framework::AssetKind::Text);
    if (!text) {
        Engine::Log::Error(Engine::Str("MatchGuideFile: ", kPath, " does not load; no level has a guide"));
        return {};
    }
    return Parse(std::string(text->Text()), kPath,
                 [](const std::string& path) { return AssetUtility::LoadGameobjecSync(path); });
}

}  // namespace DrelkGame

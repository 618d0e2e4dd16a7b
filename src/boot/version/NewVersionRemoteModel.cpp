/*
 * Turns the remote JSON text into per-platform version settings, keeping the model's defaults for
 * whatever is missing or of the wrong type.
 */
#include "boot/version/NewVersionRemoteModel.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace DrelkGame {

namespace {
void ReadPlatform(const nlohmann::json& root, const char* name, NewVersionRemoteDataModel& out) {
    auto it = root.find(name);
    if (it == root.end() || !it->is_object()) return;
    for (auto [field, target] :
         {std::pair{"checkUpdate", &out.checkUpdate}, std::pair{"latestVersion", &out.latestVersion}}) {
        auto value = it->find(field);
        // {"checkUpdate": 1, "latestVersion": "12"} sets the first field only, since text is not
        // an integer.
        if (value != it->end() && value->is_number_integer()) *target = value->get<int32_t>();
    }
}
}  // namespace

NewVersionRemoteModel NewVersionRemoteModel::FromJsonText(const std::string& text) {
    NewVersionRemoteModel model;
    // With exceptions off, bad text gives a discarded value, which fails the object test below
    // just as an array would.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        Engine::Log::Warning(Engine::Str("NewVersionDialog: the remote new-version model does not read ('",
                                         text, "'); the default is used"));
        return model;
    }
    ReadPlatform(root, "iOS", model.iOS);
    ReadPlatform(root, "Android", model.Android);
    return model;
}

}  // namespace DrelkGame

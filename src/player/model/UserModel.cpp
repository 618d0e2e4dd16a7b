/*
 * Converts the player record to and from JSON, and defines copying and comparison with the same
 * view of characters: by content, with a null reference counting as a default character. Plain
 * fields run through the shared PlainFields list. Character members and enums are written out by
 * hand, so a new one needs a line in both to_json and from_json.
 */
#include "player/model/UserModel.h"

#include "player/model/IShopState.h"

namespace DrelkGame {

namespace {

using CharacterDic = std::map<std::string, CharacterRef>;

CharacterDic CopyDic(const CharacterDic& dic) {
    CharacterDic out;
    for (const auto& [key, model] : dic)
        out[key] = std::make_shared<CharacterModel>(model ? *model : CharacterModel{});
    return out;
}

nlohmann::json DicJson(const CharacterDic& dic) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, model] : dic) j[key] = model ? *model : CharacterModel{};
    return j;
}

void ReadDic(const nlohmann::json& j, const char* name, CharacterDic& dic) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_object()) throw std::runtime_error(std::string(name) + " must be an object keyed by id");
    // Reached only for a real object: a missing or null member keeps the old entries, while {}
    // empties the map.
    dic.clear();
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
        auto model = std::make_shared<CharacterModel>();
        // A null entry still keeps its key, with a default character behind it.
        if (!entry->is_null()) entry->get_to(*model);
        dic[entry.key()] = std::move(model);
    }
}

}  // namespace

int32_t UserModel::MAX_LIVE_POINT() {
    IShopState* shop = IShopState::Current();
    // Without a current shop state the cap is 5; a GetMaxLive of 2 makes it 7.
    return 5 + (shop ? shop->GetMaxLive() : 0);
}

// Through the saved form: it holds every field, and characters by content.
bool UserModel::operator==(const UserModel& o) const {
    return nlohmann::json(*this) == nlohmann::json(o);
}

UserModel UserModel::DeepCopy() const {
    // This copy still shares the character records, so the assignments below replace them all. A
    // record that was both CurrentCharacter and a CharactersDic entry becomes two separate ones.
    UserModel copy = *this;
    copy.CharactersDic = CopyDic(CharactersDic);
    copy.CharacterModelList = CopyDic(CharacterModelList);
    copy.CurrentCharacter =
        std::make_shared<CharacterModel>(CurrentCharacter ? *CurrentCharacter : CharacterModel{});
    return copy;
}

void to_json(nlohmann::json& j, const UserModel& m) {
    j = nlohmann::json::object();
    UserModel::PlainFields(m, [&j](const char* name, const auto& field) { j[name] = field; });
    j["CharactersDic"] = DicJson(m.CharactersDic);
    j["CurrentCharacter"] = m.CurrentCharacter ? *m.CurrentCharacter : CharacterModel{};
    j["status"] = static_cast<int32_t>(m.status);
    j["newUserGuideStatus"] = static_cast<int32_t>(m.newUserGuideStatus);
    j["CharacterModelList"] = DicJson(m.CharacterModelList);
}

void from_json(const nlohmann::json& j, UserModel& m) {
    ModelJson::RequireObject(j);
    UserModel::PlainFields(m, [&j](const char* name, auto& field) { ModelJson::Read(j, name, field); });
    ReadDic(j, "CharactersDic", m.CharactersDic);
    ReadDic(j, "CharacterModelList", m.CharacterModelList);
    CharacterModel current;
    ModelJson::Read(j, "CurrentCharacter", current);
    // A new record each time, so other holders of the old one see no change.
    m.CurrentCharacter = std::make_shared<CharacterModel>(std::move(current));
    int32_t status = static_cast<int32_t>(m.status);
    ModelJson::Read(j, "status", status);
    m.status = static_cast<UserModel::Status>(status);
    int32_t guide = static_cast<int32_t>(m.newUserGuideStatus);
    ModelJson::Read(j, "newUserGuideStatus", guide);
    // The cast accepts values without an enumerator, which packed steps need: 1006 is 1000 plus 6.
    m.newUserGuideStatus = static_cast<UserModel::NewPlayerGuideStep>(guide);
}

}  // namespace DrelkGame

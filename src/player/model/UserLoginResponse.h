/*
 * Reads the login answer into nested structs: the response holds an optional user record, which
 * holds an optional list of characters. The two inner structs list their plain fields once in a
 * static visitor function, and both JSON directions run a lambda over that list, so names cannot
 * drift apart between them. Optional members go through the LoginJson helpers instead. The outer
 * response names its fields by hand, since its reading and writing differ.
 */
#pragma once
// The server's answer to an account login, with the player data it holds for the account. Read
// from the server's JSON; absent members keep their defaults, absent lists and records stay none.
//
// The written form (to_json) leaves out `auth_token`: it is what reports and logs see, and the
// token must never reach either.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

struct CharactersDicItem {
    int32_t id = 0;
    std::string characName;
    std::string ResourcePath;  // design name
    std::string hairSkinPath;
    std::string blushSkinPath;
    std::string lipstickSkinPath;
    std::string eyebrowSkinPath;
    std::string eyeShadowSkinPath;
    std::string clothSkinPath;
    std::string pantsSkinPath;
    std::string shoesSkinPath;
    std::string bagSkin;
    std::string dressSkin;
    std::string earringSkin;
    std::string necklaceSkin;
    std::string coatSkin;
    std::string faceSkin;
    std::string braceletSkin;
    std::string backgroundName;
    bool hasShaveLegHair = false;
    std::vector<std::string> needRemoveExtraSkinList;
    std::vector<int32_t> needRemoveUnderTakeType;
    std::vector<int32_t> needRemoveUnderTakeMakeUpType;
    std::string DinnerScenesSkin;  // design name
    std::string DinnerRoseSkin;    // design name
    std::string DinnerWineSkin;    // design name
    std::string DinnerCandleSkin;  // design name
    int32_t RestaurantType = 0;    // design name
    std::string glassSkin;
    std::string sockSkin;

    // Self is deduced as const when writing and as non-const when reading, so one list serves
    // both. Each call passes the JSON name and a reference to the member. A member added to the
    // struct but not listed here is neither read nor written, and no compile error tells of it.
    template <class Self, class V>
    static void Fields(Self& m, V&& v) {
        v("id", m.id);
        v("characName", m.characName);
        v("ResourcePath", m.ResourcePath);
        v("hairSkinPath", m.hairSkinPath);
        v("blushSkinPath", m.blushSkinPath);
        v("lipstickSkinPath", m.lipstickSkinPath);
        v("eyebrowSkinPath", m.eyebrowSkinPath);
        v("eyeShadowSkinPath", m.eyeShadowSkinPath);
        v("clothSkinPath", m.clothSkinPath);
        v("pantsSkinPath", m.pantsSkinPath);
        v("shoesSkinPath", m.shoesSkinPath);
        v("bagSkin", m.bagSkin);
        v("dressSkin", m.dressSkin);
        v("earringSkin", m.earringSkin);
        v("necklaceSkin", m.necklaceSkin);
        v("coatSkin", m.coatSkin);
        v("faceSkin", m.faceSkin);
        v("braceletSkin", m.braceletSkin);
        v("backgroundName", m.backgroundName);
        v("hasShaveLegHair", m.hasShaveLegHair);
        v("needRemoveExtraSkinList", m.needRemoveExtraSkinList);
        v("needRemoveUnderTakeType", m.needRemoveUnderTakeType);
        v("needRemoveUnderTakeMakeUpType", m.needRemoveUnderTakeMakeUpType);
        v("DinnerScenesSkin", m.DinnerScenesSkin);
        v("DinnerRoseSkin", m.DinnerRoseSkin);
        v("DinnerWineSkin", m.DinnerWineSkin);
        v("DinnerCandleSkin", m.DinnerCandleSkin);
        v("RestaurantType", m.RestaurantType);
        v("glassSkin", m.glassSkin);
        v("sockSkin", m.sockSkin);
    }
};

struct LoginUserInfo {
    int32_t diamond = 0;
    int32_t coin = 0;
    int32_t ChapterID = 0;                              // design name
    int32_t TaskListGroupID = 0;                        // design name
    std::optional<std::vector<int32_t>> FinishTaskIDs;  // design name
    // A plain integer here, as is status below; UserModel holds its members of the same names as
    // enums.
    int32_t newUserGuideStatus = 0;
    int32_t CurrentCharacterID = 0;  // design name
    int32_t status = 0;
    bool IsReachAllStroyEnd = false;                              // design name
    int32_t ThreeMatchLevel = 0;                                  // design name
    // A list in this record, although UserModel's member of the same name is a map keyed by id.
    std::optional<std::vector<CharactersDicItem>> CharactersDic;  // design name
    int32_t StoryLineID = 0;                                      // design name

    // Leaves out the two optional lists, FinishTaskIDs and CharactersDic, which to_json and
    // from_json handle themselves; a further optional member needs a line in each of those.
    template <class Self, class V>
    static void PlainFields(Self& m, V&& v) {
        v("diamond", m.diamond);
        v("coin", m.coin);
        v("ChapterID", m.ChapterID);
        v("TaskListGroupID", m.TaskListGroupID);
        v("newUserGuideStatus", m.newUserGuideStatus);
        v("CurrentCharacterID", m.CurrentCharacterID);
        v("status", m.status);
        v("IsReachAllStroyEnd", m.IsReachAllStroyEnd);
        v("ThreeMatchLevel", m.ThreeMatchLevel);
        v("StoryLineID", m.StoryLineID);
    }
};

struct UserLoginResponse {
    // design names
    std::string auth_token;
    int32_t login_status = 0;
    std::string login_type;
    std::optional<LoginUserInfo> user_info;
    std::string user_id;
    // The server revision of user_info (0 when the server holds none); uploads name it.
    int64_t revision = 0;
};

namespace LoginJson {
// Leaves the field untouched when the member is missing or null, so none stays none, and an empty
// list is kept apart from it: {"FinishTaskIDs": []} gives a vector of size 0. The from_json
// functions it needs may stand further down, because they are looked up by argument type when the
// template is instantiated.
template <class T>
void ReadOptional(const nlohmann::json& j, const char* name, std::optional<T>& field) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    field = it->get<T>();
}
// Writes null for none instead of skipping the member, so the key is present in every written
// record and ReadOptional turns it back into none.
template <class T>
void WriteOptional(nlohmann::json& j, const char* name, const std::optional<T>& field) {
    j[name] = field ? nlohmann::json(*field) : nlohmann::json();
}
}  // namespace LoginJson

inline void to_json(nlohmann::json& j, const CharactersDicItem& m) {
    j = nlohmann::json::object();
    // The generic lambda takes strings, numbers, flags and lists alike, and the assignment picks
    // the conversion by type.
    CharactersDicItem::Fields(m, [&j](const char* name, const auto& field) { j[name] = field; });
}
inline void from_json(const nlohmann::json& j, CharactersDicItem& m) {
    ModelJson::RequireObject(j);
    // Takes auto& without const, as Read fills the member itself; m must be the caller's object,
    // not a copy.
    CharactersDicItem::Fields(m, [&j](const char* name, auto& field) { ModelJson::Read(j, name, field); });
}

inline void to_json(nlohmann::json& j, const LoginUserInfo& m) {
    j = nlohmann::json::object();
    LoginUserInfo::PlainFields(m, [&j](const char* name, const auto& field) { j[name] = field; });
    LoginJson::WriteOptional(j, "FinishTaskIDs", m.FinishTaskIDs);
    LoginJson::WriteOptional(j, "CharactersDic", m.CharactersDic);
}
inline void from_json(const nlohmann::json& j, LoginUserInfo& m) {
    ModelJson::RequireObject(j);
    LoginUserInfo::PlainFields(m, [&j](const char* name, auto& field) { ModelJson::Read(j, name, field); });
    LoginJson::ReadOptional(j, "FinishTaskIDs", m.FinishTaskIDs);
    LoginJson::ReadOptional(j, "CharactersDic", m.CharactersDic);
}

// No auth_token: see the note at the top.
inline void to_json(nlohmann::json& j, const UserLoginResponse& m) {
    // Writing and reading are not symmetric: a response written here and read back into a fresh
    // struct has an empty auth_token. The written form therefore cannot stand in for the response
    // where the token is still needed.
    j = nlohmann::json{{"login_status", m.login_status},
                       {"login_type", m.login_type},
                       {"user_id", m.user_id},
                       {"revision", m.revision}};
    // Comes after j has become an object with the plain members; run first, its result would be
    // overwritten.
    LoginJson::WriteOptional(j, "user_info", m.user_info);
}
inline void from_json(const nlohmann::json& j, UserLoginResponse& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "auth_token", m.auth_token);
    ModelJson::Read(j, "login_status", m.login_status);
    ModelJson::Read(j, "login_type", m.login_type);
    ModelJson::Read(j, "user_id", m.user_id);
    ModelJson::Read(j, "revision", m.revision);
    // An answer without user_info leaves the optional as it was, so in a fresh response callers
    // must test it before use.
    LoginJson::ReadOptional(j, "user_info", m.user_info);
}

}  // namespace DrelkGame

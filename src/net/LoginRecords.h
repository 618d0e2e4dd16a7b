#pragma once
// What a sign-in hands to the server login, and the request bodies of the login engine.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "net/NetRequest.h"
#include "player/model/UserLoginResponse.h"

namespace DrelkGame {

// The credential of one sign-in; copied one to one into the login request.
struct LoginAuthResult {
    std::string loginType;
    std::string accountToken;  // never logged
    std::string userIdentifier;
    std::string authorizationCode;  // never logged
    std::string name;
    std::string email;
};

struct UserLoginRequest : NetRequest {
    // design names
    std::string login_type;
    std::string account_token;
    std::string user_identifier;
    std::string authorization_code;
    std::string name;
    std::string email;

    explicit UserLoginRequest(const LoginAuthResult& r)
        : login_type(r.loginType),
          account_token(r.accountToken),
          user_identifier(r.userIdentifier),
          authorization_code(r.authorizationCode),
          name(r.name),
          email(r.email) {}
    nlohmann::ordered_json ToJson() const override {
        nlohmann::ordered_json j = NetRequest::ToJson();
        j["login_type"] = login_type;
        j["account_token"] = account_token;
        j["user_identifier"] = user_identifier;
        j["authorization_code"] = authorization_code;
        j["name"] = name;
        j["email"] = email;
        return j;
    }
};

struct LogoutRequest : NetRequest {
    std::string login_type;  // design name
    nlohmann::ordered_json ToJson() const override {
        nlohmann::ordered_json j = NetRequest::ToJson();
        j["login_type"] = login_type;
        return j;
    }
};

// The snapshot upload; "revision" is the server revision the snapshot was made from and "device"
// this save's random id, so that the server refuses it when another device has saved since.
struct UploadUserInfoRequest : NetRequest {
    LoginUserInfo user_info;  // design name
    int64_t revision = 0;
    std::string device;
    nlohmann::ordered_json ToJson() const override {
        nlohmann::ordered_json j = NetRequest::ToJson();
        j["user_info"] = nlohmann::ordered_json::parse(nlohmann::json(user_info).dump());
        j["revision"] = revision;
        j["device"] = device;
        return j;
    }
};

struct UserLogoutResponse {
    std::string auth_token;  // design name; not kept
};
inline void from_json(const nlohmann::json& j, UserLogoutResponse& r) {
    if (j.is_object()) r.auth_token = j.value("auth_token", std::string());
}

}  // namespace DrelkGame

/*
 * Validates e-mail addresses, keeps the submitted flag in the setting store and posts two kinds of
 * request to the server. Both requests go through PostChecked, which reduces the outcome to one
 * bool for the caller. The flag is independent of the posts: a successful request does not set it
 * here.
 */
#include "settings/EmailManager.h"

#include <regex>

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "net/NetManager.h"
#include "net/NetResponse.h"

namespace DrelkGame {

namespace {

// A reply counts as accepted only with error_code 0; a null response fails the check. The callback
// is captured by both the reply and the error handler, and may be empty.
void PostChecked(const char* path, const NetRequest& body, std::function<void(bool)> endAction) {
    NetManager::Post<ResponseBase>(
        path, body.ToJson(), 2, 2.0f,
        [](const NetResponse<ResponseBase>* response) { return response && response->error_code == 0; },
        nullptr,
        [endAction](const NetResponse<ResponseBase>& response) {
            if (endAction) endAction(response.error_code == 0);
        },
        [endAction, path](const std::string& error) {
            Engine::Log::Warning(Engine::Str("EmailManager: ", path, " failed: ", error));
            if (endAction) endAction(false);
        });
}

}  // namespace

// The base fields go in first, and ordered_json keeps that order in the body.
nlohmann::ordered_json EmailManager::EmailGatherRequestModel::ToJson() const {
    nlohmann::ordered_json j = NetRequest::ToJson();
    j["email"] = email;
    return j;
}

nlohmann::ordered_json EmailManager::ClientInfo::ToJson() const {
    nlohmann::ordered_json j = NetRequest::ToJson();
    j["language"] = language;
    j["device_language"] = device_language;
    return j;
}

bool EmailManager::IsSubmit() const {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    return settings && settings->GetBool(kSubmitEmail, false);
}

// Writes to disk at once, unlike EmailGatherDialog::SubmitSuccess, which sets the same key but
// saves it together with the lives.
void EmailManager::Submited() {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    if (!settings) return;
    settings->SetBool(kSubmitEmail, true);
    if (!settings->Save()) Engine::Log::Error("EmailManager: SubmitEmail was not saved");
}

bool EmailManager::IsValidAddress(const std::string& address) {
    static const std::regex pattern(R"(^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$)");
    return address.size() <= kMaxAddressLength && std::regex_match(address, pattern);
}

// The address is sent as given; checking it is left to the caller.
void EmailManager::RequestEmailGatherConfig(const std::string& emailContent,
                                            std::function<void(bool)> endAction) {
    EmailGatherRequestModel body;
    body.email = emailContent;
    PostChecked(kCollectPath, body, std::move(endAction));
}

void EmailManager::RequestAsyncClientInfo(std::function<void(bool)> endAction) {
    ClientInfo body;
    // Without the component both languages stay empty and the request is still sent.
    if (auto* localization = Framework::Components::Get<Framework::LocalizationComponent>()) {
        body.language = std::string(Framework::LanguageName(localization->GetLanguage()));
        body.device_language = std::string(Framework::LanguageName(localization->SystemLanguage()));
    }
    PostChecked(kClientInfoPath, body, std::move(endAction));
}

}  // namespace DrelkGame

#pragma once
// The addresses the settings dialog and the web view use, from data/config/settings.json: the
// privacy policy and user agreement pages, the support mail, the web service host and its access
// token. Read once; a missing or broken file is logged and leaves the fields empty (the buttons
// then do nothing).
#include <string>

namespace DrelkGame {

struct SettingLinks {
    std::string privacyPolicyUrl;
    std::string userAgreementUrl;
    std::string supportMail;
    std::string webHost;
    std::string webAccessToken;

    static const SettingLinks& Get();
    // Reads the file again (tests, a changed data folder).
    static void Reload();
    static void Override(const SettingLinks& links);
};

}  // namespace DrelkGame

/*
 * Looks up a page's address in config/VipClub.json, checks its form and hands it to the device,
 * reading the file anew on every call with nothing cached.
 */
#include "shop/vip/VipLinks.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "services/ServiceLocator.h"
#include "services/device/DeviceInfo.h"

namespace DrelkGame {

namespace {
const char* KeyOf(VipLinks::Page page) {
    switch (page) {
        case VipLinks::Page::TermsOfUse:
            return "termsOfUseUrl";
        case VipLinks::Page::SubscriptionTerms:
            return "subscriptionTermsUrl";
        // PrivacyPolicy takes this branch, and so would a value outside the enum.
        default:
            return "privacyPolicyUrl";
    }
}
}  // namespace

std::string VipLinks::Address(Page page) {
    std::ifstream in(Engine::Application::dataPath() + "/config/VipClub.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad text gives a discarded value instead of a throw; a missing
    // file reads as empty text and ends the same way.
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains(KeyOf(page)) || !j[KeyOf(page)].is_string()) {
        Engine::Log::Warning(Engine::Str("VipLinks: config/VipClub.json has no \"", KeyOf(page), "\""));
        return {};
    }
    const std::string url = j[KeyOf(page)].get<std::string>();
    if (url.rfind("https://", 0) != 0 || url.find_first_of(" \t\r\n\"'") != std::string::npos) {
        Engine::Log::Warning(
            Engine::Str("VipLinks: \"", KeyOf(page), "\" is not an https address; not opened"));
        return {};
    }
    return url;
}

bool VipLinks::Open(Page page) {
    const std::string url = Address(page);
    if (url.empty()) return false;
    return Services::ServiceLocator::Device().OpenURL(url);
}

}  // namespace DrelkGame

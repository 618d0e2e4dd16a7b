/*
 * Chooses the base address for each request: the test server needs a finished preload and a player
 * in group "Exp_1", and everything else gets the production one.
 */
#include "net/NetConstant.h"

#include <exception>

#include "engine/log/Log.h"
#include "foundations/util/UiHelperExtensions.h"
#include "services/core/ServiceSettings.h"

namespace DrelkGame {

std::string NetConstant::GetUrl() {
    // Requests before the preload has loaded everything always go to the production server.
    if (!UiHelperExtensions::IsPreloadFinished()) return ONLINE_URL;
    try {
        // An unset hook is skipped, and one that throws is logged; both fall through to
        // production.
        if (NetUrlForTestGroup && NetUrlForTestGroup() == "Exp_1") return TEST_URL;
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("NetConstant: the test group does not read: ", e.what()));
    }
    return ONLINE_URL;
}

void NetConstant::LoadSettings() {
    ONLINE_URL = Services::ServiceSettings::Get<std::string>("gameServer", "onlineUrl", "");
    TEST_URL = Services::ServiceSettings::Get<std::string>("gameServer", "testUrl", "");
}

}  // namespace DrelkGame

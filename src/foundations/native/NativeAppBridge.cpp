/*
 * Wraps the native helper behind an initialized flag and Guarded, which logs exceptions instead of
 * passing them on. Init sets the flag that Vibrate and SendMail test first.
 */
#include "foundations/native/NativeAppBridge.h"

#include <exception>

#include "engine/log/Log.h"
#include "foundations/constant/Constant.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "services/ServiceLocator.h"
#include "services/native/NativeHelper.h"

namespace DrelkGame {

namespace {

template <class F>
void Guarded(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("NativeAppBridge.", what, " failed: ", e.what()));
    } catch (...) {
        Engine::Log::Error(Engine::Str("NativeAppBridge.", what, " failed"));
    }
}

// Without a settings component the answer is false, so vibration stays on.
bool VibrateMuted() {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    return settings && settings->GetBool(Constant::Setting::VibrateMuted, false);
}

}  // namespace

void NativeAppBridge::Init() {
    Guarded("Init", [&] {
        // The lookup comes before the flag: if it throws, m_Initialized keeps its value and a
        // first Init leaves the bridge off.
        Services::ServiceLocator::Native();
        m_Initialized = true;
    });
}

void NativeAppBridge::Vibrate() {
    if (!m_Initialized || VibrateMuted()) return;
    Guarded("Vibrate", [] { Services::ServiceLocator::Native().Vibrate(); });
}

bool NativeAppBridge::SendMail(const std::string& email, const std::string& subject,
                               const std::string& body) {
    if (!m_Initialized) return false;
    bool sent = false;
    Guarded("SendMail", [&] {
        Services::NativeHelper& native = Services::ServiceLocator::Native();
        native.SendMail(email, subject, body);
        const auto& calls = native.Calls();
        // The outcome is read from the helper's call record: the newest entry must be this
        // SendMail and marked ok. An exception leaves sent false.
        sent = !calls.empty() && calls.back().name == "SendMail" && calls.back().ok;
    });
    return sent;
}

}  // namespace DrelkGame

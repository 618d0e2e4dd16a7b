/*
 * Forwards each call to the shared native helper through Post, which looks the helper up afresh
 * every time and turns exceptions into log lines.
 */
#include "foundations/native/AndroidNativeBridge.h"

#include <exception>

#include "engine/log/Log.h"
#include "services/ServiceLocator.h"
#include "services/native/NativeHelper.h"

namespace DrelkGame {

namespace {

template <class F>
void Post(const char* what, F&& call) {
    // The lookup sits inside the try as well, so a helper that cannot be obtained is logged under
    // the calling method's name instead of throwing into the game.
    try {
        call(Services::ServiceLocator::Native());
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("AndroidNativeBridge.", what, " failed: ", e.what()));
    } catch (...) {
        Engine::Log::Error(Engine::Str("AndroidNativeBridge.", what, " failed"));
    }
}

}  // namespace

void AndroidNativeBridge::showNativeLoading() {
    Post("showNativeLoading", [](Services::NativeHelper& n) { n.ShowLoading(); });
}

void AndroidNativeBridge::dismissNativeLoading() {
    Post("dismissNativeLoading", [](Services::NativeHelper& n) { n.HideLoading(); });
}

void AndroidNativeBridge::showNativeToast(const std::string& msg) {
    // Post runs the lambda before returning, so msg is still alive when captured by reference.
    Post("showNativeToast", [&msg](Services::NativeHelper& n) { n.ShowToast(msg); });
}

void AndroidNativeBridge::Vibrate(int64_t milliseconds, int32_t amplitude) {
    Post("Vibrate", [=](Services::NativeHelper& n) { n.VibrateFor(milliseconds, amplitude); });
}

}  // namespace DrelkGame

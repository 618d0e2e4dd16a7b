/*
 * Keeps the method names in call order in one static list, which users of Calls can also change.
 */
#include "guides/rating/GuideNative.h"

#include "engine/log/Log.h"

namespace DrelkGame {

std::vector<std::string>& GuideNative::Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void GuideNative::Call(const std::string& method) {
    Engine::Log::Info("native helper: " + method);
    Calls().push_back(method);
}

}  // namespace DrelkGame

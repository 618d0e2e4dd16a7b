#pragma once
// What the success dialog's files share: the texts of amounts and the chapter the events record.
#include <string>

#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame::LevelSuccessParts {

inline std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

inline int CurrentChapter() {
    auto user = ProxyManager::userProxy();
    return user ? user->Model().ChapterID : 0;
}

inline std::string Plus(int n) {
    return "+" + std::to_string(n);
}

}  // namespace DrelkGame::LevelSuccessParts

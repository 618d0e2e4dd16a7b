#include "shell/proxy/BaseProxy.h"

#include "framework/core/Components.h"
#include "shell/proxy/ProgressSave.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

BaseProxy::BaseProxy(const std::string& proxyName, std::any data)
    : m_ProxyName(proxyName.empty() ? NAME : proxyName) {
    if (data.has_value()) m_Data = std::move(data);
}

Framework::SettingComponent* BaseProxy::Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

bool BaseProxy::Save() {
    Framework::SettingComponent* settings = Settings();
    if (!settings) {
        Log::Error(Str(m_ProxyName, ": no setting store; nothing saved"));
        return false;
    }
    // The preferences go in the same write: a model is never stored ahead of the level progress
    // and booster stock that came with it.
    if (!ProgressSave::Now()) {
        Log::Error(Str(m_ProxyName, ": the setting store could not be written; the change stays in memory"));
        return false;
    }
    return true;
}

void BaseProxy::KeepUnreadable(const std::string& text, const std::string& why) {
    const std::string aside = m_ProxyName + ".unreadable";
    Log::Error(Str(m_ProxyName, ": the saved model cannot be read (", why, "); kept as \"", aside,
                   "\" and a new model is used"));
    if (Framework::SettingComponent* settings = Settings()) settings->SetString(aside, text);
    s_Unreadable.push_back(m_ProxyName);
}

}  // namespace DrelkGame

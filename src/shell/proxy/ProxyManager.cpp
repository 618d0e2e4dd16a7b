/*
 * Keeps the proxies in a map by name behind one mutex, and calls a proxy's own hooks only once the
 * mutex is free.
 */
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

using Engine::Log;

ProxyManager::ProxyManager() {
    InitializeModel();
}

void ProxyManager::RegisterProxy(std::shared_ptr<BaseProxy> proxy) {
    if (!proxy) {
        Log::Error("ProxyManager: a null proxy cannot be registered");
        return;
    }
    {
        std::lock_guard lock(m_Lock);
        m_ProxyMap[proxy->ProxyName()] = proxy;
    }
    // Outside the lock: OnRegister may look other proxies up.
    proxy->OnRegister();
}

std::shared_ptr<BaseProxy> ProxyManager::RetrieveProxy(const std::string& proxyName) const {
    std::lock_guard lock(m_Lock);
    auto it = m_ProxyMap.find(proxyName);
    return it == m_ProxyMap.end() ? nullptr : it->second;
}

std::shared_ptr<BaseProxy> ProxyManager::RemoveProxy(const std::string& proxyName) {
    std::shared_ptr<BaseProxy> removed;
    {
        std::lock_guard lock(m_Lock);
        auto it = m_ProxyMap.find(proxyName);
        if (it == m_ProxyMap.end()) return nullptr;
        // Taken out of the map entry before the erase, so the proxy outlives its entry and can
        // still be called and returned.
        removed = std::move(it->second);
        m_ProxyMap.erase(it);
    }
    // Outside the lock, because the mutex is not recursive: an OnRemove that looked up a proxy on
    // this thread would otherwise wait for itself.
    removed->OnRemove();
    return removed;
}

bool ProxyManager::HasProxy(const std::string& proxyName) const {
    std::lock_guard lock(m_Lock);
    return m_ProxyMap.count(proxyName) != 0;
}

}  // namespace DrelkGame

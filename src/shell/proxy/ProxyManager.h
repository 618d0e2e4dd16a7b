#pragma once
// The registry of the proxies of saved player state: proxies by name, and a typed getter for each
// of the game's twelve. The manager owns the proxies; a proxy handed out stays valid for as long
// as the caller keeps it, even when it is replaced in the registry (as after an account deletion).
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/log/Log.h"
#include "foundations/singleton/Singleton.h"
#include "foundations/singleton/TypeNames.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class UserProxy;
class MatchGameProxy;
class GatherItemActivityProxy;
class InterAdProxy;
class LockTaskDiamondProxy;
class ItemProxy;
class TaskAddCoinProxy;
class StoryGiftProxy;
class IAPProductProxy;
class SpecialGiftProxy;
class WardrobeProxy;
class WardrobeOneProxy;

class ProxyManager : public Singleton<ProxyManager> {
  public:
    ProxyManager();
    virtual ~ProxyManager() = default;
    ProxyManager(const ProxyManager&) = delete;
    ProxyManager& operator=(const ProxyManager&) = delete;

    virtual void InitializeModel() {}

    // Creates the twelve proxies (each loads or creates its model) and registers them in order.
    void InitProxy();

    // Stores the proxy under its name, replacing any proxy stored there (which is not told), then
    // calls its OnRegister. A null proxy is refused with an error line.
    void RegisterProxy(std::shared_ptr<BaseProxy> proxy);

    // The proxy under the name as T; null when none is stored. Throws std::bad_cast when the
    // stored proxy is of another type.
    template <class T>
    std::shared_ptr<T> RetrieveProxy(const std::string& proxyName) const {
        std::shared_ptr<BaseProxy> proxy = RetrieveProxy(proxyName);
        if (!proxy) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(proxy);
        if (!typed) {
            Engine::Log::Error(
                Engine::Str("ProxyManager: \"", proxyName, "\" is not a ", SimpleTypeName<T>()));
            throw std::bad_cast();
        }
        return typed;
    }
    virtual std::shared_ptr<BaseProxy> RetrieveProxy(const std::string& proxyName) const;
    // Removes the entry and calls its OnRemove; null when nothing was stored under the name.
    virtual std::shared_ptr<BaseProxy> RemoveProxy(const std::string& proxyName);
    virtual bool HasProxy(const std::string& proxyName) const;

    // The game's proxies, null until InitProxy has run. The names are qualified where a getter
    // shares its proxy's class name.
    static std::shared_ptr<UserProxy> userProxy();             // design name
    static std::shared_ptr<MatchGameProxy> threeMatchProxy();  // design name
    static std::shared_ptr<::DrelkGame::GatherItemActivityProxy> GatherItemActivityProxy();
    static std::shared_ptr<::DrelkGame::InterAdProxy> InterAdProxy();
    static std::shared_ptr<::DrelkGame::LockTaskDiamondProxy> LockTaskDiamondProxy();
    static std::shared_ptr<::DrelkGame::ItemProxy> ItemProxy();
    static std::shared_ptr<::DrelkGame::TaskAddCoinProxy> TaskAddCoinProxy();
    static std::shared_ptr<StoryGiftProxy> StoryGift();
    static std::shared_ptr<IAPProductProxy> iapProductProxy();  // design name
    static std::shared_ptr<::DrelkGame::SpecialGiftProxy> SpecialGiftProxy();
    static std::shared_ptr<::DrelkGame::WardrobeProxy> WardrobeProxy();
    static std::shared_ptr<::DrelkGame::WardrobeOneProxy> WardrobeOneProxy();

  private:
    mutable std::mutex m_Lock;
    std::map<std::string, std::shared_ptr<BaseProxy>> m_ProxyMap;
};

}  // namespace DrelkGame

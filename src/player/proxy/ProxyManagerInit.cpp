// The part of the proxy manager that knows the game's twelve proxies. It lives with the proxies,
// not with the registry in shell/proxy, so the shell's library never refers to the player's: a
// program that links the shell alone cannot end up needing them.
#include "player/proxy/GatherItemActivityProxy.h"
#include "player/proxy/IAPProductProxy.h"
#include "player/proxy/InterAdProxy.h"
#include "player/proxy/ItemProxy.h"
#include "player/proxy/LockTaskDiamondProxy.h"
#include "player/proxy/MatchGameProxy.h"
#include "player/proxy/SpecialGiftProxy.h"
#include "player/proxy/StoryGiftProxy.h"
#include "player/proxy/TaskAddCoinProxy.h"
#include "player/proxy/UserProxy.h"
#include "player/proxy/WardrobeOneProxy.h"
#include "player/proxy/WardrobeProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

namespace {

// Looks the proxy up by name at the moment of the call and keeps no copy, so the accessors below
// depend on InitProxy having run. The name is a plain string the compiler cannot check: it must
// match the one given in InitProxy, and T must be the class created there under that name.
template <class T>
std::shared_ptr<T> Get(const char* name) {
    return ProxyManager::Instance().RetrieveProxy<T>(name);
}

}  // namespace

// The game's proxies, created and registered in this fixed order.
void ProxyManager::InitProxy() {
    // Constructing UserProxy already reads the stored record, so the setting store has to be
    // usable before this function starts. The name is also the key the record is saved under;
    // renaming it would leave existing players' data behind.
    RegisterProxy(std::make_shared<::DrelkGame::UserProxy>("UserProxy"));
    // Class and registered name differ here, so threeMatchProxy() has to ask for ThreeMatchProxy
    // and not for the class name.
    RegisterProxy(std::make_shared<::DrelkGame::MatchGameProxy>("ThreeMatchProxy"));
    // The leading ::DrelkGame:: matters for a class that shares its name with a ProxyManager
    // method: inside a member function the bare name would find the method, not the type.
    RegisterProxy(std::make_shared<::DrelkGame::GatherItemActivityProxy>("GatherItemActivityProxy"));
    RegisterProxy(std::make_shared<::DrelkGame::InterAdProxy>("InterAdProxy"));
    RegisterProxy(std::make_shared<::DrelkGame::LockTaskDiamondProxy>("LockTaskDiamondProxy"));
    RegisterProxy(std::make_shared<::DrelkGame::ItemProxy>("ItemProxy"));
    RegisterProxy(std::make_shared<::DrelkGame::TaskAddCoinProxy>("TaskAddCoinProxy"));
    RegisterProxy(std::make_shared<::DrelkGame::StoryGiftProxy>("StoryGiftProxy"));
    RegisterProxy(std::make_shared<::DrelkGame::IAPProductProxy>("IAPProductProxy"));
    RegisterProxy(std::make_shared<::DrelkGame::SpecialGiftProxy>("SpecialGiftProxy"));
    RegisterProxy(std::make_shared<::DrelkGame::WardrobeProxy>("WardrobeProxy"));
    RegisterProxy(std::make_shared<::DrelkGame::WardrobeOneProxy>("WardrobeOneProxy"));
}

std::shared_ptr<UserProxy> ProxyManager::userProxy() {
    return Get<UserProxy>("UserProxy");
}
std::shared_ptr<MatchGameProxy> ProxyManager::threeMatchProxy() {
    return Get<MatchGameProxy>("ThreeMatchProxy");
}
std::shared_ptr<::DrelkGame::GatherItemActivityProxy> ProxyManager::GatherItemActivityProxy() {
    return Get<::DrelkGame::GatherItemActivityProxy>("GatherItemActivityProxy");
}
std::shared_ptr<::DrelkGame::InterAdProxy> ProxyManager::InterAdProxy() {
    return Get<::DrelkGame::InterAdProxy>("InterAdProxy");
}
// UserProxy fetches this proxy while adding or removing a purchase lock, not in its constructor,
// so it does not matter that UserProxy is created earlier.
std::shared_ptr<::DrelkGame::LockTaskDiamondProxy> ProxyManager::LockTaskDiamondProxy() {
    return Get<::DrelkGame::LockTaskDiamondProxy>("LockTaskDiamondProxy");
}
std::shared_ptr<::DrelkGame::ItemProxy> ProxyManager::ItemProxy() {
    return Get<::DrelkGame::ItemProxy>("ItemProxy");
}
std::shared_ptr<::DrelkGame::TaskAddCoinProxy> ProxyManager::TaskAddCoinProxy() {
    return Get<::DrelkGame::TaskAddCoinProxy>("TaskAddCoinProxy");
}
// The method is not named after its class, so the bare type name still means the class in the
// body.
std::shared_ptr<StoryGiftProxy> ProxyManager::StoryGift() {
    return Get<StoryGiftProxy>("StoryGiftProxy");
}
std::shared_ptr<IAPProductProxy> ProxyManager::iapProductProxy() {
    return Get<IAPProductProxy>("IAPProductProxy");
}
std::shared_ptr<::DrelkGame::SpecialGiftProxy> ProxyManager::SpecialGiftProxy() {
    return Get<::DrelkGame::SpecialGiftProxy>("SpecialGiftProxy");
}
std::shared_ptr<::DrelkGame::WardrobeProxy> ProxyManager::WardrobeProxy() {
    return Get<::DrelkGame::WardrobeProxy>("WardrobeProxy");
}
std::shared_ptr<::DrelkGame::WardrobeOneProxy> ProxyManager::WardrobeOneProxy() {
    return Get<::DrelkGame::WardrobeOneProxy>("WardrobeOneProxy");
}

}  // namespace DrelkGame

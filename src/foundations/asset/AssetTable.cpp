/*
 * Keeps two lists of providers and passes each id lookup along them until one answers. The static
 * methods all work on the singleton's lists. Providers are compared by pointer, so two objects
 * built from the same data count as different ones.
 */
#include "foundations/asset/AssetTable.h"

#include <algorithm>
#include <stdexcept>

namespace DrelkGame {

namespace {

using List = std::vector<std::shared_ptr<IAssetTableProvider>>;

bool Holds(const List& list, const std::shared_ptr<IAssetTableProvider>& p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

std::string TextOf(const std::shared_ptr<IAssetTableProvider>& p) {
    return p ? p->ToString() : std::string("null");
}

}  // namespace

std::shared_ptr<const AssetInfo> AssetTable::AssetInfoByAssetID(int32_t iAssetID) {
    auto& self = Instance();
    // Walking backwards lets a later provider override an earlier one: with A then B registered, B
    // is asked first and A only if B returns null.
    for (const List* list : {&self.mProviders, &self.mReadonlyProviders})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (auto info = (*it)->AssetInfoByAssetID(iAssetID)) return info;
    return nullptr;
}

void AssetTable::RegisterReadonlyProvider(std::shared_ptr<IAssetTableProvider> iProvider) {
    auto& list = Instance().mReadonlyProviders;
    // A null provider is refused like a duplicate, so the loops can call every entry unchecked.
    // Only this list is searched; the same object may also stand in the writable one.
    if (!iProvider || Holds(list, iProvider))
        throw std::invalid_argument("重複註冊唯讀的 AssetTableProvider : " + TextOf(iProvider));
    list.push_back(std::move(iProvider));
}

void AssetTable::RegisterProvider(std::shared_ptr<IAssetTableProvider> iProvider) {
    auto& list = Instance().mProviders;
    if (!iProvider || Holds(list, iProvider))
        throw std::invalid_argument("重複註冊 AssetTableProvider : " + TextOf(iProvider));
    list.push_back(std::move(iProvider));
}

void AssetTable::UnregisterProvider(const std::shared_ptr<IAssetTableProvider>& iProvider) {
    auto& self = Instance();
    // One call removes one registration, the writable one first; a provider held in both lists
    // needs two calls. Null is never stored, so passing it throws.
    for (List* list : {&self.mProviders, &self.mReadonlyProviders}) {
        auto it = std::find(list->begin(), list->end(), iProvider);
        if (it != list->end()) {
            list->erase(it);
            return;
        }
    }
    throw std::invalid_argument("取消註冊 AssetTableProvider : " + TextOf(iProvider) +
                                " 但這個提供者尚未註冊");
}

bool AssetTable::IsRegisterProvider(const std::shared_ptr<IAssetTableProvider>& iProvider) {
    return Holds(Instance().mProviders, iProvider);
}

bool AssetTable::HasAnyProvider() {
    auto& self = Instance();
    return !self.mProviders.empty() || !self.mReadonlyProviders.empty();
}

void AssetTable::Reload() {
    auto& self = Instance();
    for (List* list : {&self.mProviders, &self.mReadonlyProviders})
        for (auto it = list->rbegin(); it != list->rend(); ++it) (*it)->Reload();
}

}  // namespace DrelkGame

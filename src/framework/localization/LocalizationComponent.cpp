/*
 * Hands a dictionary request to the shared named-asset loader and, once the asset is there, passes
 * its contents to the LocalizationManager, whose LoadResult goes back to the loader.
 */
#include "framework/localization/LocalizationComponent.h"

#include "engine/log/Log.h"
#include "framework/event/LoadEventArgs.h"
#include "framework/resource/NamedAssetLoad.h"

namespace Framework {

void LocalizationComponent::LoadDictionary(const std::string& dictionaryName,
                                           const std::string& dictionaryAssetName, int priority,
                                           std::any userData) {
    // The callback runs on a later frame, so it holds its own copy of the name and settles bytes
    // or text now, from the asset name.
    LoadNamedAsset<LoadDictionarySuccessEventArgs, LoadDictionaryFailureEventArgs>(
        this, "dictionary", dictionaryName, dictionaryAssetName, priority, std::move(userData),
        [dictionaryName, bytes = IsBytesAssetName(dictionaryAssetName)](
            LocalizationComponent& self, const std::string& asset, const AssetHandle& handle,
            const std::any&) {
            return bytes ? self.m_Manager.LoadDictionary(dictionaryName, asset, handle->Bytes())
                         : self.m_Manager.LoadDictionary(dictionaryName, asset, handle->Text());
        },
        [](auto&) {});
}

}  // namespace Framework

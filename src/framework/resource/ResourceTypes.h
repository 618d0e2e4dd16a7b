#pragma once
// The resource manager's modes, answers and load callbacks.
#include <any>
#include <functional>
#include <string>

#include "framework/resource/Asset.h"

namespace Framework {

// Package: everything from the shipped read-only folder. Updatable (and updatable while playing):
// files listed in the read-write folder's version list, checked by length and digest, come first;
// the rest from the read-only folder. The numbers are the ones the game's launch step compares.
enum class ResourceMode { Unspecified = 0, Package = 1, Updatable = 2, UpdatableWhilePlaying = 3 };

enum class LoadResourceStatus { Success, NotExist, NotReady, DependencyError, TypeError, AssetError };
const char* LoadResourceStatusName(LoadResourceStatus status);

// Where an asset would load from. "OnDisk" is the shipped read-only folder, "OnReadWrite" the
// read-write folder; "Binary" marks raw data files (text and bytes), "Asset" decoded ones.
enum class HasAssetResult {
    NotExist,
    NotReady,
    AssetOnDisk,
    AssetOnReadWrite,
    BinaryOnDisk,
    BinaryOnReadWrite
};
const char* HasAssetResultName(HasAssetResult result);
inline bool AssetExists(HasAssetResult r) {
    return r != HasAssetResult::NotExist && r != HasAssetResult::NotReady;
}

struct LoadAssetCallbacks {
    // Seconds of real time from the request to the answer.
    using Success = std::function<void(const std::string& assetName, const AssetHandle& asset, float duration,
                                       const std::any& userData)>;
    using Failure = std::function<void(const std::string& assetName, LoadResourceStatus status,
                                       const std::string& errorMessage, const std::any& userData)>;
    Success success;
    Failure failure;
};

}  // namespace Framework

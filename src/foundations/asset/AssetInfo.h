#pragma once
// One entry of the asset table: where an asset id's file lies. The paths are derived from the
// stored parts on first use and kept; nothing else changes after construction.
#include <cstdint>
#include <optional>
#include <string>

#include "foundations/asset/AssetExtension.h"

namespace DrelkGame {

class AssetInfo {
  public:
    // The GUID loses its "-"; the bundle name turns every "\" and "/" into "_".
    AssetInfo(int32_t iAssetID, const std::string& iGUID, const std::string& iNameWithotExtension,
              const std::string& iBundleName, const std::string& iResourceDir, AssetExtension iExtension);

    int32_t AssetID() const { return mAssetID; }
    const std::string& GUID() const { return mGUID; }
    const std::string& NameWithoutExtension() const { return mNameWithotExtension; }
    const std::string& BundleName() const { return mBundleName; }
    const std::string& ResourceDir() const { return mResourceDir; }
    AssetExtension ExtensionValue() const { return mExtension; }
    // The extension text; empty for none.
    std::string Extension() const;
    // The file name: "name.ext", or the bare name without an extension.
    const std::string& Name() const;
    // ResourceDir + "/" + the file name: the path the resource component loads.
    const std::string& ProjectPath() const;
    // The part of ResourceDir after its last "/Resources/" (all of it without one) + "/" + the
    // name, never with an extension: the path of the engine's built-in resources folder.
    const std::string& ResourcePath() const;

    std::string ToString() const;

  private:
    // design names
    int32_t mAssetID = -1;
    std::string mGUID;
    std::string mNameWithotExtension;
    std::string mBundleName;
    std::string mResourceDir;
    AssetExtension mExtension = AssetExtension::None;
    mutable std::optional<std::string> mName, mProjectPath, mResourcePath;
};

}  // namespace DrelkGame

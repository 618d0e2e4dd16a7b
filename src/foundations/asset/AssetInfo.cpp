/*
 * Normalises an asset entry's parts once in the constructor and builds its paths from them on
 * demand. ProjectPath goes through Name, which goes through Extension, while ResourcePath uses the
 * bare name. Each built path is kept in a mutable optional, so the const getters write on their
 * first call and the references they return last as long as the object.
 */
#include "foundations/asset/AssetInfo.h"

#include <algorithm>

namespace DrelkGame {

AssetInfo::AssetInfo(int32_t iAssetID, const std::string& iGUID, const std::string& iNameWithotExtension,
                     const std::string& iBundleName, const std::string& iResourceDir,
                     AssetExtension iExtension)
    : mAssetID(iAssetID),
      mNameWithotExtension(iNameWithotExtension),
      mResourceDir(iResourceDir),
      mExtension(iExtension) {
    mGUID.reserve(iGUID.size());
    for (char c : iGUID)
        if (c != '-') mGUID += c;
    mBundleName = iBundleName;
    // Two passes bring both separators to one character: "ui\forms" becomes "ui/forms", then
    // "ui_forms".
    std::replace(mBundleName.begin(), mBundleName.end(), '\\', '/');
    std::replace(mBundleName.begin(), mBundleName.end(), '/', '_');
}

std::string AssetInfo::Extension() const {
    return std::string(AssetExtensionText(mExtension));
}

const std::string& AssetInfo::Name() const {
    if (!mName) {
        std::string ext = Extension();
        mName = ext.empty() ? mNameWithotExtension : mNameWithotExtension + "." + ext;
    }
    return *mName;
}

const std::string& AssetInfo::ProjectPath() const {
    if (!mProjectPath) mProjectPath = mResourceDir + "/" + Name();
    return *mProjectPath;
}

const std::string& AssetInfo::ResourcePath() const {
    if (!mResourcePath) {
        static const std::string kMarker = "/Resources/";
        // The last marker counts: "Assets/GameMain/Resources/ui" with the name "MainPageUI" gives
        // "ui/MainPageUI".
        size_t at = mResourceDir.rfind(kMarker);
        std::string dir = at == std::string::npos ? mResourceDir : mResourceDir.substr(at + kMarker.size());
        mResourcePath = dir + "/" + mNameWithotExtension;
    }
    return *mResourcePath;
}

std::string AssetInfo::ToString() const {
    return "[AssetInfo:\n AssetID=" + std::to_string(mAssetID) + ", GUID=" + mGUID + ",\n Name=" + Name() +
           ",\n NameWithoutExtension=" + mNameWithotExtension + ",\n Extension=" + Extension() +
           ",\n BundleName=" + mBundleName + ",\n ProjectPath=" + ProjectPath() +
           ",\n ResourcePath=" + ResourcePath() + "\n]";
}

}  // namespace DrelkGame

/*
 * Parses the stored text into the build information; absent, empty or unreadable text keeps the
 * earlier value.
 */
#include "boot/entry/BuiltinDataComponent.h"

namespace DrelkGame {

void BuiltinDataComponent::InitBuildInfo() {
    if (!m_BuildInfoTextAsset || m_BuildInfoTextAsset->empty()) return;
    if (auto info = BuildInfo::Parse(*m_BuildInfoTextAsset)) m_BuildInfo = std::move(*info);
}

}  // namespace DrelkGame

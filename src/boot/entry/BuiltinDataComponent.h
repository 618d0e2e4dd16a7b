#pragma once
// The game's own framework component: the build information. The text asset is handed in before
// the launch (as the editor set it); InitBuildInfo parses it once.
#include <optional>
#include <string>

#include "boot/entry/BuildInfo.h"
#include "framework/core/FrameworkComponent.h"

namespace DrelkGame {

class BuiltinDataComponent : public Framework::FrameworkComponent {
  public:
    bool WantsUpdates() const override { return false; }

    // The build information file's text; none when the build ships no such file.
    void SetBuildInfoTextAsset(std::optional<std::string> text) { m_BuildInfoTextAsset = std::move(text); }
    // Parses the text into BuildInfo when there is text; otherwise BuildInfo stays as it was.
    void InitBuildInfo();
    // Null until InitBuildInfo has parsed a file.
    const BuildInfo* GetBuildInfo() const { return m_BuildInfo ? &*m_BuildInfo : nullptr; }

  private:
    std::optional<std::string> m_BuildInfoTextAsset;
    std::optional<BuildInfo> m_BuildInfo;
};

}  // namespace DrelkGame

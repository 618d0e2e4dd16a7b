#pragma once
// Socket channels are not used by the game (it talks HTTP through the web request component);
// the component exists to keep its place and reports no channels.
#include "framework/core/FrameworkComponent.h"

namespace Framework {

class NetworkComponent : public FrameworkComponent {
  public:
    bool WantsUpdates() const override { return false; }
    int NetworkChannelCount() const { return 0; }
};

}  // namespace Framework

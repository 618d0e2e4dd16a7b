#pragma once
// Keeps the wardrobe's record, saved in the setting store under the proxy's name.
#include <any>
#include <string>

#include "player/model/WardrobeData.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class WardrobeProxy : public BaseProxy {
  public:
    // Reads the stored model, or creates a new one and saves it at once.
    explicit WardrobeProxy(const std::string& proxyName, std::any data = std::any());

    WardrobeData& Model() { return ModelAs<WardrobeData>(); }

    void OnRegister() override {}
    bool Save() override;
    // The same as Save; callers use it after each change.
    bool UpdateData() { return Save(); }
    // Empties the unlocked characters only; items, red dots and charm states stay.
    void ClearUnlockChara();
};

}  // namespace DrelkGame

#pragma once
// The game server's base addresses (settings of the deployment: the "gameServer" section of the
// services settings, or the driver's --server). An empty address means no server: the game plays
// offline and every post fails.
#include <functional>
#include <string>

namespace DrelkGame {

class NetConstant {
  public:
    static inline std::string ONLINE_URL;  // design name
    static inline std::string TEST_URL;    // design name

    // The player's group in the experiment "net_url_for_test"; the experiments register it.
    static inline std::function<std::string()> NetUrlForTestGroup;

    // The address in effect, computed on every read.
    static std::string URL() { return GetUrl(); }  // design name
    static std::string GetUrl();
    // Reads both addresses from the services settings.
    static void LoadSettings();
};

}  // namespace DrelkGame

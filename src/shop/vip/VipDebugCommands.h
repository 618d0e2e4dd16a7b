#pragma once
// The driver's VIP club commands:
//   "vip"                              the club's state (JSON)
//   "vip start sliver|gold|crown"      starts a tier as its button would, without the payment
//   "vip end sliver|gold|crown"        ends a running tier now
//   "vip silver N" / "vip crystal N"   the player holds N silver coins or crystals
//   "vip chapter ID"                   the player's current chapter is ID (a seeded save)
#include <string>

namespace DrelkGame {

class VipDebugCommands {
  public:
    // False for commands that are not the club's.
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame

#pragma once
// The driver's gift commands. Nothing in the game writes these configurations, so the driver seeds
// them (a FILE holds the configuration as JSON; "default" is a ready-made one):
//   "gift"                                       the offers' state (JSON)
//   "gift special default|FILE"                  installs a special gift configuration
//   "gift story-trigger <coins> <line> <seq>"    the story gift's trigger values, requests on
//   "gift story-offer default|FILE"              installs a story gift offer as an answer would
//   "gift back-gift default|FILE"                stores a come-back gift configuration
//   "gift buy story|special"                     buys the offer as its dialog would
//   "gift newplayer start|kill|show"             starts, ends or shows the new player gift
#include <string>

namespace DrelkGame {

class GiftDebugCommands {
  public:
    // False for commands that are not the gifts'.
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame

#pragma once
// A process-wide holder kept for the game's structure; it has nothing to do.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class MessageManager : public Singleton<MessageManager> {};

}  // namespace DrelkGame

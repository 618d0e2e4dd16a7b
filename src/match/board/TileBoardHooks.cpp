#include "match/board/TileBoardHooks.h"

#include "engine/log/Log.h"

namespace DrelkGame {

void TileBoardHooks::Toast(const std::string& key) const {
    if (toast)
        toast(key);
    else
        Engine::Log::Info("tile board: toast " + key);
}

TileBoardHooks& TileBoardHooks::Get() {
    static TileBoardHooks hooks;
    return hooks;
}

}  // namespace DrelkGame

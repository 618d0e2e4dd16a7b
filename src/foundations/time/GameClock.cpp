#include "foundations/time/GameClock.h"

#include <charconv>
#include <string>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"

namespace DrelkGame {

namespace {

// "GAME DEVICE": the clock's last reading and the device clock at that reading.
bool Parse(const std::string& text, int64_t& game, int64_t& device) {
    const char* end = text.data() + text.size();
    auto a = std::from_chars(text.data(), end, game);
    if (a.ec != std::errc() || a.ptr == end || *a.ptr != ' ') return false;
    auto b = std::from_chars(a.ptr + 1, end, device);
    return b.ec == std::errc() && b.ptr == end;
}

}  // namespace

int64_t GameClock::UtcNow() {
    const int64_t device = Engine::WallClock::UtcNowSeconds();
    const std::string stored = Engine::Preferences::GetString(kKey, "");
    int64_t game = 0, seen = 0;
    if (!stored.empty() && !Parse(stored, game, seen)) {
        Engine::Log::Warning(
            Engine::Str("GameClock: \"", stored, "\" does not read; the device clock is taken"));
        game = seen = 0;
    }
    int64_t now = device;
    if (device < game) {
        // Behind the last reading: the clock was set back (or forward before and back now). Only
        // the device's own ticks since the last reading count.
        now = device > seen ? game + (device - seen) : game;
        if (now < device) now = device;
        if (seen > device)
            Engine::Log::Info(Engine::Str("GameClock: the device clock is ", now - device,
                                          " s behind the game's; the game's goes on from its last reading"));
    }
    if (now != game || device != seen)
        Engine::Preferences::SetString(kKey, std::to_string(now) + " " + std::to_string(device));
    return now;
}

int64_t GameClock::LocalWallNow() {
    const int64_t utc = UtcNow();
    return utc + Engine::WallClock::LocalOffsetSeconds(utc);
}

}  // namespace DrelkGame

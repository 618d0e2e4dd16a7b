#pragma once
// The server's clock as the shared foundations read it. The net area keeps that clock and registers
// how to find it at start-up; until then, or when it has none, Current() is null.
#include <cstdint>
#include <functional>

namespace DrelkGame {

class IRealTimeSource {
  public:
    using TimeCallback = std::function<void(int64_t ticks)>;

    virtual ~IRealTimeSource() = default;

    // Local date-time ticks: the device's now with `useLocalTime`; else the server's, or 0 (and
    // `action` called once the server answers) while it is unknown.
    virtual int64_t GetRealTime(TimeCallback action, bool useLocalTime) = 0;
    // Forgets the held server time, so the next server read asks again (after a long absence).
    // A source that holds none has nothing to forget.
    virtual void CleanCurrentTime() {}

    static IRealTimeSource* Current() { return s_Find ? s_Find() : nullptr; }
    // `find` is asked on every use, so a clock made again after a scene load is found too.
    static void Register(IRealTimeSource* (*find)()) { s_Find = find; }

  private:
    static inline IRealTimeSource* (*s_Find)() = nullptr;
};

}  // namespace DrelkGame

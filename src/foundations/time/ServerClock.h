#pragma once
// A second server clock, an offset from the device's: unknown (-1) until synchronised. Nothing
// synchronises it (the server time the game uses is RealTimeManager's), so callers always take
// their own way for a missing server time.
#include <cstdint>

#include "foundations/singleton/LazySingleton.h"
#include "foundations/time/TimeUtility.h"

namespace DrelkGame {

class ServerClock : public LazySingleton<ServerClock> {
    DRELK_LAZY_SINGLETON(ServerClock)
    ServerClock() = default;

  public:
    // Unix seconds on the server's clock; -1 until synchronised.
    int64_t GetServerNow() const { return m_Synced ? TimeUtility::GetUnixNow(true) + m_Offset : -1; }
    bool IsSynchronised() const { return m_Synced; }

    // The server said its time is `serverUnixSeconds` now.
    void Synchronise(int64_t serverUnixSeconds) {
        m_Offset = serverUnixSeconds - TimeUtility::GetUnixNow(true);
        m_Synced = true;
    }
    // Forgets the offset (a new run, or the account going away).
    void Clear() {
        m_Offset = 0;
        m_Synced = false;
    }

  private:
    int64_t m_Offset = 0;
    bool m_Synced = false;
};

}  // namespace DrelkGame

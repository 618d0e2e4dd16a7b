#pragma once
// Counts how often something happened today and forgets the count when the local day changes.
// The count and its day live in the engine's preferences ("daily_<key>_times", "daily_<key>_date"),
// so objects with the same key share one count and it survives restarts.
#include <string>

namespace DrelkGame {

class DailyCounter {
  public:
    // The count stored on the first day in except-first-day mode, far above any daily cap.
    static constexpr int FirstDayMarker = 99999;

    DailyCounter(std::string key, bool exceptFirstDay, bool isServerTime);

    // Today's count; 0 when the stored day is another day. In except-first-day mode the very
    // first call stores and returns FirstDayMarker.
    int GetCount();
    void Increase();

    const std::string& Key() const { return key; }

  private:
    std::string TimesKey() const { return "daily_" + key + "_times"; }
    std::string DateKey() const { return "daily_" + key + "_date"; }
    void StoreToday();

    // design names
    std::string key;
    bool exceptFirstDay;
    bool isServerTime;
};

}  // namespace DrelkGame

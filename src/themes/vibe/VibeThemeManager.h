#pragma once
// The weekly vibe theme pack offer: days counted from the first start (day 1), seven a phase;
// from phase 1 and match level 30 each phase offers one shop row, once, in one of four looks that
// take turns. Keeps one saved record per offered phase and the end of the current seven-day block,
// and raises SalesDialogPurchased (411) when the offer changes.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

enum class VibeThemeType : int { Vacation = 0, Dance = 1, Winner = 2, Star = 3, EpicGift = 4 };

class VibeThemeManager : public Singleton<VibeThemeManager> {
  public:
    struct VibeThemData {
        int phaseId = 0;
        bool state = false;
    };

    static constexpr const char* ActiveDaySetting = "user_active_day_date";
    // Where an unreadable saved list is kept before an empty list replaces it.
    static constexpr const char* UnreadableKey = "VibeThemeKey1.unreadable";

    // design names
    const std::string VibeThemeKey = "VibeThemeKey1";
    int OpenLevel = 30;
    int giftId[5] = {38, 39, 40, 41, 42};
    std::vector<VibeThemData> vibeThemDatas;
    int activationDays = 0;
    int64_t themeEndTime = 0;

    void Init();
    int GetActiveDay();
    bool IsEnable() const;
    int VibeThemePhase() const { return activationDays / 7; }
    int GetPos() const;
    // The phase's shop row id; -1 before phase 1.
    int GetId() const;
    int ShowIconId();
    void SuccPurchase();
    void SaveInfo();
    std::string leftTime();  // design name
    void GmInfo(int d);

    static std::string ToJson(const std::vector<VibeThemData>& list);

  private:
    void SetBlockEnd();
};

}  // namespace DrelkGame

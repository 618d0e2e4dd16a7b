#pragma once
// The game's local notifications. Going to the background schedules the notification table's rows
// on the phone (one text variant per id, taking turns; one row per delay bucket, the highest
// priority that passes its gates); coming back and every home-scene entry record the notification
// that opened the game and cancel every pending one. Deliveries seen while the game runs count
// against each id's daily limit and move its rotation on. Counters live in the preferences.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Action.h"
#include "foundations/singleton/MonoSingleton.h"
#include "foundations/time/DateTime.h"
#include "player/tables/DRNotification.h"
#include "settings/NotifiLandData.h"

namespace Services {
struct LocalNotification;
}

namespace DrelkGame {

class NotificationManager : public MonoSingleton<NotificationManager> {
  public:
    // design names
    static constexpr const char* kChannelId = "journey_channel";
    static constexpr const char* kChannelName = "Drelk";
    static constexpr const char* kChannelDescription = "Drelk notifications";
    static constexpr const char* kChannelDescriptionKey = "39219";
    // A table text, or the dictionary's text when it is a key ("39201").
    static std::string Text(const std::string& text);
    static constexpr int kExtraId = 11000;
    static constexpr const char* kNotiType = "local";

    // The preference keys of an id: its daily count's date (ISO 8601 local) and count, and its
    // rotation counter (the literal "{0}" stays in that key, as saved games have it).
    static std::string DateKey(int id) { return "LOCAL_NOTI_" + std::to_string(id) + "_DATE"; }
    static std::string TimesKey(int id) { return "LOCAL_NOTI_" + std::to_string(id) + "_TIMES"; }
    static std::string IndexKey(int id) { return "LOCAL_NOTI_{0}_INDEX" + std::to_string(id); }

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;

    void SendNotification();
    void CleanNotification();
    void OnLandPage();
    void SnedEnterOrLeaveConfig(bool /*isLeave*/) {}  // design name
    static int CompareTime(int hourA, int minuteA, int secondA, int hourB, int minuteB, int secondB);

    // The fire time of a row now (a fresh random minute for a window row); none when the row's
    // window cannot be drawn from (start after end).
    std::optional<DateTime> GenerateFireTime(const DRNotification& row);
    static DateTime AlignToHalfPast(const DateTime& time);
    bool CanSend(const DRNotification& row);
    bool CheckActiveTime();
    void OnNotificationReceived(const Services::LocalNotification& delivered);

    // The random minute offset drawn from 0..maxInclusive (tests replace it).
    static inline std::function<int(int maxInclusive)> s_Draw;

  private:
    void ForEachNotification(const std::function<void(const DRNotification&)>& action);
    void CheckAndSendNotificationInternal();
    bool TrySendNotification(const DRNotification& row);
    void RegisterChannel();
    void CancelIfPending(int id);
    const DRNotification* FindNotification(int id);
    void RecordShown(const NotifiLandData& payload);
    void HandleLanding(const NotifiLandData& payload);

    DateTime m_ActivateTime;
    int m_CurrentLT = 1;
    std::optional<Engine::Action<const Services::LocalNotification&>::Handle> m_Received;
};

}  // namespace DrelkGame

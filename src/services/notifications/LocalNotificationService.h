#pragma once
// Local notifications on this computer. Channels and notifications are kept in
// <persistent>/notifications.json (rewritten whole on every change, through a temporary file) and
// fire on the device clock while the game runs. A notification whose time passed while the game
// was not running counts as delivered on the next start, without a received notice.
// Settings ("notifications" section):
//   "available"         false: the phone offers no local notifications (status Unavailable)
//   "permission"        "granted" (default), "denied" or "notDetermined"
//   "permissionAnswer"  what the player answers when asked: "granted" (default) or "denied"
//   "answerSeconds"     how long the player takes to answer (default 0.5)
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/device/PendingCalls.h"
#include "services/notifications/NotificationService.h"

namespace Services {

class LocalNotificationService final : public NotificationService {
  public:
    LocalNotificationService();

    void RegisterChannel(const NotificationChannel& channel) override;
    std::vector<NotificationChannel> Channels() const override;
    bool Schedule(const LocalNotification& notification) override;
    NotificationStatus Status(int id) const override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<LocalNotification> Pending() const override;
    NotificationPermission Permission() const override;
    void RequestPermission(std::function<void(NotificationPermission)> done) override;
    std::optional<LocalNotification> LastIntent() const override { return m_LastIntent; }

    // The player taps a delivered notification: it leaves the tray and becomes the last intent.
    // False when no delivered notification has that id.
    bool Tap(int id);
    // Delivers what is due on the device clock now (the frame hook does this every frame).
    void CheckDue();
    const std::string& FilePath() const { return m_Path; }

  private:
    struct Entry {
        LocalNotification notification;
        bool delivered = false;
    };
    void Load();
    void Save() const;
    bool Available() const;

    std::map<std::string, NotificationChannel> m_Channels;
    std::map<int, Entry> m_Entries;
    std::optional<NotificationPermission> m_Answered;  // the player's answer, once asked
    std::optional<LocalNotification> m_LastIntent;
    std::string m_Path;
    PendingCalls m_Pending;
};

}  // namespace Services

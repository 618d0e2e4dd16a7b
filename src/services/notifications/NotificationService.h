#pragma once
// The phone's local notifications: channels, notifications scheduled under the game's own ids for
// a wall-clock time, their status, cancelling, the received notice (a notification delivered while
// the game runs) and the notification whose tap opened the game.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"

namespace Services {

enum class NotificationImportance { None = 0, Low = 1, Default = 2, High = 3 };
enum class NotificationStatus { Unavailable = 0, Unknown = 1, Scheduled = 2, Delivered = 3 };
enum class NotificationPermission { NotDetermined = 0, Granted = 1, Denied = 2 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    // When it fires, in seconds since 1970 UTC on the device clock (Engine::WallClock). A local
    // date-time converts with Engine::WallClock::FromLocalParts.
    int64_t fireTimeUtcSeconds = 0;
    // Free text carried to the received notice and the opening intent (the game puts JSON here).
    std::string intentData;
};

class NotificationService {
  public:
    virtual ~NotificationService() = default;

    // Registering an existing channel again updates it and is otherwise harmless.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;
    // Schedules under the notification's id, replacing one already there. False (and logged) when
    // the channel is unknown or notifications are not allowed; the game may ignore the answer.
    virtual bool Schedule(const LocalNotification& notification) = 0;
    virtual NotificationStatus Status(int id) const = 0;
    // Removes a scheduled or delivered notification; unknown ids are ignored.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Scheduled and not yet delivered, earliest first.
    virtual std::vector<LocalNotification> Pending() const = 0;

    virtual NotificationPermission Permission() const = 0;
    // Asks the player once; the answer arrives in a later frame. Asking again repeats the answer.
    virtual void RequestPermission(std::function<void(NotificationPermission)> done) = 0;

    // The notification whose tap opened (or brought back) the game, if any.
    virtual std::optional<LocalNotification> LastIntent() const = 0;

    // Raised on the main thread when a scheduled notification is delivered while the game runs.
    Engine::Action<const LocalNotification&> Received;

    static NotificationService& Default();
    // Installs a replacement; nullptr drops it, and the next Default() builds a fresh local one.
    static void SetDefault(std::shared_ptr<NotificationService> service);
};

const char* NotificationStatusName(NotificationStatus s);

}  // namespace Services

#pragma once
// Local notifications as the home scene uses them: handling the notification that opened the app
// (none can, until notifications are scheduled) and cancelling the scheduled ones.
#include "foundations/singleton/Singleton.h"
#include "services/ServiceLocator.h"
#include "services/notifications/NotificationService.h"

namespace DrelkGame {

class NotificationManager : public Singleton<NotificationManager> {
  public:
    void OnLandPage() {}
    void CleanNotification() { Services::ServiceLocator::Notifications().CancelAll(); }
};

}  // namespace DrelkGame

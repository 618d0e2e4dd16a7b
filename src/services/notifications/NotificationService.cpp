#include "services/notifications/NotificationService.h"

#include "services/notifications/LocalNotificationService.h"

namespace Services {
namespace {
std::shared_ptr<NotificationService>& Slot() {
    static auto* slot = new std::shared_ptr<NotificationService>();
    return *slot;
}
}  // namespace

NotificationService& NotificationService::Default() {
    auto& s = Slot();
    if (!s) s = std::make_shared<LocalNotificationService>();
    return *s;
}

void NotificationService::SetDefault(std::shared_ptr<NotificationService> service) {
    Slot() = std::move(service);
}

const char* NotificationStatusName(NotificationStatus s) {
    switch (s) {
        case NotificationStatus::Unavailable:
            return "Unavailable";
        case NotificationStatus::Unknown:
            return "Unknown";
        case NotificationStatus::Scheduled:
            return "Scheduled";
        case NotificationStatus::Delivered:
            return "Delivered";
    }
    return "Unknown";
}

}  // namespace Services

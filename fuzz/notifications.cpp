// The scheduled notifications file as the notification service reads it at a start, then the
// service run past every fire time.
#include <filesystem>
#include <fstream>

#include "engine/time/WallClock.h"
#include "fuzz/FuzzSupport.h"
#include "services/device/SavedFile.h"
#include "services/notifications/LocalNotificationService.h"

using namespace Services;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    const std::string path = SavedFile::PathInPersistent("notifications.json");
    std::error_code ec;
    std::filesystem::remove(path + ".bad", ec);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    LocalNotificationService service;
    service.RegisterChannel({"journey_channel", "Tiles", "Tiles notifications"});
    for (const LocalNotification& n : service.Pending()) (void)n.intentData.size();
    Engine::Runtime::RunSeconds(0.1);
    LocalNotification note;
    note.id = 7;
    note.channelId = "journey_channel";
    note.fireTimeUtcSeconds = Engine::WallClock::UtcNowSeconds() + 1;
    service.Schedule(note);
    service.Cancel(7);
    return 0;
}
